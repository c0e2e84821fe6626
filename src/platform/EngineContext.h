#pragma once

namespace lumora {

// Everything the engine keeps between calls: scenes, routines, clock, input, physics, the UI
// gesture, log, random source, folders, product settings, services, the settings store, the
// audio device and the painters the game registered for its icons. The app makes one for its run and a test fixture one per test; a fresh context
// is a clean engine, and destroying it frees all of it. The static calls (Engine::time(),
// Input::GetKeyDown, SceneManager::LoadScene, ...) work on the current context.
class EngineContext {
public:
    // The parts, each owned by the .cpp of its subsystem. Freed from the last to the first:
    // scenes go first, as their behaviours' destructors still unregister, stop routines, play
    // sound, write settings and log.
    enum class Part {
        Log,
        Random,
        Resources,
        ProductSettings,
        Services,
        Now,
        Settings,
        Game,  // the game's run state: freed after the scenes, whose destructors clear their instances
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

    // The state of one part, made on first use. Each part names its own State type, in one .cpp.
    template <class State>
    State& Get(Part part) {
        Slot& slot = slots_[static_cast<int>(part)];
        if (!slot.object) {
            slot.object = new State();
            slot.free = [](void* p) { delete static_cast<State*>(p); };
        }
        return *static_cast<State*>(slot.object);
    }

private:
    struct Slot {
        void* object = nullptr;
        void (*free)(void*) = nullptr;
    };
    Slot slots_[static_cast<int>(Part::Count)];
    EngineContext* previous_ = nullptr;
};

}  // namespace lumora
