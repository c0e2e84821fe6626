#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimationClip.h"

namespace lumora {

// A state machine of clips. States are named; transitions fire on a boolean parameter.
// Play(state) restarts a state from its start. A non-looping state holds its last frame and
// then follows its exit transition, if any. Events of the clip fire once each as the playhead
// passes them, calling the named operation on every behaviour of this object that registered it.
class Animator : public Component {
public:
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
    const std::string& currentState() const { return current_; }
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
    void Apply(float time);
    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float time_ = 0;
    bool started_ = false;
};

}  // namespace lumora
