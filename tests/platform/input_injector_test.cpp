/*
 * Checks how scripted input is laid over the input of a real device. Tests push frames into a
 * queue, and each merge takes the next one and applies it to the device state for that frame. An
 * injected press takes the pointer over until its release, while keys, typed text and pause
 * changes are added to what the device reports. The queue is shared static state, so the fixture
 * creates a new engine context for each test.
 */
#include <gtest/gtest.h>

#include "platform/EngineContext.h"
#include "platform/InputInjector.h"

using namespace lumora;

namespace {

using P = InputInjector::Frame::Pointer;

InputInjector::Frame Pointer(P kind, Vec2 at) {
    InputInjector::Frame f;
    f.pointer = kind;
    f.screen = at;
    return f;
}

// One frame: the device's input (a mouse resting at `device`, maybe pressed) merged with the
// next injected frame.
InputState Merge(Vec2 device = {5, 5}, bool deviceDown = false) {
    InputState in;
    in.pointerPosition = device;
    // A device press begins with both flags set in the same frame, so the override has to deal
    // with both.
    in.pointerDown = in.pointerHeld = deviceDown;
    InputInjector::Merge(in);
    return in;
}

class InputInjectorTest : public ::testing::Test {
protected:
    EngineContext engine;  // a fresh, empty injector for each test
};

TEST_F(InputInjectorTest, AnInjectedPressOwnsThePointerUntilItsRelease) {
    InputInjector::Push(Pointer(P::Down, {100, 200}));
    // An idle frame takes up one merge: the pointer stays held at (100, 200), but the press flag
    // is already gone.
    InputInjector::PushIdle();
    InputInjector::Push(Pointer(P::Move, {150, 200}));
    InputInjector::Push(Pointer(P::Up, {160, 210}));

    InputState f = Merge({5, 5}, true);  // the device's own press is overridden
    EXPECT_TRUE(f.pointerDown && f.pointerHeld);
    EXPECT_EQ(f.pointerPosition, (Vec2{100, 200}));
    f = Merge();
    EXPECT_TRUE(f.pointerHeld && !f.pointerDown);
    EXPECT_EQ(f.pointerPosition, (Vec2{100, 200}));
    f = Merge();
    EXPECT_EQ(f.pointerPosition, (Vec2{150, 200}));
    // The release is still queued here, so the injector still owns the pointer.
    EXPECT_TRUE(InputInjector::holding());
    f = Merge();
    EXPECT_TRUE(f.pointerUp && !f.pointerHeld);
    // The release carries its own position, (160, 210), and not that of the last move.
    EXPECT_EQ(f.pointerPosition, (Vec2{160, 210}));
    EXPECT_FALSE(InputInjector::busy());
    EXPECT_FALSE(InputInjector::holding());
    // Afterwards the device's pointer passes through untouched.
    f = Merge({7, 8}, true);
    EXPECT_TRUE(f.pointerDown);
    EXPECT_EQ(f.pointerPosition, (Vec2{7, 8}));
}

TEST_F(InputInjectorTest, PointerEventsOutOfOrderAreDropped) {
    InputInjector::Push(Pointer(P::Move, {1, 1}));  // not pressed: no move
    InputInjector::Push(Pointer(P::Up, {1, 1}));    // not pressed: no release
    InputInjector::Push(Pointer(P::Down, {2, 2}));
    InputInjector::Push(Pointer(P::Down, {3, 3}));  // already down
    // A dropped event still uses up its frame. The first two merges show nothing, the third is the
    // press, and the fourth is the ignored second press, which leaves the pointer held at (2, 2)
    // and not at (3, 3).
    InputState f = Merge();
    EXPECT_FALSE(f.pointerUp || f.pointerDown || f.pointerHeld);
    f = Merge();
    EXPECT_FALSE(f.pointerUp);
    f = Merge();
    EXPECT_TRUE(f.pointerDown);
    f = Merge();
    EXPECT_FALSE(f.pointerDown);
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_EQ(f.pointerPosition, (Vec2{2, 2}));
}

TEST_F(InputInjectorTest, KeysTextAndPauseAddToTheDevicesInput) {
    InputInjector::Frame f;
    // One frame can carry a back press, another key, text and a pause change together, and all of
    // them have to arrive in a single merge.
    f.back = true;
    f.key = Key::Enter;
    f.typed = "ab";
    f.pauseChanged = true;
    f.paused = true;
    InputInjector::Push(f);
    InputState in;
    // The device's text comes first and the injected text is appended, which gives "xab".
    in.typedText = "x";
    // A key that the injected frame does not mention; the merge must leave it pressed.
    in.keyDown[static_cast<int>(Key::Space)] = true;
    InputInjector::Merge(in);
    EXPECT_TRUE(in.keyDown[static_cast<int>(Key::Back)]);
    EXPECT_TRUE(in.keyDown[static_cast<int>(Key::Enter)]);
    EXPECT_TRUE(in.keyDown[static_cast<int>(Key::Space)]);
    EXPECT_EQ(in.typedText, "xab");
    EXPECT_TRUE(in.pauseChanged && in.paused);
}

}  // namespace
