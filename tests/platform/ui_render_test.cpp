/*
 * Checks what reaches the draw list, and how particle systems emit, age and stop. The drawing
 * tests build objects on a canvas, call UISystem::BuildDrawList and look commands up by source
 * name or text. The particle tests mostly need no canvas: they step one system by hand at 60 steps
 * a second, so counts follow from rate and time. A DrawList may be filled again on a later frame,
 * so nothing from its previous contents may show through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "UiSceneTest.h"

namespace lumora {
namespace {

using testing::UiSceneTest;
using UiDrawTest = UiSceneTest;

// Names come out in list order, which is drawing order, so comparing them checks what ends up on
// top. A command without a source appears as "?".
std::vector<std::string> Sources(const DrawList& list) {
    std::vector<std::string> out;
    for (auto& c : list.commands) out.push_back(c.source ? c.source->name : "?");
    return out;
}

TEST_F(UiDrawTest, DepthFirstInSiblingOrderWithThePersistentSceneOnTop) {
    SceneObject* overlay = scene->CreateRoot("Overlay");
    Box(overlay, "Kept", {0, 0}, {10, 10});
    SceneManager::DontDestroyOnLoad(overlay);
    SceneObject* a = Box(canvas, "A", {0, 0}, {10, 10});
    Box(a, "A1", {0, 0}, {10, 10});
    Box(canvas, "B", {0, 0}, {10, 10});
    Box(canvas, "Off", {0, 0}, {10, 10})->SetActive(false);
    Box(canvas, "Disabled", {0, 0}, {10, 10})->GetComponent<Image>()->enabled = false;
    // Moves A behind its siblings in the list, and A1 goes with it, so both are drawn after B.
    a->SetAsLastSibling();

    DrawList list;
    list.commands.resize(3);  // stale commands from the last frame go
    UISystem::BuildDrawList(list);
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"B", "A", "A1", "Kept"}));
}

TEST_F(UiDrawTest, GroupAlphaMultipliesAndMasksClip) {
    SceneObject* outer = Box(canvas, "Outer", {0, 0}, {400, 400});
    outer->GetComponent<Image>()->color = Color{1, 1, 1, 0.8f};
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject* inner = outer->AddChild("Inner");
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->AddComponent<RectMask>();
    inner->sizeDelta = {100, 200};
    inner->anchoredPosition = {50, 0};
    SceneObject* deep = Box(inner, "Deep", {0, 0}, {300, 300});
    deep->AddChild("Label")->AddComponent<Text>()->text = "Hi";
    SceneObject* nested = inner->AddChild("Nested");
    nested->AddComponent<RectMask>();
    nested->sizeDelta = {100, 100};
    nested->anchoredPosition = {80, 0};  // overlaps the outer mask by 20 units
    Box(nested, "Clipped", {0, 0}, {50, 50});
    SceneObject* gone = Box(canvas, "Invisible", {0, 0}, {10, 10});
    gone->AddComponent<CanvasGroup>()->alpha = 0;

    DrawList list;
    UISystem::BuildDrawList(list);
    const DrawCommand* o = list.FindBySource("Outer");
    const DrawCommand* d = list.FindBySource("Deep");
    const DrawCommand* t = list.FindText("Hi");
    const DrawCommand* c = list.FindBySource("Clipped");
    ASSERT_TRUE(o && d && t && c);
    // The object's own colour and its group multiply: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(o->color.a, 0.4f);
    EXPECT_EQ(o->clip.w, 0);  // not inside any mask
    // Only the two groups multiply, 0.5 * 0.5. The 0.8 in the outer image's colour belongs to that
    // image alone; if it were inherited, this would be 0.2.
    EXPECT_FLOAT_EQ(d->color.a, 0.25f);
    // The mask is centred at x = 50 and is 100 wide, so it runs from 0 to 100. The rectangle is
    // stored as its lower left corner and size.
    EXPECT_EQ(d->clip, (Rect{0, -100, 100, 200}));
    EXPECT_EQ(t->clip, d->clip);
    // The nested mask is centred at 50 + 80 = 130 and covers 80 to 180, which leaves 80 to 100 in
    // common with the outer one. The image itself covers 105 to 155, wholly outside, yet its
    // command is still listed: clipping is recorded here, not used to drop commands.
    EXPECT_EQ(c->clip, (Rect{80, -50, 20, 100}));  // both masks at once
    // A group alpha of zero leaves no command at all, rather than a transparent one.
    EXPECT_EQ(list.FindBySource("Invisible"), nullptr);
}

TEST_F(UiDrawTest, LineRendererPointsInCanvasUnits) {
    auto* line = canvas->AddChild("Trail")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, -2.2f});
    line->SetPosition(1, {1, 0});
    line->SetPosition(2, {-1.5f, -4.7f});
    line->SetPosition(7, {9, 9});  // out of range: ignored
    line->startWidth = 0.1f;
    line->startColor = Color{1, 0, 0, 1};
    line->endColor = Color{0, 0, 1, 1};
    EXPECT_EQ(line->positionCount(), 3);

    DrawList list;
    UISystem::BuildDrawList(list);
    const DrawCommand* cmd = list.FindBySource("Trail");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->kind, DrawCommand::Kind::Line);
    ASSERT_EQ(cmd->points.size(), 3u);
    // One line unit is 192 canvas units: -2.2 * 192 = -422.4. The width is scaled the same way,
    // 0.1 * 192 = 19.2.
    EXPECT_NEAR(cmd->points[0].y, -422.4f, 1e-3f);
    EXPECT_NEAR(cmd->points[1].x, 192, 1e-3f);
    EXPECT_NEAR(cmd->points[2].x, -288, 1e-3f);
    EXPECT_NEAR(cmd->points[2].y, -902.4f, 1e-3f);
    EXPECT_NEAR(cmd->width, 19.2f, 1e-3f);
    ASSERT_EQ(cmd->pointColors.size(), 3u);
    EXPECT_EQ(cmd->pointColors[0], (Color{1, 0, 0, 1}));
    // Colours are blended by point index, so the middle of three points gets exactly half.
    // Blending by length would give about 0.31 here, since the first segment is much shorter than
    // the second.
    EXPECT_EQ(cmd->pointColors[1], (Color{0.5f, 0, 0.5f, 1}));

    line->SetPositionCount(0);
    Box(canvas, "Plate", {0, 0}, {10, 10});
    UISystem::BuildDrawList(list);  // reuses last frame's slot for the plate
    EXPECT_EQ(list.FindBySource("Trail"), nullptr);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].kind, DrawCommand::Kind::Sprite);
    // The slot held a line before. Left-over points or width would make the plate's command carry
    // parts of the old trail.
    EXPECT_TRUE(list.commands[0].points.empty());
    EXPECT_EQ(list.commands[0].width, 0);
}

class ParticleTest : public ::testing::Test {
protected:
    SceneObject root{"Effect"};
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        // A fixed seed makes each run draw the same random values.
        Random::Seed(7);
        root.anchoredPosition = {100, 50};
        ps = root.AddComponent<ParticleSystem>();
        ps->emissionRate = 60;
        ps->lifetime = 0.5f;
        // No burst, so particle counts come from the emission rate alone unless a test sets one.
        ps->burstCount = 0;
    }
    void Run(ParticleSystem& p, float seconds) {
        // Adding 0.5 rounds to the nearest whole step, so a product just below a whole number does
        // not lose a step: 0.25 s is 15 steps.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) p.Simulate(1.f / 60.f);
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndDiesAfterItsLifetime) {
    EXPECT_FALSE(ps->isAlive());
    Run(*ps, 0.25f);
    EXPECT_TRUE(ps->particles().empty());  // nothing until played
    ps->Play();
    Run(*ps, 0.25f);
    // 60 a second for 0.25 s is 15. The tolerance of one allows for a particle falling on either
    // side of a step boundary.
    EXPECT_NEAR(static_cast<float>(ps->particles().size()), 15, 1);
    Run(*ps, 1);  // steady state: rate x lifetime
    // Once the oldest particles start to die, births and deaths balance at 60 * 0.5 = 30.
    EXPECT_NEAR(static_cast<float>(ps->particles().size()), 30, 1);
    for (auto& p : ps->particles()) EXPECT_LT(p.age, p.life);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());  // what is out lives on
    // Longer than the lifetime of 0.5 s, so even a particle emitted just before Stop has expired.
    Run(*ps, 0.6f);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleTest, BurstSizeColourAndOrigin) {
    ps->emissionRate = 0;
    ps->burstCount = 8;
    ps->startSpeed = 0;
    ps->startSize = 20;
    ps->endSize = 10;
    ps->Play();
    // The burst comes out within Play itself, before any step is simulated.
    ASSERT_EQ(ps->particles().size(), 8u);
    EXPECT_EQ(ps->particles()[0].pos, (Vec2{100, 50}));  // emitted at the object
    Run(*ps, 0.25f);
    const auto& p = ps->particles()[0];
    // After 0.25 s of a 0.5 s life, the size is halfway from 20 to 10, and the colour is likewise
    // halfway.
    EXPECT_NEAR(ps->SizeAt(p), 15, 0.5f);
    EXPECT_NEAR(ps->ColorAt(p).a, LerpF(ps->startColor.a, ps->endColor.a, 0.5f), 0.02f);
}

TEST_F(ParticleTest, NonLoopingStopsAfterItsDuration) {
    ps->loop = false;
    ps->duration = 0.5f;
    ps->Play();
    // Emission ends at 0.5 s and the last particles die by about 1 s, so 1.2 s covers both.
    Run(*ps, 1.2f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty());
    // It emitted for half a second only: rate x duration in all.
    ps->lifetime = 10;
    ps->Play();
    Run(*ps, 1);
    // With a lifetime of 10 s none die during the run, so the count is everything emitted: 60 *
    // 0.5. It also shows that a second Play starts the duration afresh.
    EXPECT_NEAR(static_cast<float>(ps->particles().size()), 30, 1);
}

TEST_F(ParticleTest, PlayAndStopReachChildren) {
    auto* child = root.AddChild("Sparks")->AddComponent<ParticleSystem>();
    root.Find("Sparks")->SetActive(false);  // inactive children follow too
    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    ps->Stop();
    EXPECT_FALSE(child->isPlaying());
    // Passing false limits the call to this system and leaves the child stopped.
    ps->Play(false);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(ps->isPlaying());
    ps->Clear();
    EXPECT_TRUE(ps->particles().empty());
}

TEST_F(ParticleTest, PlayOnAwakeStartsOnFirstStep) {
    ps->playOnAwake = true;
    ps->Simulate(1.f / 60.f);
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    ps->Simulate(1.f / 60.f);
    // The automatic start is used up by the first step, so an explicit Stop holds even though
    // playOnAwake is still set.
    EXPECT_FALSE(ps->isPlaying());  // not restarted
}

TEST_F(UiDrawTest, ParticlesAreDrawnOnePerDot) {
    auto* effect = canvas->AddChild("Effect")->AddComponent<ParticleSystem>();
    effect->burstCount = 3;
    effect->emissionRate = 0;
    effect->startSize = 12;
    // No step is simulated, so the particles have age zero and are drawn at their full start size
    // of 12.
    effect->Play();
    DrawList list;
    UISystem::BuildDrawList(list);
    int dots = 0;
    for (auto& c : list.commands)
        if (c.kind == DrawCommand::Kind::Particle) {
            ++dots;
            EXPECT_FLOAT_EQ(c.width, 12);
            EXPECT_EQ(c.points.size(), 1u);
        }
    EXPECT_EQ(dots, 3);
}

}  // namespace
}  // namespace lumora
