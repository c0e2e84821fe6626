#pragma once
#include "catalogue/GameSession.h"
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math2D.h"

namespace lumora {

class FingerControls;
class LineRenderer;

// The swipe trail: every frame the guide points run from the first selected letter through the
// others to the finger, and a Bezier chain through them becomes the line's vertices. Also turns
// the finger's particle effect on over the wheel.
class Main : public Behaviour {
public:
    static constexpr float kHandleScale = 0.26f;
    static constexpr float kClearDelay = 0.1f;
    static constexpr float kNearDistance = 1.3f;
    static constexpr float kSideStep = 0.1f;
    static constexpr float kTopLetterY = -2.2f;
    static constexpr float kBottomLetterY = -4.2f;

    static Main*& instance() { return GameSession::Current().main; }

    std::vector<Vec2> points;  // guide points of this frame, world units
    LineRenderer* lineRenderer = nullptr;
    FingerControls* finger = nullptr;
    Vec2 worldPosition;
    int32_t count = 0;
    Vec2 fingerPosition;
    float x = 0, y = 0;

    ~Main() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void ProcessInput();
    void BezierInterpolate();
    void SetLinePoints(const std::vector<Vec2>& drawingPoints);
    Routine SetColor();
    void ClearPoints() { points.clear(); }

    // The guide points of selected letter `i` (at `letter`) of `n`, with the finger at `finger`
    // and `maxLetters` the catalogue's letter limit; appends to `out`.
    void AddGuidePoints(int i, int n, Vec2 letter, Vec2 finger, int maxLetters, std::vector<Vec2>& out);
    // One decimal, ties to the even digit, as a 32-bit float.
    static float RoundToTenth(float v);

private:
    void SetFingerParticle(bool play);
    // Whether the line already shows the chain through these very points: the interpolation
    // is the costly part, and most frames nothing moved.
    bool LineShows(const std::vector<Vec2>& guide) const;
    std::vector<Vec2> linedGuide_;    // the points the line was last drawn through
    std::vector<Vec2> linedDrawing_;  // and the vertices that gave it
    const LineRenderer* linedOn_ = nullptr;
};

}  // namespace lumora
