// Which letters a swipe picks: exactly those whose drawn disc the fingertip's path crosses,
// in crossing order. The expected letters come from the geometry of the discs on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "platform/SceneObject.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

struct Disc {
    double x, y, r;
};

// Where the segment a-b first enters the open disc (0..1), or -1 when it does not.
double Entry(Vec2 a, Vec2 b, const Disc& d) {
    const double dx = b.x - a.x, dy = b.y - a.y, fx = a.x - d.x, fy = a.y - d.y;
    const double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - d.r * d.r;
    if (qc < 0) return 0;
    if (qa == 0) return -1;
    const double disc = qb * qb - 4 * qa * qc;
    if (disc <= 0) return -1;
    const double t0 = (-qb - std::sqrt(disc)) / (2 * qa), t1 = (-qb + std::sqrt(disc)) / (2 * qa);
    if (t0 >= 1 || t1 <= 0) return -1;
    return std::max(t0, 0.0);
}

bool Inside(Vec2 p, const Disc& d) { return (p.x - d.x) * (p.x - d.x) + (p.y - d.y) * (p.y - d.y) < d.r * d.r; }

// The letters a pointer path (one point a frame) picks, by the selection rules: a disc entered
// adds its letter unless picked already; entering the one picked before the last takes the
// last back.
std::vector<int> Picked(const std::vector<Vec2>& path, const std::vector<Disc>& discs) {
    std::vector<int> picked;
    auto enter = [&picked](int i) {
        auto at = std::find(picked.begin(), picked.end(), i);
        if (at == picked.end())
            picked.push_back(i);
        else if (at - picked.begin() == static_cast<long>(picked.size()) - 2)
            picked.pop_back();
    };
    for (size_t i = 0; i < discs.size(); ++i)
        if (Inside(path[0], discs[i])) enter(static_cast<int>(i));
    for (size_t k = 1; k < path.size(); ++k) {
        std::vector<std::pair<double, int>> entries;
        for (size_t i = 0; i < discs.size(); ++i) {
            if (Inside(path[k - 1], discs[i])) continue;  // still in it from the frame before
            const double t = Entry(path[k - 1], path[k], discs[i]);
            if (t >= 0) entries.push_back({t, static_cast<int>(i)});
        }
        std::sort(entries.begin(), entries.end());
        for (const auto& [t, i] : entries) enter(i);
    }
    return picked;
}

std::vector<Vec2> Straight(Vec2 a, Vec2 b, float step) {
    std::vector<Vec2> points{a};
    const int n = std::max(1, static_cast<int>(std::ceil(Vec2::Distance(a, b) / step)));
    for (int i = 1; i <= n; ++i) points.push_back(Vec2::Lerp(a, b, static_cast<float>(i) / n));
    return points;
}

// A quadratic curve from a to b through c at its middle.
std::vector<Vec2> Curve(Vec2 a, Vec2 c, Vec2 b, int frames) {
    const Vec2 control = c * 2 - (a + b) * 0.5f;
    std::vector<Vec2> points;
    for (int i = 0; i <= frames; ++i) {
        const float t = static_cast<float>(i) / frames, u = 1 - t;
        points.push_back(a * (u * u) + control * (2 * u * t) + b * (t * t));
    }
    return points;
}

class ExactSelection : public WheelPlayer {
protected:
    // The letter discs as drawn: centre and radius of each wheel letter's "Disc" image.
    std::vector<Disc> DrawnDiscs() const {
        std::vector<Disc> discs;
        for (SceneObject* letter : WheelLetters()) {
            SceneObject* disc = letter->Find("Disc");
            const Vec2 c = disc->CanvasPosition();
            const float r = std::min(disc->RectSize().x * disc->LossyScale().x, disc->RectSize().y * disc->LossyScale().y) / 2;
            discs.push_back({c.x, c.y, r});
        }
        return discs;
    }
    std::string Letters(const std::vector<int>& picked) const {
        std::string word;
        for (int i : picked) word += WheelLetters()[static_cast<size_t>(i)]->GetComponent<OfferedLetter>()->letter;
        return word;
    }
    // Holds the pointer along the path, compares what it picked, then lets go and waits for the
    // trail to clear.
    void Check(const std::vector<Vec2>& path, const std::vector<Disc>& discs, const std::string& what) {
        SCOPED_TRACE(what);
        Hold(path);
        EXPECT_EQ(Selection(), Letters(Picked(path, discs)));
        Release();
        Advance(0.2f);
    }
};

TEST_F(ExactSelection, EveryWheelSizeEveryPairStraightCurvedAndJumping) {
    const std::string all = "abcdefg";
    for (int n = 3; n <= 7; ++n) {
        SCOPED_TRACE(std::to_string(n) + " letters");
        TearDown();
        SetUp();
        std::string letters;
        for (int i = 0; i < n; ++i) letters += std::string(i ? "," : "") + all[static_cast<size_t>(i)];
        // The one target word needs a letter twice and cannot be swiped, so every release is a
        // wrong word and the board stays open.
        BootAndStart({.letters = letters, .words = "aaa", .additionalWords = ""});
        ASSERT_TRUE(WaitForBoard());
        const std::vector<Disc> discs = DrawnDiscs();
        ASSERT_EQ(static_cast<int>(discs.size()), n);
        auto at = [&](int i) { return Vec2{static_cast<float>(discs[i].x), static_cast<float>(discs[i].y)}; };
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                if (a == b) continue;
                const std::string pair = std::to_string(a) + "->" + std::to_string(b);
                Check(Straight(at(a), at(b), 12), discs, "straight " + pair);
                Check({at(a), at(b)}, discs, "one-frame jump " + pair);
                for (int c = 0; c < n; ++c)
                    if (c != a && c != b) Check(Curve(at(a), at(c), at(b), 40), discs, "curve " + pair + " via " + std::to_string(c));
            }
    }
}

TEST_F(ExactSelection, TheLetterBetweenTwoOthersIsPassedByAndTheLongestWordFollowsTheRing) {
    // A seven-letter bonus level of the shipped catalogue: a,r,i,l,t,i round the wheel and the
    // bonus v after them, so "a" stands between "r" and "v".
    BootAndStart({.letters = "a,r,i,l,t,i", .words = "vat,vial,rival,trial,viral,vital,trivia,trivial",
                  .additionalWords = "ail,air,art,lair,liar,rail,trail,via", .bonus = "yes",
                  .additionalLetters = "v"});
    ASSERT_TRUE(WaitForBoard());
    ASSERT_EQ(WheelLetters().size(), 7u);
    Hold(Straight(WheelLetter("r")->CanvasPosition(), WheelLetter("v")->CanvasPosition(), 12));
    EXPECT_EQ(Selection(), "rv");
    for (SceneObject* letter : WheelLetters()) {
        const auto* offered = letter->GetComponent<OfferedLetter>();
        EXPECT_EQ(offered->picked(), offered->letter == "r" || offered->letter == "v") << offered->letter;
    }
    Release();
    Advance(0.2f);
    // Centre to centre in straight lines, slowly as a careful player would: from the second "i"
    // to "a" the line passes by "v", the letter picked before the last.
    std::vector<Vec2> path;
    for (SceneObject* letter : {WheelLetter("t"), WheelLetter("r"), WheelLetter("i"), WheelLetter("v"),
                                WheelLetter("i", 1), WheelLetter("a"), WheelLetter("l")}) {
        const Vec2 p = letter->CanvasPosition();
        const std::vector<Vec2> leg = path.empty() ? std::vector<Vec2>{p} : Straight(path.back(), p, 12);
        path.insert(path.end(), leg.begin() + (path.empty() ? 0 : 1), leg.end());
    }
    Hold(path);
    EXPECT_EQ(Selection(), "trivial");
    Release();
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"trivial"});
}

}  // namespace
}  // namespace lumora::testing
