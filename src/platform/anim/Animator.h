#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimationClip.h"

namespace lumora {

// A state machine of clips. States are named; transitions fire on a boolean parameter.
// Play(state) restarts a state from its start. A non-looping state shows its last frame and
// then follows its exit transition, if any; without one it holds (the last frame is written
// once, so game code may move the object afterwards). Events of the clip fire once each as the
// playhead passes them, calling the named operation on every behaviour of this object that
// registered it.
// Transitions: a parameter change takes effect at once. An any-state transition ("" from)
// fires when its parameter changes to its value; a transition from a named state also fires
// while the parameter holds its value whenever that state is current (so a state reached
// later still leaves). The entry state is defaultState, else the first state added.
class Animator : public Component {
public:
    Animator() { engineKind |= kAnimator; }
    struct Transition {
        std::string from;       // "" = any state
        std::string to;
        std::string parameter;  // boolean parameter
        bool value = true;      // fires when the parameter takes this value
    };

    std::string defaultState;  // entered when the animator first runs
    void AddState(const std::string& name, ClipPtr clip, const std::string& exitTo = "");
    void AddTransition(Transition t);

    void Play(const std::string& state);
    bool IsInState(const std::string& state) const;
    // Before the animator first runs this is its entry state (defaultState, else the first added).
    const std::string& currentState() const;
    float normalizedTime() const;  // playhead / duration of the current state
    bool HasState(const std::string& state) const;

    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;

    float speed = 1;
    // Engine: advances the playhead and applies the tracks; called in the animator pass.
    void Advance(float dt);

private:
    struct State {
        ClipPtr clip;
        std::string exitTo;
    };
    void Enter(const std::string& state);
    void Apply(const AnimationClip& clip, float time);
    void EnsureStarted();
    const std::string& EntryState() const;
    void FollowStateTransitions();
    // Fires the events in (from, to] (and at `from` on a fresh entry); false when a handler
    // switched the state.
    bool FireEvents(const AnimationClip& clip, float from, float to, unsigned gen);
    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float time_ = 0;
    bool started_ = false;
    bool fresh_ = false;  // nothing advanced since the state was entered
    unsigned generation_ = 0;
    std::string firstState_;
    State* playing_ = nullptr;  // the current state's entry in states_ (map nodes stay put)
    // The current clip ended, holds its last frame and no transition leaves it: nothing to do
    // until a state, parameter or transition changes.
    bool settled_ = false;
    // What each track of the clip last applied wrote to: looking the objects and parts up again
    // every frame costs more than the writes. Good while the scene's structure stays put.
    struct TrackTarget {
        SceneObject* object = nullptr;
        Component* part = nullptr;  // the canvas group, image or graphic the property lives on
    };
    void FindTargets(const AnimationClip& clip);
    std::vector<TrackTarget> targets_;
    const AnimationClip* targetsOf_ = nullptr;
    std::uint64_t targetsAt_ = 0;
};

}  // namespace lumora
