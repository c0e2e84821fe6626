#include "platform/EngineContext.h"

#include <cstdio>
#include <cstdlib>

namespace lumora {

namespace {
EngineContext* gCurrent = nullptr;
}  // namespace

EngineContext::EngineContext() : previous_(gCurrent) { gCurrent = this; }

EngineContext::~EngineContext() {
    // Parts freed here run destructors that call the static API: they must reach this context.
    EngineContext* const wasCurrent = gCurrent;
    gCurrent = this;
    // A destructor may touch a part already freed and make it again: sweep until none is left.
    for (bool any = true; any;) {
        any = false;
        for (int i = static_cast<int>(Part::Count) - 1; i >= 0; --i) {
            Slot& slot = slots_[i];
            if (!slot.object) continue;
            any = true;
            slot.free(slot.object);
            slot.object = nullptr;
        }
    }
    if (wasCurrent == this) {
        gCurrent = previous_;
        return;
    }
    // Destroyed out of order: the newer contexts stay current and skip this one.
    gCurrent = wasCurrent;
    for (EngineContext* c = gCurrent; c; c = c->previous_)
        if (c->previous_ == this) {
            c->previous_ = previous_;
            break;
        }
}

EngineContext& EngineContext::Current() {
    if (!gCurrent) {
        std::fputs("lumora: the engine was used with no EngineContext; create one first\n", stderr);
        std::abort();
    }
    return *gCurrent;
}

EngineContext* EngineContext::TryCurrent() { return gCurrent; }

}  // namespace lumora
