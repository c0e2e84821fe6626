#pragma once
#include <memory>
#include <typeinfo>

namespace lumora {

// Everything the engine keeps between calls: scenes, routines, clock, input, physics, the UI
// gesture, log, random source, folders, product settings, services, the settings store, the
// audio device, the painters the game registered for its icons and the game's own run state.
// The app makes one for its run and a test fixture one per test; a fresh context is a clean
// engine and a fresh game, and destroying it frees all of it. The static calls (Engine::time(),
// Input::GetKeyDown, SceneManager::LoadScene, ...) work on the current context.
class EngineContext {
public:
    // The parts, each owned by the .cpp of its subsystem and holding one type. They are freed in
    // the fixed order of kFreeOrder (EngineContext.cpp): the scenes first, the log last.
    enum class Part {
        Log,
        Random,
        Resources,
        ProductSettings,
        Services,
        Now,
        Settings,
        Game,
        Audio,
        Rasterizer,
        TextMeasure,
        Icons,
        Camera,
        Input,
        Injector,
        Routines,
        Loop,
        Physics,
        Ui,
        Focus,
        Scenes,
        Count
    };

    // Becomes the current context until it is destroyed; the one current before comes back then.
    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The current context; a call without one is a wiring fault and ends the program.
    static EngineContext& Current();
    static EngineContext* TryCurrent();

    // The state of one part, made on first use. Each part names its own State type, in one .cpp;
    // asking a part for another type, or for a part already freed, is a wiring fault.
    template <class State>
    State& Get(Part part) {
        Slot& slot = slots_[static_cast<int>(part)];
        if (slot.object && (slot.type == &typeid(State) || *slot.type == typeid(State)))
            return static_cast<Held<State>*>(slot.object.get())->value;
        return Make<State>(slot, part);
    }

private:
    struct AnyHeld {
        virtual ~AnyHeld() = default;
    };
    template <class T>
    struct Held final : AnyHeld {
        T value{};
    };
    struct Slot {
        std::unique_ptr<AnyHeld> object;
        const std::type_info* type = nullptr;
        bool freed = false;
    };

    template <class State>
    State& Make(Slot& slot, Part part) {
        CheckNewPart(slot, part, typeid(State));
        auto held = std::make_unique<Held<State>>();
        State& value = held->value;
        slot.object = std::move(held);
        slot.type = &typeid(State);
        return value;
    }
    static void CheckNewPart(const Slot& slot, Part part, const std::type_info& wanted);

    Slot slots_[static_cast<int>(Part::Count)];
    EngineContext* previous_ = nullptr;
};

}  // namespace lumora
