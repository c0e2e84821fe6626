#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math2D.h"

namespace lumora {

class FingerControls;

// On the very first level, played for the first time, a hand traces the first target word
// over the wheel, letter to letter, again and again, until the player's first swipe picks a
// letter. It waits while the board is blocked (the curtain) and never comes back on that level.
class TutorialHand : public Behaviour {
public:
    static constexpr float kLegSeconds = 0.5f;   // from one letter to the next
    static constexpr float kRestSeconds = 0.7f;  // on the last letter, before starting over

    FingerControls* finger = nullptr;  // set by the builder
    SceneObject* hand = nullptr;       // the drawn hand, a child; its fingertip at this object's pivot

    void Start() override;
    void Update() override;
    bool showing() const;
    bool done() const { return done_; }

private:
    bool PlanPath();
    std::vector<Vec2> stops_;
    float t_ = 0;
    bool done_ = false;
};

}  // namespace lumora
