#pragma once
#include "platform/Behaviour.h"

namespace lumora {

class FriendPuzzlesPanel;

// Waits on the menu for a clicked link whose code was refused: when the menu starts, the friend
// puzzles pop-up opens on "Enter a code" with the reason, once.
class RefusedLinkNotice : public Behaviour {
public:
    FriendPuzzlesPanel* panel = nullptr;
    void Start() override;
};

}  // namespace lumora
