#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace lumora {
namespace {

using P = AnimationClip::Property;
using Ease = AnimationClip::Ease;

// The empty path aims the track at the animator's own object. Its x then tells the time: a clip
// from 0 to 100 over one second gives 50 at half a second.
ClipPtr Clip(float duration, bool loop, float from, float to) {
    auto c = std::make_shared<AnimationClip>();
    c->duration = duration;
    c->loop = loop;
    c->Add("", P::PositionX, {{0, from}, {duration, to}}, Ease::Linear);
    return c;
}

// Records the animation events that reach its object.
class EventLog : public Behaviour {
public:
    std::vector<std::string> seen;
    void Listen(const std::string& name) {
        // The name is captured by value, because the handler runs long after the argument is gone.
        RegisterEvent(name, [this, name] { seen.push_back(name); });
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    EngineContext engine;  // fresh for each test; outlives the object below
    std::unique_ptr<SceneObject> obj;
    Animator* anim = nullptr;
    void SetUp() override {
        obj = std::make_unique<SceneObject>("Panel");
        anim = obj->AddComponent<Animator>();
    }
    void TearDown() override { obj.reset(); }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one; 2.75 seconds gives 165 frames.
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) anim->Advance(1.f / 60.f);
    }
    float x() const { return obj->anchoredPosition.x; }
};

TEST(AnimClip, SamplesEachEase) {
    AnimationClip clip;
    clip.Add("", P::Scale, {{1, 10}, {0, 0}, {2, 10}}, Ease::Linear);  // keys sorted on add
    clip.Add("", P::Scale, {{0, 0}, {1, 10}}, Ease::Smooth);
    clip.Add("", P::Scale, {{0, 0}, {1, 10}}, Ease::Step);
    clip.Add("", P::Scale, {}, Ease::Linear);
    struct Case {
        int track;
        float time, value;
    };
    // Times outside the keys take the nearest end value, and a track without keys gives 0. Smooth
    // follows t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625, times 10. Step keeps the
    // earlier key until the next is reached, so 0.99 still gives 0.
    const Case cases[] = {
        {0, -1, 0}, {0, 0.5f, 5}, {0, 1, 10}, {0, 1.5f, 10}, {0, 5, 10},
        {1, 0.25f, 10 * 0.15625f}, {1, 0.5f, 5},
        {2, 0.99f, 0}, {2, 1, 10},
        {3, 0.5f, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(clip.Sample(clip.tracks[c.track], c.time), c.value, 1e-4f) << c.track << " @ " << c.time;
}

TEST_F(AnimatorTest, StateNamesPlayAndRestart) {
    anim->AddState("Idle", Clip(1, true, 0, 0));
    anim->AddState("Slide", Clip(1, false, 0, 100));
    EXPECT_TRUE(anim->IsInState("Idle"));  // the first state is the entry state
    anim->Advance(0.1f);
    EXPECT_EQ(anim->currentState(), "Idle");

    anim->Play("Slide");
    EXPECT_TRUE(anim->IsInState("Slide"));
    Run(0.5f);
    EXPECT_NEAR(x(), 50, 1e-3f);
    anim->Play("Slide");  // from its start again
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
    anim->Advance(0.1f);
    EXPECT_NEAR(x(), 10, 1e-3f);

    anim->Play("Missing");  // unknown states are ignored
    EXPECT_TRUE(anim->IsInState("Slide"));
}

TEST_F(AnimatorTest, NonLoopingStateHoldsThenExits) {
    // Naming the entry state overrides the rule that the first state added is the entry.
    anim->defaultState = "Pop";
    anim->AddState("Idle", Clip(1, true, 7, 7));
    anim->AddState("Pop", Clip(0.5f, false, 0, 100), "Idle");
    anim->AddState("Hold", Clip(0.5f, false, 0, 40));
    EXPECT_TRUE(anim->IsInState("Pop"));
    // Thirty frames reach the end of the 0.5 second clip. The exit to Idle happens in that same
    // step, but x stays at 100 until the next one, when Idle would write 7.
    Run(0.5f);
    EXPECT_NEAR(x(), 100, 1e-3f);  // the last frame is shown before leaving
    EXPECT_TRUE(anim->IsInState("Idle"));

    anim->Play("Hold");
    Run(2);
    EXPECT_TRUE(anim->IsInState("Hold"));
    EXPECT_NEAR(x(), 40, 1e-3f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1);
    // Once a clip without an exit has ended, the animator stops writing its values; otherwise x
    // would jump back to 40 on the next frame.
    obj->anchoredPosition.x = 5;  // game code moves it after the clip ended
    Run(0.5f);
    EXPECT_FLOAT_EQ(x(), 5);
}

TEST_F(AnimatorTest, IsOpenOpensThenCloses) {
    anim->AddState("Closed", Clip(1, true, 0, 0));
    anim->AddState("Open", Clip(0.3f, false, 0, 100), "Opened");
    anim->AddState("Opened", Clip(1, true, 100, 100));
    anim->AddState("Close", Clip(0.3f, false, 100, 0), "Closed");
    // The empty source lets the transition start from whichever state is current; the other fields
    // are the target, the parameter and the value it must have.
    anim->AddTransition({"", "Open", "IsOpen", true});
    anim->AddTransition({"", "Close", "IsOpen", false});

    EXPECT_FALSE(anim->GetBool("IsOpen"));
    anim->SetBool("IsOpen", false);  // no change: nothing plays
    EXPECT_TRUE(anim->IsInState("Closed"));

    anim->SetBool("IsOpen", true);
    EXPECT_TRUE(anim->GetBool("IsOpen"));
    EXPECT_TRUE(anim->IsInState("Open"));
    Run(0.2f);
    anim->SetBool("IsOpen", true);  // already open: the opening is not restarted
    // Together 0.4 seconds have passed, more than the 0.3 of the opening. Had the repeated SetBool
    // restarted it, only 0.2 would have played and the state would still be Open.
    Run(0.2f);
    EXPECT_TRUE(anim->IsInState("Opened"));

    anim->SetBool("IsOpen", false);
    EXPECT_TRUE(anim->IsInState("Close"));
    Run(0.5f);
    EXPECT_TRUE(anim->IsInState("Closed"));
    EXPECT_NEAR(x(), 0, 1e-3f);

    anim->SetBool("IsOpen", true);  // opens again after a close
    EXPECT_TRUE(anim->IsInState("Open"));
}

TEST_F(AnimatorTest, StateTransitionFollowsAHeldParameter) {
    // Closing ends in "Closed"; asking to open meanwhile still opens once it gets there.
    anim->AddState("Closing", Clip(0.3f, false, 100, 0), "Closed");
    anim->AddState("Closed", Clip(1, true, 0, 0));
    anim->AddState("Open", Clip(0.3f, false, 0, 100));
    anim->AddTransition({"Closed", "Open", "IsOpen", true});
    // The transition names Closed as its source, so nothing matches yet. The parameter keeps its
    // value and is tested again when Closing runs out at 0.3 seconds.
    anim->SetBool("IsOpen", true);
    EXPECT_TRUE(anim->IsInState("Closing"));
    Run(0.5f);
    EXPECT_TRUE(anim->IsInState("Open"));
}

TEST_F(AnimatorTest, EventsFireOnceAsThePlayheadPasses) {
    auto* log = obj->AddComponent<EventLog>();
    log->Listen("Start");
    log->Listen("Middle");
    log->Listen("End");
    auto once = std::make_shared<AnimationClip>();
    once->duration = 1;
    // Events are added out of order but must fire by time. Those at 0 and at the full duration
    // cover both edges of the clip, where an event is easily missed or repeated.
    once->On(1, "End").On(0, "Start").On(0.5f, "Middle");
    auto looped = std::make_shared<AnimationClip>();
    looped->duration = 1;
    looped->loop = true;
    looped->On(0.5f, "Middle");
    anim->AddState("Once", once);
    anim->AddState("Looped", looped);

    Run(3);  // holding the last frame fires nothing more
    EXPECT_EQ(log->seen, (std::vector<std::string>{"Start", "Middle", "End"}));

    log->seen.clear();
    anim->Play("Once");
    anim->Advance(5);  // one long step still fires each once, in order
    EXPECT_EQ(log->seen, (std::vector<std::string>{"Start", "Middle", "End"}));

    log->seen.clear();
    // Each pass through a looping clip fires its event again, unlike the held clip above.
    anim->Play("Looped");
    Run(2.75f);  // passes 0.5, 1.5 and 2.5
    EXPECT_EQ(log->seen.size(), 3u);
}

TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateEndsTheEvents) {
    auto* log = obj->AddComponent<EventLog>();
    log->Listen("Second");
    log->RegisterEvent("Switch", [this, log] {
        log->seen.push_back("Switch");
        anim->Play("Other");
    });
    auto clip = std::make_shared<AnimationClip>();
    clip->duration = 1;
    clip->On(0.2f, "Switch").On(0.4f, "Second");
    anim->AddState("First", clip);
    anim->AddState("Other", Clip(1, true, 0, 0));
    // This single step covers both 0.2 and 0.4. The first handler leaves the state, so the
    // remaining event of the old clip must be dropped even though its time has been passed.
    anim->Advance(0.5f);
    EXPECT_EQ(log->seen, (std::vector<std::string>{"Switch"}));
    EXPECT_TRUE(anim->IsInState("Other"));
}

TEST_F(AnimatorTest, TracksDriveChildPropertiesAndAddAGroupForAlpha) {
    SceneObject* icon = obj->AddChild("Holder")->AddChild("Icon");
    auto* img = icon->AddComponent<Image>();
    auto clip = std::make_shared<AnimationClip>();
    clip->duration = 1;
    // Paths lead down from the animator's object by child name. The last one matches no child, and
    // the other tracks must still be applied.
    clip->Add("", P::Alpha, {{0, 0}, {1, 1}}, Ease::Linear)
        .Add("Holder/Icon", P::Scale, {{0, 2}, {1, 2}})
        .Add("Holder/Icon", P::ImageEnabled, {{0, 0}, {0.5f, 1}}, Ease::Step)
        .Add("Holder/Icon", P::FillAmount, {{0, 0}, {1, 1}}, Ease::Linear)
        .Add("Holder/Icon", P::ColorG, {{0, 0.5f}, {1, 0.5f}})
        .Add("Holder", P::Active, {{0, 1}, {0.9f, 0}}, Ease::Step)
        .Add("No/Such/Child", P::PositionX, {{0, 5}, {1, 5}});
    anim->AddState("Show", clip);
    // The group does not exist yet; the first step that applies the alpha track adds it.
    EXPECT_EQ(obj->GetComponent<CanvasGroup>(), nullptr);
    anim->Advance(0.25f);
    ASSERT_NE(obj->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_NEAR(obj->GetComponent<CanvasGroup>()->alpha, 0.25f, 1e-4f);
    EXPECT_EQ(icon->localScale, (Vec2{2, 2}));
    EXPECT_FALSE(img->enabled);
    EXPECT_NEAR(img->fillAmount, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(img->color.g, 0.5f);
    // The playhead is now at 0.75, past the step key at 0.5 that enables the image.
    anim->Advance(0.5f);
    EXPECT_TRUE(img->enabled);
    // The total of 1.25 runs past the end, so the last values hold and Holder is off from its key
    // at 0.9.
    anim->Advance(0.5f);
    EXPECT_FALSE(obj->Find("Holder")->activeSelf());
    int groups = 0;
    // GetComponent returns a single match and would hide a duplicate, so the components are
    // counted one by one.
    for (auto& c : obj->components()) groups += dynamic_cast<CanvasGroup*>(c.get()) != nullptr;
    EXPECT_EQ(groups, 1);  // added once, then reused
}

// Targets are found once and kept while the scene stays put: a child replaced, added late, or
// given a picture later must still be the one the tracks drive.
TEST_F(AnimatorTest, TracksFollowChildrenReplacedOrAddedWhilePlaying) {
    obj->AddChild("Icon")->AddComponent<Image>();
    auto clip = std::make_shared<AnimationClip>();
    clip->duration = 1;
    clip->loop = true;
    clip->Add("Icon", P::PositionX, {{0, 0}, {1, 100}}, Ease::Linear)
        .Add("Icon", P::ColorR, {{0, 0}, {1, 1}}, Ease::Linear)
        .Add("Late", P::PositionY, {{0, 7}, {1, 7}})
        .Add("Late", P::Alpha, {{0, 0}, {1, 1}}, Ease::Linear)
        .Add("Late", P::Alpha, {{0, 0.5f}, {1, 0.5f}});
    anim->AddState("Spin", clip);
    anim->Advance(0.25f);
    EXPECT_FLOAT_EQ(obj->Find("Icon")->anchoredPosition.x, 25);

    obj->DetachChild(obj->Find("Icon"));  // gone, freed here
    SceneObject* icon = obj->AddChild("Icon");
    SceneObject* late = obj->AddChild("Late");
    anim->Advance(0.25f);
    EXPECT_FLOAT_EQ(icon->anchoredPosition.x, 50);
    EXPECT_FLOAT_EQ(late->anchoredPosition.y, 7);
    ASSERT_NE(late->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(late->GetComponent<CanvasGroup>()->alpha, 0.5f);  // the later track wins
    int groups = 0;
    for (auto& c : late->components()) groups += dynamic_cast<CanvasGroup*>(c.get()) != nullptr;
    EXPECT_EQ(groups, 1);  // both alpha tracks drive the one group

    auto* img = icon->AddComponent<Image>();
    anim->Advance(0.25f);
    EXPECT_NEAR(img->color.r, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace lumora
