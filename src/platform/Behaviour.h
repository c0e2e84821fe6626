#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace lumora {

class BoxCollider2D;

// Base of every game class. Hook order and timing:
// - Awake: once, when the object is created. Inside a scene build or Instantiate it runs after the
//   whole tree was built (so fields set by the builder are in place), before that call returns;
//   a component added outside a build gets Awake at once. Runs whether or not the object is active.
// - Start: once, before the first Update (the first frame in which the object is active).
// - Update: every frame while active and enabled, in scene order.
class Behaviour : public Component {
public:
    Behaviour() { engineKind |= kBehaviour; }
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine at once up to its first wait; it then belongs to this behaviour and dies
    // with it. Routines are resumed only while the behaviour's object is alive (even if inactive).
    RoutineHandle StartRoutine(Routine routine);
    // Starts a routine registered with RegisterRoutine, for callers that know it only by name.
    RoutineHandle StartRoutine(const std::string& name);
    void StopRoutine(RoutineHandle handle);
    // Stops every routine this behaviour started under that name.
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Named operations that animation events and "by name" calls reach.
    void RegisterEvent(const std::string& name, std::function<void()> fn);
    bool InvokeEvent(const std::string& name);  // false when no such event
    void RegisterRoutine(const std::string& name, std::function<Routine()> factory);

    // Engine bookkeeping.
    bool awoken = false;
    bool started = false;

private:
    std::map<std::string, std::function<void()>> events_;
    std::map<std::string, std::function<Routine()>> routineFactories_;
};

}  // namespace lumora
