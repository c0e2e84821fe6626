#include "platform/BuildScope.h"

#include <algorithm>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

namespace lumora {

namespace {
BuildScope* gInnermost = nullptr;

void AwakeOnce(Behaviour* b) {
    if (b->awoken) return;
    b->awoken = true;
    b->Awake();
}
}  // namespace

BuildScope::BuildScope() : outer_(gInnermost) { gInnermost = this; }

BuildScope::~BuildScope() {
    // The scope stays innermost while the Awakes run: components they add join this loop, and
    // Forget() still finds the queue. Index walk, as the list may grow.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Behaviour* b = std::exchange(pending_[i], nullptr);
        if (b) AwakeOnce(b);
    }
    gInnermost = outer_;
}

void BuildScope::Added(Behaviour* b) {
    if (gInnermost) {
        gInnermost->pending_.push_back(b);
        return;
    }
    AwakeOnce(b);
}

void BuildScope::Forget(Behaviour* b) {
    for (BuildScope* s = gInnermost; s; s = s->outer_)
        std::replace(s->pending_.begin(), s->pending_.end(), b, static_cast<Behaviour*>(nullptr));
}

}  // namespace lumora
