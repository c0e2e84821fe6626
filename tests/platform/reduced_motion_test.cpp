// Reduced motion: particle systems emit nothing and decorative clip tracks hold their first key,
// while the tracks that carry meaning still play.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace lumora {
namespace {

using P = AnimationClip::Property;

TEST(ReducedMotion, ParticlesStayAwayAndDecorativeTracksHold) {
    EngineContext engine;
    SceneObject object("Button");
    auto clip = AnimationClip::Make("Breathe", 1, true);
    clip->Add("", P::Scale, {{0, 1}, {0.5f, 1.2f}, {1, 1}}).Decorative();
    clip->Add("", P::PositionY, {{0, 0}, {1, 100}}, AnimationClip::Ease::Linear);
    auto* animator = object.AddComponent<Animator>();
    animator->AddState("Breathe", clip);
    auto* sparks = object.AddComponent<ParticleSystem>();
    sparks->burstCount = 5;
    sparks->emissionRate = 60;

    auto run = [&](float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            animator->Advance(1.f / 60);
            sparks->Simulate(1.f / 60);
        }
    };
    sparks->Play();
    run(0.5f);
    EXPECT_GT(object.localScale.x, 1.1f);
    EXPECT_FALSE(sparks->particles().empty());

    Engine::SetReducedMotion(true);
    run(0.2f);  // the breath is at 0.7 s: still well above 1 without the setting
    EXPECT_FLOAT_EQ(object.localScale.x, 1);
    EXPECT_NEAR(object.anchoredPosition.y, 70, 2);  // what carries meaning keeps moving
    EXPECT_TRUE(sparks->particles().empty());
    sparks->Play();  // a new burst, too
    EXPECT_TRUE(sparks->particles().empty());

    Engine::SetReducedMotion(false);
    run(0.1f);
    EXPECT_GT(object.localScale.x, 1);
    EXPECT_FALSE(sparks->particles().empty());
}

}  // namespace
}  // namespace lumora
