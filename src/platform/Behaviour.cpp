/*
 * Forwards routine calls to RoutineScheduler with this behaviour as owner, and keeps two name
 * tables, one for events and one for routine factories. Registering a name again replaces its
 * earlier entry.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneObject.h"

namespace lumora {

Behaviour::~Behaviour() { Engine::UnregisterBehaviour(this); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(const std::string& name) {
    auto it = routineFactories_.find(name);
    if (it == routineFactories_.end()) {
        Log::Warning("No routine named '" + name + "' on " + (gameObject ? gameObject->Path() : std::string("?")));
        // An unknown name is logged and yields a default handle; nothing is started.
        return {};
    }
    // The factory is called anew for each start, and the name goes along so that StopRoutine(name)
    // can find the routine.
    return RoutineScheduler::Start(this, it->second(), name);
}

void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Behaviour::StopRoutine(const std::string& name) { RoutineScheduler::StopNamed(this, name); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(this); }

bool Behaviour::IsRunning(RoutineHandle handle) const { return RoutineScheduler::IsRunning(handle); }

void Behaviour::RegisterEvent(const std::string& name, std::function<void()> fn) { events_[name] = std::move(fn); }

bool Behaviour::InvokeEvent(const std::string& name) {
    auto it = events_.find(name);
    // An empty function counts as no event, since calling it would throw std::bad_function_call.
    if (it == events_.end() || !it->second) return false;
    // Copy: the handler may re-register itself.
    std::function<void()> fn = it->second;
    fn();
    return true;
}

void Behaviour::RegisterRoutine(const std::string& name, std::function<Routine()> factory) {
    routineFactories_[name] = std::move(factory);
}

}  // namespace lumora
