// The swipe trail: Bezier sampling, guide points, the line on a real swipe, the finger sparkles.
#include <gtest/gtest.h>

#include <cmath>

#include "meta/MapLists.h"
#include "level/GameplayManager.h"
#include "catalogue/LevelsParser.h"
#include "level/BezierPath.h"
#include "level/FingerControls.h"
#include "level/Main.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

// A path of n guide points, with n of two or more, holds 3(n - 1) + 1 control points and gives ten
// samples per curve plus the very first one. Three points make two curves: 7 controls and 21
// samples. With fewer than two points there is no curve, so all the counts are zero.
TEST(BezierPathTest, SamplesTenPointsPerCurveThroughEveryGuidePoint) {
    struct Case {
        std::vector<Vec2> guide;
        size_t controls, samples;
    } cases[] = {{{}, 0, 0},
                 {{{1, 1}}, 0, 0},
                 {{{0, 0}, {1, 0}}, 4, 11},
                 {{{0, 0}, {1, 1}, {2, 0}}, 7, 21},
                 {{{0, 0}, {1, 1}, {2, 0}, {3, 1}}, 10, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide.size());
        BezierPath path;
        path.Interpolate(c.guide, 0.26f);
        EXPECT_EQ(path.controlPoints.size(), c.controls);
        EXPECT_EQ(path.curveCount, c.guide.size() >= 2 ? static_cast<int>(c.guide.size()) - 1 : 0);
        std::vector<Vec2> points = path.GetDrawingPoints0();
        // This has to stop the test on a mismatch because the loop below indexes by it. The
        // single-point case has a guide point but no samples, hence the extra check for an empty
        // list there.
        ASSERT_EQ(points.size(), c.samples);
        // The curve passes through each guide point, every tenth sample.
        for (size_t i = 0; i < c.guide.size() && !points.empty(); ++i) {
            // Two neighbouring curves share their joint, which is stored once, so the index does
            // not drift. Of four guide points the last lands on index 30, the final one of 31.
            EXPECT_NEAR(points[i * 10].x, c.guide[i].x, 1e-5f);
            EXPECT_NEAR(points[i * 10].y, c.guide[i].y, 1e-5f);
        }
    }
}

TEST(BezierPathTest, HandlesFollowTheNeighboursAndCollapseWithoutADirection) {
    BezierPath path;
    path.Interpolate({{0, 0}, {2, 0}, {4, 2}}, 0.26f);
    ASSERT_EQ(path.controlPoints.size(), 7u);
    EXPECT_EQ(path.controlPoints[1], Vec2(0.52f, 0));  // P0 + 0.26 (P1 - P0)
    // The middle handles lie along (P2 - P0), scaled by the distances to each neighbour.
    const float inv = 1 / std::sqrt(20.f), d2 = std::sqrt(8.f);
    // P2 - P0 is (4, 2), of length sqrt(20), and the previous neighbour is 2 away. The handle is
    // pulled back by 0.26 * 2 * 4 / 4.472 = 0.465, so x is about 1.535.
    EXPECT_NEAR(path.controlPoints[2].x, 2 - 0.26f * 2 * 4 * inv, 1e-5f);
    EXPECT_NEAR(path.controlPoints[2].y, 0 - 0.26f * 2 * 2 * inv, 1e-5f);
    // The outgoing handle uses the distance to the next neighbour, sqrt(8), and not the incoming
    // 2. That moves it by about 0.658, to x = 2.658, so the two middle handles differ in length
    // but share one direction.
    EXPECT_NEAR(path.controlPoints[4].x, 2 + 0.26f * d2 * 4 * inv, 1e-5f);
    EXPECT_EQ(path.controlPoints[3], Vec2(2, 0));
    // The last point has no neighbour beyond it, so its handle simply points back towards P1: 4 -
    // 0.52 = 3.48.
    EXPECT_NEAR(path.controlPoints[5].x, 4 - 0.26f * 2, 1e-5f);

    // Going out and straight back: no direction, so both middle handles sit on the point.
    path.Interpolate({{0, 0}, {1, 0}, {0, 0}}, 0.26f);
    // P2 - P0 is zero here, and scaling it to unit length would divide by zero and spread NaN into
    // every sample near the point.
    EXPECT_EQ(path.controlPoints[2], Vec2(1, 0));
    EXPECT_EQ(path.controlPoints[4], Vec2(1, 0));
    // The same path given a single point afterwards has no curve left to sample.
    path.Interpolate({{3, 3}}, 0.26f);
    // One path object is filled again and again, so a short input must also wipe what the longer
    // one before it left behind.
    EXPECT_EQ(path.curveCount, 0);
    EXPECT_TRUE(path.GetDrawingPoints0().empty());
    // The cubic formula at its ends and middle.
    EXPECT_EQ(BezierPath::CalculateBezierPoint(0.5f, {0, 0}, {0, 1}, {1, 1}, {1, 0}), Vec2(0.5f, 0.75f));
}

class Trail : public WheelPlayer {
protected:
    GameplayManager* gm = nullptr;
    void Start(int maxLetters = 7) {
        BootLevel({.letters = "t,e,a,s,r", .words = "tea,eat,rats"});
        gm = StartLevel();
        ASSERT_NE(gm, nullptr);
        MapLists::maxLetterCount() = maxLetters;  // as if the map had shown a world of that many
    }
    Main& trail() { return *Main::instance(); }
    LineRenderer& line() { return *trail().lineRenderer; }
    ParticleSystem& sparkles() { return *Finger().gameObject->GetChild(0)->GetComponent<ParticleSystem>(); }
};

TEST_F(Trail, ALineRunsFromTheLettersToTheFingerAndClearsATenthAfterRelease) {
    Start();
    std::vector<Vec2> path = SwipePath({"t"});
    path.push_back(path.back() + Vec2{0, -100});  // one letter, finger a little below it
    Hold(path);
    // One letter and the finger are two guide points, so one curve and 11 samples.
    EXPECT_EQ(trail().points.size(), 2u);
    EXPECT_EQ(line().positionCount(), 11);
    EXPECT_EQ(line().startColor, (Color{1, 1, 1, 1}));
    // The pointer path is in canvas units while the trail is in world units, so the finger has to
    // be converted before comparing.
    EXPECT_EQ(trail().points.back(), Camera::CanvasToWorld(path.back()));

    Hold(SwipePath({"t", "e", "a"}));
    // There is no release between the two holds, so t is still selected and counts once. Three
    // letters and the finger make four points, hence three curves and 31 samples.
    EXPECT_EQ(trail().points.size(), 4u);
    EXPECT_EQ(line().positionCount(), 31);
    Release();
    // Release judges the word at once: "tea" is a target word of this level, and the colour is set
    // before another frame runs.
    EXPECT_EQ(line().startColor, FingerControls::kGreen);
    Frames(1);  // the same curve once more, in the outcome's colour
    EXPECT_EQ(line().positionCount(), 31);
    EXPECT_EQ(line().startColor, FingerControls::kGreen);
    Advance(0.1f);
    EXPECT_TRUE(trail().points.empty());
    EXPECT_EQ(line().positionCount(), 0);
}

// A still finger leaves the points as they were, and the line is not worked out again; but
// a line changed meanwhile by anything else is drawn again from them.
TEST_F(Trail, AStillFingerKeepsTheLineAndALineChangedElsewhereIsDrawnAgain) {
    Start();
    const std::vector<Vec2> path = SwipePath({"t", "e", "a"});
    Hold(path);
    ASSERT_EQ(line().positionCount(), 31);
    std::vector<Vec2> drawn;
    for (int i = 0; i < 31; ++i) drawn.push_back(line().GetPosition(i));
    Frames(3);
    EXPECT_EQ(line().positionCount(), 31);
    line().SetPositions({{9, 9}, {8, 8}});
    Frames(1);
    ASSERT_EQ(line().positionCount(), 31);
    line().SetPosition(5, {7, 7});
    Frames(1);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(line().GetPosition(i), drawn[static_cast<size_t>(i)]) << i;
    Release();
}

TEST_F(Trail, APressWithNothingSelectedKeepsTheOldPointsUntilTheyClear) {
    Start();
    Swipe("t", "e", "a");
    // Pressing again at once, away from every letter.
    backend().PointerDown({0, 200});
    Frames(1);
    // These are still the three letters of "tea" and the finger. The new press has no letter, so
    // it builds no trail of its own to replace them.
    EXPECT_EQ(trail().points.size(), 4u);
    // The new press does not call off the clearing that the release began.
    Advance(0.1f);
    EXPECT_TRUE(trail().points.empty());
    EXPECT_EQ(line().positionCount(), 0);
    backend().PointerUp({0, 200});
    Frames(1);
}

TEST_F(Trail, SparklesPlayOnlyWhileTheFingerIsOverTheWheel) {
    Start();
    // World height -3.2, the wheel's centre, comes to -614.4 in canvas units.
    const float wheelY = -3.2f * 192;
    // The side limit is strict: 287 plays and 288, which is 1.5 * 192, does not. The upper limit
    // lies between -1.75 * 192 = -336, which plays, and -1.6 * 192 = -307.2, which does not.
    struct Case {
        Vec2 canvas;
        bool playing;
    } cases[] = {{{0, wheelY}, true},          {{287, wheelY}, true},        {{288, wheelY}, false},
                 {{0, -1.6f * 192}, false},    {{0, -1.75f * 192}, true},    {{0, 300}, false}};
    // The pointer goes down once and is then only moved, so the cases differ in position alone.
    backend().PointerDown({0, wheelY});
    Frames(1);
    for (const Case& c : cases) {
        backend().PointerMove(c.canvas);
        Frames(1);
        EXPECT_EQ(sparkles().isPlaying(), c.playing) << c.canvas.x << ", " << c.canvas.y;
    }
    // Asked to play every held frame, the effect keeps emitting rather than restarting.
    backend().PointerMove({0, wheelY});
    Advance(0.5f);
    // Restarting on each frame would keep throwing away what had built up, and the count would
    // never get this high.
    EXPECT_GE(sparkles().particles().size(), 10u);
    backend().PointerUp({0, 300});
    Frames(1);
    EXPECT_FALSE(sparkles().isPlaying());
}

TEST_F(Trail, PausingTheAppClearsTheTrailAndStopsTheSparkles) {
    Start();
    Hold(SwipePath({"t", "e"}));
    ASSERT_TRUE(sparkles().isPlaying());
    // The finger is still down at this point and no frame runs before the checks, so the pause
    // itself must do the clearing.
    Engine::SendPause(true);
    EXPECT_TRUE(trail().points.empty());
    EXPECT_FALSE(sparkles().isPlaying());
    Engine::SendPause(false);
    Release();
}

// Guide points of the last of n selected letters at F with the finger at W (world units).
TEST_F(Trail, GuidePointsFollowTheTable) {
    Start();
    // The index i counts from zero, so i == n - 1 is the last letter, and m is the letter limit.
    // In the rows that split, the letter becomes two points, each 0.1 off along one or both axes:
    // (-0.95, -3.5) with the finger below right gives (-1.05, -3.4) and (-1.05, -3.6). An earlier
    // letter, or n above m, keeps its single point.
    struct Case {
        const char* row;
        int i, n, m;
        Vec2 f, w;
        std::vector<Vec2> points;
        // The expected log, space for space. The first number is w.y and the one after "finger y"
        // is f.y, the letter's height. Rows with the letter off x = 0 log nothing.
        std::vector<std::string> log;
    } cases[] = {
        {"finger near on one axis", 1, 2, 7, {-0.95f, -3.5f}, {0.2f, -5.5f}, {{-0.95f, -3.5f}}, {}},
        {"left, finger below right", 1, 2, 7, {-0.95f, -3.5f}, {1.0f, -5.0f},
         {{-1.05f, -3.4f}, {-1.05f, -3.6f}}, {}},
        {"left, finger above right", 1, 2, 7, {-0.95f, -3.5f}, {1.0f, -1.8f},
         {{-0.85f, -3.6f}, {-1.05f, -3.4f}}, {}},
        {"left, not the last letter", 0, 2, 7, {-0.95f, -3.5f}, {1.0f, -5.0f}, {{-0.95f, -3.5f}}, {}},
        {"right, finger above left", 1, 2, 7, {0.95f, -3.5f}, {-1.0f, -1.9f}, {{0.85f, -3.6f}, {1.05f, -3.4f}}, {}},
        {"right, finger below left", 1, 2, 7, {0.95f, -3.5f}, {-1.0f, -5.0f}, {{1.05f, -3.4f}, {1.05f, -3.6f}}, {}},
        {"longer than maxletters", 1, 2, 1, {0.95f, -3.5f}, {-1.0f, -5.0f}, {{0.95f, -3.5f}}, {}},
        {"top, only letter", 0, 1, 7, {0, -2.2f}, {1.5f, -0.5f}, {{0, -2.2f}}, {}},
        {"top, finger above right", 1, 2, 7, {0, -2.2f}, {1.5f, -0.5f}, {{0, -2.2f}},
         {"-0.5 world y , if ======== finger y -2.2", " x == 0  if  if ====", "<<<<<<<<<<<<<<"}},
        {"bottom, finger above right", 1, 2, 7, {0, -4.2f}, {1.5f, -2.5f}, {{-0.1f, -4.2f}, {0.1f, -4.2f}},
         {"-2.5 world y , if ======== finger y -4.2", " x == 0  if else ******* ", "<&&&&&&&&&&&&&&&"}},
        {"bottom, finger below left", 1, 2, 7, {0, -4.2f}, {-1.5f, -6.0f}, {{0, -4.2f}},
         {"-6 world y ,else __________  finger y -4.2", " x == 0  else else ******* ", "^^^^^^^^^^^^^^^^"}},
        {"top, finger below right", 1, 2, 7, {0, -2.2f}, {1.5f, -4.0f}, {{-0.1f, -2.2f}, {0.1f, -2.2f}},
         {"-4 world y ,else __________  finger y -2.2", " x == 0  else  if ===="}},
        {"middle, not the last letter", 0, 2, 7, {0, -2.2f}, {1.5f, -4.0f}, {{0, -2.2f}}, {" x == 0 neutral "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Without this, lines from the level start or the previous row would end up in the
        // comparison below.
        Log::ClearCaptured();
        std::vector<Vec2> out;
        trail().AddGuidePoints(c.i, c.n, c.f, c.w, c.m, out);
        // The loop indexes both lists by the size of out, so a difference in size must end the
        // test here.
        ASSERT_EQ(out.size(), c.points.size());
        for (size_t k = 0; k < out.size(); ++k) {
            EXPECT_NEAR(out[k].x, c.points[k].x, 1e-5f);
            EXPECT_NEAR(out[k].y, c.points[k].y, 1e-5f);
        }
        std::vector<std::string> log;
        for (const auto& e : Log::Captured()) log.push_back(e.text);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(Trail, RoundingTiesGoToTheEvenDigit) {
    EXPECT_FLOAT_EQ(Main::RoundToTenth(-2.2f), -2.2f);
    EXPECT_FLOAT_EQ(Main::RoundToTenth(0.04f), 0.f);
    // -0.04 * 10 rounds to -0, which keeps its sign bit yet compares equal to 0.
    EXPECT_TRUE(std::signbit(Main::RoundToTenth(-0.04f)));  // -0 still counts as 0
    // 2.5 lies midway and goes to the even 2, giving 0.2, while 7.5 goes to 8. Rounding halves
    // away from zero would give 0.3 here.
    EXPECT_FLOAT_EQ(Main::RoundToTenth(0.25f), 0.2f);
    EXPECT_FLOAT_EQ(Main::RoundToTenth(0.75f), 0.8f);
}

}  // namespace
}  // namespace lumora::testing
