#include "scenes/RefusedLinkNotice.h"

#include <string>

#include "meta/FriendPuzzle.h"
#include "scenes/FriendPuzzlesPanel.h"

namespace lumora {

void RefusedLinkNotice::Start() {
    FriendPuzzle* friends = FriendPuzzle::instance();
    if (!panel || !friends || friends->refusedLink.empty()) return;
    const std::string reason = friends->refusedLink;
    friends->refusedLink.clear();
    panel->ShowRefusedLink(reason);
}

}  // namespace lumora
