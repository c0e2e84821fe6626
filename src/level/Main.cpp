#include "level/Main.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "level/OfferedLetter.h"
#include "catalogue/LevelsParser.h"
#include "level/BezierPath.h"
#include "level/FingerControls.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/render/LineRenderer.h"

namespace lumora {


namespace {

// The shortest text that reads back as the same float ("-2.2", "1.5").
std::string FloatText(float v) {
    // to_chars writes no terminating zero, so the string is built up to result.ptr; 32 characters
    // hold the shortest form of any float.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

Main::~Main() {
    if (instance() == this) instance() = nullptr;
}

void Main::Awake() {
    instance() = this;
    RegisterRoutine("SetColor", [this] { return SetColor(); });
}

void Main::Start() {
    lineRenderer = gameObject->GetComponent<LineRenderer>();
    points.clear();
    // The condition assigns finger for each root and stops at the first hit; with no hit it stays
    // null, which the methods below check for.
    if (Scene* scene = gameObject->scene())
        for (auto& root : scene->roots())
            if ((finger = root->GetComponentInChildren<FingerControls>(true))) break;
}

void Main::Update() {
    // Input comes first so that the line shows this frame's points, not the last frame's.
    ProcessInput();
    BezierInterpolate();
}

void Main::OnApplicationPause(bool /*paused*/) {
    ClearPoints();
    SetFingerParticle(false);
}

void Main::SetFingerParticle(bool play) {
    if (finger) finger->PlayMarkerParticle(play);
}

// The final cast matters: -2.2f times 10 rounds to -22, and -22 / 10 cast back gives exactly
// -2.2f, so AddGuidePoints can compare with == against kTopLetterY.
float Main::RoundToTenth(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10.0) / 10.0); }

void Main::ProcessInput() {
    if (Input::GetMouseButton()) {
        if (lineRenderer) lineRenderer->startColor = lineRenderer->endColor = Color{1, 1, 1, 1};
        worldPosition = Camera::ScreenToWorldPoint(Input::mousePosition());
        const bool overWheel =
            worldPosition.x > -1.5f && worldPosition.x < 1.5f && worldPosition.y > -4.7f && worldPosition.y < -1.7f;
        SetFingerParticle(overWheel);

        count = finger ? static_cast<int32_t>(finger->listOfSelectedLetters.size()) : 0;
        if (count >= 1) {
            points.clear();
            const int maxLetters = LevelsParser::levelParser() ? LevelsParser::levelParser()->maxLetterCount() : 0;
            for (int i = 0; i < count; ++i) {
                fingerPosition = finger->listOfSelectedLetters[i]->gameObject->WorldPosition();
                AddGuidePoints(i, count, fingerPosition, worldPosition, maxLetters, points);
            }
        }
        if (!points.empty() && count > 0) points.push_back(worldPosition);
    }
    if (Input::GetMouseButtonUp()) StartRoutine(SetColor());
}

// Two points come only from the last of two or more letters, within the letter limit and at least
// kNearDistance from the finger on both axes. In the other cases the letter gives its centre.
void Main::AddGuidePoints(int i, int n, Vec2 f, Vec2 w, int m, std::vector<Vec2>& out) {
    const float fx = f.x, fy = f.y, wx = w.x, wy = w.y;
    // Rounded values choose the column and row, so x = 0.04 counts as 0; the points put out use
    // the exact position.
    x = RoundToTenth(fx);
    y = RoundToTenth(fy);
    const float rx = x, ry = y;
    // Near the letter on either axis: the usual case, the letter's centre.
    if (std::fabs(wx - fx) < kNearDistance || std::fabs(wy - fy) < kNearDistance) {
        out.push_back(f);
        return;
    }
    const float d = kSideStep;
    const bool last = i == n - 1;
    if (rx == 0) {
        if (n < 2) {
            out.push_back(f);
        } else if (last && n <= m && fy < wy) {
            Log::Message(FloatText(wy) + " world y , if ======== finger y " + FloatText(ry));
            if (ry == kTopLetterY) {
                out.push_back(f);
                if (wx > fx) {
                    Log::Message(" x == 0  if  if ====");
                    Log::Message("<<<<<<<<<<<<<<");
                } else {
                    Log::Message(" x == 0  if else ******* ");
                    Log::Message("^^^^^^^^^^^^^^^^");
                }
            } else {
                // The first point lies on the side away from the finger, the second towards it.
                // Letter (0, -4.2) with the finger at (1.5, -2) gives (-0.1, -4.2), then (0.1,
                // -4.2).
                if (wx > 0) {
                    out.push_back({fx - d, fy});
                    out.push_back({fx + d, fy});
                } else {
                    out.push_back({fx + d, fy});
                    out.push_back({fx - d, fy});
                }
                Log::Message(" x == 0  if else ******* ");
                Log::Message("<&&&&&&&&&&&&&&&");
            }
        } else if (last && n <= m && fy > wy) {
            Log::Message(FloatText(wy) + " world y ,else __________  finger y " + FloatText(ry));
            if (ry == kBottomLetterY) {
                out.push_back(f);
                Log::Message(wx > fx ? " x == 0  else  if ====" : " x == 0  else else ******* ");
                Log::Message("^^^^^^^^^^^^^^^^");
            } else if (wx > fx) {
                out.push_back({fx - d, fy});
                out.push_back({fx + d, fy});
                Log::Message(" x == 0  else  if ====");
            } else {
                out.push_back({fx + d, fy});
                out.push_back({fx - d, fy});
                Log::Message(" x == 0  else else ******* ");
            }
        } else {
            out.push_back(f);
            Log::Message(" x == 0 neutral ");
        }
        return;
    }
    const bool bent = last && n >= 2 && n <= m;
    if (rx < 0) {
        // Finger below and to the right: both points sit on the outer left side, upper one first.
        // Letter (-1, -2.5) with the finger at (0.5, -4.5) gives (-1.1, -2.4), then (-1.1, -2.6).
        if (bent && fy > wy && rx < wx) {
            out.push_back({fx - d, fy + d});
            out.push_back({fx - d, fy - d});
        } else if (bent && fy < wy && rx < wx) {
            out.push_back({fx + d, fy - d});
            out.push_back({fx - d, fy + d});
        } else {
            out.push_back(f);
        }
    } else {
        // The right side mirrors the left: the same y offsets, with the x offsets' signs turned. A
        // finger on the outer side leaves the centre.
        if (bent && fy < wy && rx >= wx) {
            out.push_back({fx - d, fy - d});
            out.push_back({fx + d, fy + d});
        } else if (bent && fy > wy && rx >= wx) {
            out.push_back({fx + d, fy + d});
            out.push_back({fx + d, fy - d});
        } else {
            out.push_back(f);
        }
    }
}

void Main::BezierInterpolate() {
    if (LineShows(points)) return;
    BezierPath path;
    path.Interpolate(points, kHandleScale);
    linedDrawing_ = path.GetDrawingPoints0();
    SetLinePoints(linedDrawing_);
    linedGuide_ = points;
    linedOn_ = lineRenderer;
}

bool Main::LineShows(const std::vector<Vec2>& guide) const {
    if (!linedOn_ || linedOn_ != lineRenderer || guide.size() != linedGuide_.size()) return false;
    if (lineRenderer->positionCount() != static_cast<int>(linedDrawing_.size())) return false;
    // Bit for bit: the same points give the same vertices.
    if (!guide.empty() && std::memcmp(guide.data(), linedGuide_.data(), guide.size() * sizeof(Vec2)) != 0) return false;
    for (size_t i = 0; i < linedDrawing_.size(); ++i) {
        const Vec2 at = lineRenderer->GetPosition(static_cast<int>(i));
        if (std::memcmp(&linedDrawing_[i], &at, sizeof(Vec2)) != 0) return false;
    }
    return true;
}

void Main::SetLinePoints(const std::vector<Vec2>& drawingPoints) {
    if (!lineRenderer) return;
    // The count is set first, so each index written below exists and a shorter path drops the old
    // tail.
    lineRenderer->SetPositionCount(static_cast<int>(drawingPoints.size()));
    for (size_t i = 0; i < drawingPoints.size(); ++i) lineRenderer->SetPosition(static_cast<int>(i), drawingPoints[i]);
}

Routine Main::SetColor() {
    // The trail stays for kClearDelay after release; this empties the points and touches no
    // colour.
    co_await WaitForSeconds(kClearDelay);
    points.clear();
}

}  // namespace lumora
