#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"

namespace lumora {
namespace {

// Counts how many routine frames were freed: a local of this type lives in the frame.
struct FrameProbe {
    int* freed;
    // Runs when the body finishes and also when a suspended frame is destroyed, so either way of
    // ending is counted.
    ~FrameProbe() { ++*freed; }
};

class Runner : public Behaviour {
public:
    std::vector<std::string> log;
};

class RoutineTest : public testing::Harness {
protected:
    Runner* runner = nullptr;
    SceneObject* holder = nullptr;
    // Routines outlive a test body until TearDown frees them: what they touch lives here.
    int steps = 0, freed = 0, steps2 = 0, freed2 = 0, after = 0;

    void SetUp() override {
        Harness::SetUp();
        SceneManager::Register("R", [](Scene& s) { s.CreateRoot("Holder")->AddComponent<Runner>(); });
        SceneManager::LoadScene("R");
        SceneManager::ProcessPendingLoad();
        holder = Find("Holder");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // holder and runner without checking them.
        ASSERT_NE(holder, nullptr);
        runner = holder->GetComponent<Runner>();
    }
    std::int64_t frame() const { return Engine::clock().frameCount(); }
};

// The results go out through pointers, because the caller gets its Routine back long before the
// wait is over.
Routine WaitThenMark(float seconds, std::int64_t* resumedFrame, float* resumedTime) {
    co_await WaitForSeconds(seconds);
    *resumedFrame = Engine::clock().frameCount();
    *resumedTime = Engine::time();
}

TEST_F(RoutineTest, SecondsWaitResumesOnFirstFrameAtOrAfterItsEnd) {
    struct Case {
        float seconds;
        std::int64_t frames;  // frames after the start frame
    };
    // 0.9 s is exactly 54 steps of 1/60 s; 0.91 s needs the 55th; zero still waits a frame.
    const Case cases[] = {{0.9f, 54}, {0.91f, 55}, {1.f / 60.f, 1}, {0.f, 1}, {-1.f, 1}, {2.5f, 150}};
    // Each case is checked from both sides: still waiting after one frame fewer, resumed on the
    // exact frame. For 0.91 s, 54 frames reach only 0.9 s, so the 55th, at about 0.917 s, is the
    // first late enough.
    for (const Case& c : cases) {
        Frames(3);  // start mid-run, not at time zero
        const std::int64_t startFrame = frame();
        const float startTime = Engine::time();
        std::int64_t resumed = -1;
        float resumedAt = -1;
        RoutineHandle h = runner->StartRoutine(WaitThenMark(c.seconds, &resumed, &resumedAt));
        // For the cases of one frame this runs no frame at all, so the check below also shows that
        // a zero or negative wait does not finish inside StartRoutine.
        Frames(static_cast<int>(c.frames) - 1);
        EXPECT_EQ(resumed, -1) << "resumed a frame early for " << c.seconds << " s";
        Frames(1);
        EXPECT_EQ(resumed, startFrame + c.frames) << c.seconds << " s";
        if (c.seconds > 0) {
            // The slack absorbs rounding, since neither 0.9 nor 1/60 is exact in binary floating
            // point.
            EXPECT_GE(resumedAt + 1e-4f, startTime + c.seconds);
        }
        EXPECT_FALSE(runner->IsRunning(h));
    }
}

TEST_F(RoutineTest, TimingHoldsAfterAnHourOfPlay) {
    // 216000 frames make 3600 s. Near that value neighbouring floats lie about 0.00024 apart, so
    // adding 1/60 in float at every step would drift.
    Frames(60 * 60 * 60);
    EXPECT_NEAR(Engine::clock().preciseTime(), 3600.0, 1e-3) << "game time drifted from the frames run";
    const std::int64_t startFrame = frame();
    std::int64_t resumed = -1;
    float resumedAt = -1;
    runner->StartRoutine(WaitThenMark(0.9f, &resumed, &resumedAt));
    // The same 54 frames as early in a run: the length of a wait must not depend on how much time
    // has gone by.
    Frames(54);
    EXPECT_EQ(resumed, startFrame + 54);
}

Routine Steps(std::vector<std::string>& log) {
    log.push_back("a");
    co_await NextFrame();
    log.push_back("b");
    co_await NextFrame();
    log.push_back("c");
}

TEST_F(RoutineTest, StartRunsAtOnceToTheFirstWaitThenOneStepPerFrame) {
    runner->StartRoutine(Steps(runner->log));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"a", "b"}));
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"a", "b", "c"}));
}

Routine NoWait(int* ran) {
    ++*ran;
    // With no co_await in the body, this keyword is what makes the function a coroutine.
    co_return;
}

TEST_F(RoutineTest, RoutineWithoutWaitFinishesInsideStart) {
    int ran = 0;
    RoutineHandle h = runner->StartRoutine(NoWait(&ran));
    EXPECT_EQ(ran, 1);
    // The handle tests true because the start succeeded, even though the routine is over;
    // IsRunning answers the other question.
    EXPECT_TRUE(h);
    EXPECT_FALSE(runner->IsRunning(h));
}

Routine Forever(int* steps, int* freed) {
    FrameProbe probe{freed};
    for (;;) {
        // The wait comes before the count, so steps holds the number of times the routine was
        // resumed and leaves out the start itself.
        co_await NextFrame();
        ++*steps;
    }
}

// A still window sleeps until the soonest timed wait ends: that deadline must be the nearest
// one, counted from now, and untouched by routines that only wait for frames.
TEST_F(RoutineTest, NextWakeIsTheSoonestTimedWaitFromNow) {
    EXPECT_GT(RoutineScheduler::SecondsToNextResume(), 1e6);
    runner->StartRoutine(Forever(&steps, &freed));  // waits a frame at a time
    EXPECT_GT(RoutineScheduler::SecondsToNextResume(), 1e6);
    std::int64_t frameA = -1, frameB = -1;
    float timeA = 0, timeB = 0;
    runner->StartRoutine(WaitThenMark(2.5f, &frameB, &timeB));
    runner->StartRoutine(WaitThenMark(0.9f, &frameA, &timeA));
    EXPECT_NEAR(RoutineScheduler::SecondsToNextResume(), 0.9, 1e-5);
    Frames(30);
    EXPECT_NEAR(RoutineScheduler::SecondsToNextResume(), 0.4, 1e-4);
    Frames(24);  // the 0.9 s wait ended on this frame: the 2.5 s one is next
    ASSERT_NE(frameA, -1);
    EXPECT_NEAR(RoutineScheduler::SecondsToNextResume(), 1.6, 1e-4);
    Frames(96);
    EXPECT_NE(frameB, -1);
    EXPECT_GT(RoutineScheduler::SecondsToNextResume(), 1e6);
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutineAndFreesIt) {
    RoutineHandle a = runner->StartRoutine(Forever(&steps, &freed));
    RoutineHandle b = runner->StartRoutine(Forever(&steps2, &freed2));
    Frames(2);
    runner->StopRoutine(a);
    // The routine was suspended, so stopping it frees its frame at once, without waiting for
    // another engine frame.
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(runner->IsRunning(a));
    EXPECT_TRUE(runner->IsRunning(b));
    Frames(3);
    // The first routine ran only in the two frames before its stop, the second in all five.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(steps2, 5);
    runner->StopRoutine(a);  // stopping twice is harmless
    // An empty handle stands for no routine, and stopping it changes nothing.
    runner->StopRoutine(RoutineHandle{});
    EXPECT_EQ(freed, 1);
}

Routine StopsItself(Behaviour* owner, RoutineHandle* self, int* after, int* freed) {
    FrameProbe probe{freed};
    // The handle is stored only after StartRoutine returns, and the body runs at once up to its
    // first wait. This wait therefore has to come before self is read.
    co_await NextFrame();
    // The coroutine is executing here, so its frame cannot be freed yet; the stop takes effect
    // when it next suspends.
    owner->StopRoutine(*self);
    co_await NextFrame();  // suspends once more, then is freed, never resumed
    ++*after;
}

TEST_F(RoutineTest, RoutineCanStopItself) {
    RoutineHandle h;
    h = runner->StartRoutine(StopsItself(runner, &h, &after, &freed));
    Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(runner->IsRunning(h));
}

TEST_F(RoutineTest, OwnerDestructionFreesItsRoutinesWhichNeverResume) {
    runner->StartRoutine(Forever(&steps, &freed));
    Frames(1);
    ASSERT_EQ(steps, 1);
    holder->Destroy();
    EXPECT_EQ(freed, 0) << "destruction is deferred to the end of the frame";
    Frames(1);  // the routine still runs in the frame the object is marked
    EXPECT_EQ(freed, 1);
    // Read after the death, because the frame in which the object was marked still added a step.
    const int stepsAtDeath = steps;
    Frames(5);
    EXPECT_EQ(steps, stepsAtDeath);
}

TEST_F(RoutineTest, SceneSwitchKillsRoutinesOfTheOldScene) {
    runner->StartRoutine(Forever(&steps, &freed));
    SceneManager::Register("Other", [](Scene& s) { s.CreateRoot("X"); });
    SceneManager::LoadScene("Other");
    // The switch at the end of this frame destroys the old scene and its Runner, which frees the
    // routine.
    Frames(1);
    EXPECT_EQ(freed, 1);
    const int before = steps;
    Frames(3);
    EXPECT_EQ(steps, before);
}

TEST_F(RoutineTest, InactiveOwnerKeepsItsRoutinesRunning) {
    runner->StartRoutine(Forever(&steps, &freed));
    // An inactive object gets no Update, but its routines go on until they end, are stopped or
    // lose their owner.
    holder->SetActive(false);
    Frames(2);
    EXPECT_EQ(steps, 2);
}

Routine AtEndOfFrame(const HeadlessBackend* backend, std::vector<std::string>& log, const SceneObject* marker) {
    for (int i = 0; i < 2; ++i) {
        co_await EndOfFrame();
        // The frame was drawn before this point: the marker's draw is in the backend's list.
        log.push_back(backend->lastDrawList().FindBySource(marker->name) ? "drawn" : "not drawn");
        log.push_back("frame " + std::to_string(Engine::clock().frameCount()));
    }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheDrawOfTheSameFrame) {
    SceneObject* marker = holder->AddChild("Marker");
    marker->AddComponent<Image>();
    Frames(1);
    const std::int64_t f = frame();
    // Started from outside a frame: the next frame's end is the first one it sees.
    runner->StartRoutine(AtEndOfFrame(&backend(), runner->log, marker));
    // The coroutine has run only as far as its first wait, so nothing is logged until a frame is
    // drawn.
    EXPECT_TRUE(runner->log.empty());
    Frames(1);
    ASSERT_EQ(runner->log.size(), 2u);
    EXPECT_EQ(runner->log[0], "drawn");
    EXPECT_EQ(runner->log[1], "frame " + std::to_string(f + 1));
    // Waiting for the end of the frame again inside that pass waits for the next frame.
    Frames(1);
    ASSERT_EQ(runner->log.size(), 4u);
    EXPECT_EQ(runner->log[3], "frame " + std::to_string(f + 2));
}

TEST_F(RoutineTest, ByNameStartAndStop) {
    // The name stands for a factory that is called for each start, so two starts give two routines
    // sharing the counters. The lambda only calls Forever and is no coroutine itself, so no
    // coroutine frame depends on its captures.
    runner->RegisterRoutine("Tick", [&] { return Forever(&steps, &freed); });
    EXPECT_TRUE(runner->StartRoutine("Tick"));
    EXPECT_TRUE(runner->StartRoutine("Tick"));
    Frames(1);
    EXPECT_EQ(steps, 2);
    runner->StopRoutine("Tick");
    // Stopping by name ends both routines started under it.
    EXPECT_EQ(freed, 2);
    Frames(1);
    EXPECT_EQ(steps, 2);

    // An unknown name gives an empty handle and leaves a warning as the last log entry.
    EXPECT_FALSE(runner->StartRoutine("Missing"));
    ASSERT_FALSE(Log::Captured().empty());
    EXPECT_EQ(Log::Captured().back().level, Log::Level::Warning);
}

TEST_F(RoutineTest, StopAllRoutinesLeavesOtherBehavioursAlone) {
    auto* other = holder->AddComponent<Runner>();
    runner->StartRoutine(Forever(&steps, &freed));
    other->StartRoutine(Forever(&steps2, &freed2));
    // No frame has run yet, so the first wait is never resumed and steps stays 0. Both Runners sit
    // on the same object, which shows that the stop goes by behaviour and not by object.
    runner->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(steps2, 2);
}

}  // namespace
}  // namespace lumora
