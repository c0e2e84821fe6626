/*
 * Checks when box colliders report a contact through OnTriggerEnter2D, and to whom. Each test
 * places boxes on one canvas with Box, moves or switches them, runs frames so that contacts are
 * found, and reads the names that Contacts gathered. Those lists keep growing through a test, so
 * later checks include the earlier contacts. The last tests turn on swept for the finger, which
 * makes the path between two frames count and not just the place where it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/Harness.h"

namespace lumora {
namespace {

// Records the names of the objects whose colliders it touched.
class Contacts : public Behaviour {
public:
    // Not cleared between steps: a second contact with the same box shows as a repeated name, in
    // the order reported.
    std::vector<std::string> seen;
    void OnTriggerEnter2D(BoxCollider2D& other) override { seen.push_back(other.gameObject->name); }
};

class PhysicsTest : public testing::Harness {
protected:
    Scene* scene = nullptr;
    SceneObject* canvas = nullptr;
    void SetUp() override {
        Harness::SetUp();
        SceneManager::Register("P", [](Scene& s) { s.CreateRoot("Canvas")->StretchToParent(); });
        SceneManager::LoadScene("P");
        SceneManager::ProcessPendingLoad();
        scene = SceneManager::GetActiveScene();
        canvas = scene->Find("Canvas");
    }
    // A box is centred on its position: 100 wide at x = -300 covers -350 to -250. Every box gets a
    // recorder, so both sides of a contact can be checked.
    SceneObject* Box(const std::string& name, Vec2 pos, Vec2 size, bool swept = false) {
        SceneObject* o = canvas->AddChild(name);
        o->anchoredPosition = pos;
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = size;
        c->swept = swept;
        o->AddComponent<Contacts>();
        return o;
    }
    static const std::vector<std::string>& Seen(SceneObject* o) { return o->GetComponent<Contacts>()->seen; }
};

TEST_F(PhysicsTest, OneContactPerOverlapStartReportedToBothSides) {
    SceneObject* finger = Box("Finger", {-300, 0}, {100, 100});
    SceneObject* letter = Box("Letter", {0, 0}, {80, 80});
    Frames(2);
    EXPECT_TRUE(Seen(finger).empty());
    finger->anchoredPosition = {-60, 0};  // edges 10 units into each other
    Frames(1);
    EXPECT_EQ(Seen(finger), (std::vector<std::string>{"Letter"}));
    EXPECT_EQ(Seen(letter), (std::vector<std::string>{"Finger"}));
    // Staying inside, and moving within, reports nothing more.
    finger->anchoredPosition = {10, 5};
    Frames(3);
    EXPECT_EQ(Seen(finger).size(), 1u);
    // Leaving and coming back is a new overlap.
    finger->anchoredPosition = {-300, 0};
    Frames(1);
    finger->anchoredPosition = {0, 0};
    Frames(1);
    EXPECT_EQ(Seen(finger), (std::vector<std::string>{"Letter", "Letter"}));
    EXPECT_EQ(Seen(letter).size(), 2u);
}

TEST_F(PhysicsTest, DisabledOrInactiveCollidersTakePartOnlyOnceBack) {
    SceneObject* finger = Box("Finger", {0, 0}, {100, 100});
    SceneObject* letter = Box("Letter", {300, 0}, {80, 80});
    Frames(1);
    // The letter is moved onto the finger while its collider is off, so the two overlap but
    // nothing is reported.
    letter->GetComponent<BoxCollider2D>()->enabled = false;
    letter->anchoredPosition = {0, 0};
    Frames(2);
    EXPECT_TRUE(Seen(finger).empty());
    // Nothing moves here: switching the collider back on is enough for the standing overlap to
    // count as a new one.
    letter->GetComponent<BoxCollider2D>()->enabled = true;
    Frames(1);
    EXPECT_EQ(Seen(finger), (std::vector<std::string>{"Letter"}));
    letter->SetActive(false);
    // This frame runs with the letter hidden, which ends the old overlap, so its return is
    // reported a second time.
    Frames(1);
    letter->SetActive(true);
    Frames(1);
    EXPECT_EQ(Seen(finger).size(), 2u);
}

TEST_F(PhysicsTest, ScaleGrowsTheBox) {
    SceneObject* finger = Box("Finger", {0, 0}, {10, 10});
    // Covers 95 to 105, while the unscaled finger covers only -5 to 5.
    Box("Letter", {100, 0}, {10, 10});
    Frames(1);
    EXPECT_TRUE(Seen(finger).empty());
    canvas->localScale = {1, 1};
    finger->localScale = {20, 20};  // now 200 wide, reaching x = 100
    Frames(1);
    EXPECT_EQ(Seen(finger).size(), 1u);
    // The bounds include the scale: 10 times 20 is 200 wide, and x is the left edge, half of that
    // to the left of the centre at 0.
    const Rect r = finger->GetComponent<BoxCollider2D>()->CanvasBounds();
    EXPECT_FLOAT_EQ(r.w, 200);
    EXPECT_FLOAT_EQ(r.x, -100);
}

TEST_F(PhysicsTest, FastSweptPassReportsEveryCrossedBoxInCrossingOrder) {
    // Three letters in a row, listed out of crossing order in the scene.
    Box("C", {300, 0}, {80, 80});
    Box("A", {-300, 0}, {80, 80});
    Box("B", {0, 0}, {80, 80});
    SceneObject* finger = Box("Finger", {-600, 0}, {40, 40}, true);
    Frames(1);
    finger->anchoredPosition = {600, 10};  // one frame from far left to far right
    // At x = 600 the finger covers 580 to 620 and C ends at 340, so the end position touches no
    // letter; only following the path finds the three.
    Frames(1);
    EXPECT_EQ(Seen(finger), (std::vector<std::string>{"A", "B", "C"}));
    // Back the other way: none is overlapping now, so all three are new again, reversed.
    finger->anchoredPosition = {-600, 0};
    Frames(1);
    EXPECT_EQ(Seen(finger), (std::vector<std::string>{"A", "B", "C", "C", "B", "A"}));
    // A path that misses every box reports nothing.
    finger->anchoredPosition = {600, 300};
    Frames(1);
    // The path rises 1 for every 4 across, so the finger is already at y = 60 when it reaches A's
    // side at x = -360. Half heights of 20 and 40 need less than 60 to overlap, and B and C are
    // passed higher still.
    EXPECT_EQ(Seen(finger).size(), 6u);
}

TEST_F(PhysicsTest, SweptPassEndingInsideABoxReportsItOnceOnly) {
    Box("A", {-200, 0}, {80, 80});
    Box("B", {200, 0}, {80, 80});
    SceneObject* finger = Box("Finger", {-500, 0}, {40, 40}, true);
    Frames(1);
    finger->anchoredPosition = {200, 0};
    // The path crosses A and stops inside B, and both are reported now; the slide on to 210 stays
    // within B and adds nothing.
    Frames(1);
    finger->anchoredPosition = {210, 0};
    Frames(2);
    EXPECT_EQ(Seen(finger), (std::vector<std::string>{"A", "B"}));
}

TEST_F(PhysicsTest, NoSweepAcrossAJumpAfterResetOrReactivation) {
    Box("Between", {0, 0}, {80, 80});
    SceneObject* finger = Box("Finger", {-500, 0}, {40, 40}, true);
    Frames(1);
    // Forgets where the finger was, so the jump from -500 to 500 is not taken as a path through
    // the box at 0.
    finger->GetComponent<BoxCollider2D>()->ResetPath();
    finger->anchoredPosition = {500, 0};
    Frames(1);
    EXPECT_TRUE(Seen(finger).empty());
    // Hidden between touches: the next touch starts a fresh path.
    finger->SetActive(false);
    Frames(1);
    finger->anchoredPosition = {-500, 0};
    finger->SetActive(true);
    // The finger was at 500 before it was hidden and comes back at -500; a path joining the two
    // would have crossed Between.
    Frames(1);
    EXPECT_TRUE(Seen(finger).empty());
}

}  // namespace
}  // namespace lumora
