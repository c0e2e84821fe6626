#include "platform/EngineContext.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace lumora {

namespace {

EngineContext* gCurrent = nullptr;

using Part = EngineContext::Part;

// Scenes go first, as their behaviours' destructors still unregister, stop routines, play sound,
// write settings, clear their game instances and log; the store flushes before the log goes.
constexpr Part kFreeOrder[] = {
    Part::Scenes, Part::Focus,      Part::Ui,          Part::Physics,    Part::Loop,
    Part::Routines, Part::Injector, Part::Input,       Part::Camera,     Part::Icons,
    Part::TextMeasure, Part::Rasterizer, Part::Audio,  Part::Game,       Part::Settings,
    Part::Now,    Part::Services,   Part::ProductSettings, Part::Resources, Part::Random,
    Part::Log,
};

constexpr bool EachPartOnce() {
    int seen[static_cast<int>(Part::Count)] = {};
    for (Part part : kFreeOrder) ++seen[static_cast<int>(part)];
    for (int n : seen)
        if (n != 1) return false;
    return std::size(kFreeOrder) == static_cast<size_t>(Part::Count);
}
static_assert(EachPartOnce(), "every part has exactly one place in the order");

const char* NameOf(Part part) {
    static constexpr const char* kNames[] = {
        "Log",         "Random", "Resources", "ProductSettings", "Services", "Now",      "Settings",
        "Game",        "Audio",  "Rasterizer", "TextMeasure",    "Icons",    "Camera",   "Input",
        "Injector",    "Routines", "Loop",    "Physics",         "Ui",       "Focus",    "Scenes"};
    static_assert(std::size(kNames) == static_cast<size_t>(Part::Count), "every part has a name");
    return kNames[static_cast<int>(part)];
}

}  // namespace

EngineContext::EngineContext() : previous_(gCurrent) { gCurrent = this; }

EngineContext::~EngineContext() {
    // Parts freed here run destructors that call the static API: they must reach this context.
    EngineContext* const wasCurrent = gCurrent;
    gCurrent = this;
    for (Part part : kFreeOrder) {
        Slot& slot = slots_[static_cast<int>(part)];
        // The object stays in its slot while it dies: its own destructor may still reach it.
        if (slot.object) delete slot.object.get();
        (void)slot.object.release();
        slot.freed = true;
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

void EngineContext::CheckNewPart(const Slot& slot, Part part, const std::type_info& wanted) {
    const char* fault = nullptr;
    if (slot.freed) fault = "was reached after it was freed; move it later in kFreeOrder";
    else if (slot.object) fault = "was asked for another type than it holds";
    if (!fault) return;
    std::fprintf(stderr, "lumora: the engine part %s %s (%s)\n", NameOf(part), fault, wanted.name());
    std::abort();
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
