#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/audio/AudioClip.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"

using namespace lumora;
using namespace sdltest;

namespace {

// Runs under SDL_VIDEODRIVER=dummy: a 540 x 960 window whose pixels match its coordinates.
class Backend : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        backend = SdlBackend::Create(SdlBackend::Options{}, &error);
        ASSERT_TRUE(backend) << error;
        // Opening a window can queue events of its own; this frame takes them, so that a test's
        // first Frame reports just what the test pushed.
        InputState drain;
        backend->BeginFrame(drain);
    }
    InputState Frame(const std::vector<SDL_Event>& events) {
        for (SDL_Event e : events) SDL_PushEvent(&e);
        InputState in;
        backend->BeginFrame(in);
        return in;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the one that fits the type must be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Finger positions are fractions of the window from its upper left: (0.5, 0.25) is window
    // point (270, 240), which the backend reports as (270, 720).
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    static SDL_Event Plain(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(Backend, MouseDrivesThePointerInScreenPixelsFromTheLowerLeft) {
    InputState in = Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)});
    EXPECT_TRUE(in.pointerDown && in.pointerHeld && !in.pointerUp);
    // SDL counts y down from the top and the game counts it up from the bottom: 960 - 200 = 760.
    EXPECT_EQ(in.pointerPosition, (Vec2{100, 760}));
    EXPECT_EQ(Camera::screenWidth(), 540);
    EXPECT_EQ(Camera::screenHeight(), 960);

    in = Frame({Mouse(SDL_MOUSEMOTION, 150, 250)});
    EXPECT_TRUE(!in.pointerDown && in.pointerHeld && !in.pointerUp);
    EXPECT_EQ(in.pointerPosition, (Vec2{150, 710}));

    in = Frame({});
    EXPECT_TRUE(in.pointerHeld);
    EXPECT_EQ(in.pointerPosition, (Vec2{150, 710}));

    in = Frame({Mouse(SDL_MOUSEBUTTONUP, 160, 250)});
    EXPECT_TRUE(!in.pointerDown && !in.pointerHeld && in.pointerUp);
    EXPECT_EQ(in.pointerPosition, (Vec2{160, 710}));

    in = Frame({Mouse(SDL_MOUSEMOTION, 10, 10)});
    // Motion still moves the pointer once the button is up, but sets none of the button flags.
    EXPECT_FALSE(in.pointerHeld || in.pointerDown || in.pointerUp);
    EXPECT_EQ(in.pointerPosition, (Vec2{10, 950}));
}

TEST_F(Backend, AClickBetweenTwoFramesIsSeenAsPressThenRelease) {
    InputState in = Frame({Mouse(SDL_MOUSEBUTTONDOWN, 50, 60), Mouse(SDL_MOUSEBUTTONUP, 50, 60)});
    // Both events reach the same BeginFrame, yet the release is held back to the next one; shown
    // together, a quick click would never appear as held.
    EXPECT_TRUE(in.pointerDown && in.pointerHeld && !in.pointerUp);
    in = Frame({});
    EXPECT_TRUE(!in.pointerDown && !in.pointerHeld && in.pointerUp);
    EXPECT_EQ(in.pointerPosition, (Vec2{50, 900}));
    in = Frame({});
    EXPECT_FALSE(in.pointerDown || in.pointerHeld || in.pointerUp);
}

TEST_F(Backend, APressAndAMoveBetweenTwoFramesShowThePressWhereItLanded) {
    for (bool touch : {false, true}) {
        InputState in = touch ? Frame({Finger(SDL_FINGERDOWN, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 0.5f, 0.5f)})
                              : Frame({Mouse(SDL_MOUSEBUTTONDOWN, 270, 240), Mouse(SDL_MOUSEMOTION, 270, 480)});
        EXPECT_TRUE(in.pointerDown) << touch;
        // Mouse and finger land on the same points: the press at 960 - 240 = 720, the move at 960
        // - 480 = 480. The move waits a frame, otherwise a fast drag would seem to start where it
        // had already got to.
        EXPECT_EQ(in.pointerPosition, (Vec2{270, 720})) << touch;
        in = Frame({});
        EXPECT_TRUE(in.pointerHeld && !in.pointerDown) << touch;
        EXPECT_EQ(in.pointerPosition, (Vec2{270, 480})) << touch;
        in = touch ? Frame({Finger(SDL_FINGERUP, 0.5f, 0.5f)}) : Frame({Mouse(SDL_MOUSEBUTTONUP, 270, 480)});
        EXPECT_TRUE(in.pointerUp) << touch;
    }
}

TEST_F(Backend, OneTouchIsThePointerAndItsMouseEchoIsIgnored) {
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. Were the echo taken as
    // a real mouse, the pointer would jump to (1, 959).
    InputState in = Frame({Finger(SDL_FINGERDOWN, 0.5f, 0.25f), Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(in.pointerDown);
    EXPECT_EQ(in.pointerPosition, (Vec2{270, 720}));
    // A second finger and the echo of the first are ignored.
    in = Frame({Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2), Finger(SDL_FINGERMOTION, 0.5f, 0.5f),
                Mouse(SDL_MOUSEMOTION, 3, 3, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(in.pointerHeld && !in.pointerDown);
    EXPECT_EQ(in.pointerPosition, (Vec2{270, 480}));
    in = Frame({Finger(SDL_FINGERUP, 0.9f, 0.9f, 2)});
    // Finger 2 never became the pointer, so lifting it must not release finger 1.
    EXPECT_TRUE(in.pointerHeld && !in.pointerUp);
    in = Frame({Finger(SDL_FINGERUP, 0.5f, 0.5f)});
    EXPECT_TRUE(in.pointerUp && !in.pointerHeld);
}

TEST_F(Backend, KeysTextAndWheel) {
    struct Case {
        SDL_Keycode key;
        Key expect;
    };
    const Case keys[] = {{SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_BACKSPACE, Key::Backspace},
                         {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space}};
    for (const Case& c : keys) {
        InputState in = Frame({KeyDown(c.key)});
        // Every flag is checked, not just the expected one. No key-up is ever pushed, so this also
        // shows that a flag lasts a single frame: Back from the second case must be off when
        // Backspace arrives.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            EXPECT_EQ(in.keyDown[k], k == static_cast<int>(c.expect)) << SDL_GetKeyName(c.key) << " key " << k;
    }
    // Auto-repeat is not a new press, so holding Escape goes back once.
    InputState repeat = Frame({KeyDown(SDLK_ESCAPE, true)});
    EXPECT_FALSE(repeat.keyDown[static_cast<int>(Key::Back)]);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Ab1c ", sizeof(text.text.text));
    // Letters are lowered, and the digit and the space are dropped.
    EXPECT_EQ(Frame({text}).typedText, "abc");

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2;
    EXPECT_FLOAT_EQ(Frame({wheel}).scrollWheel, 2);
    // A flipped wheel reports its movement with the opposite sign, so the same 2 has to come out
    // as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_FLOAT_EQ(Frame({wheel}).scrollWheel, -2);
}

// With no window manager to hold it, a window dragged below the minimum is set back to it.
TEST_F(Backend, AWindowShrunkBelowTheMinimumGrowsBackToIt) {
    SDL_Event shrink = Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    shrink.window.data1 = 100;
    shrink.window.data2 = 90;
    Frame({shrink});
    int w = 0, h = 0;
    backend->WindowedSize(w, h);
    EXPECT_GE(w, SdlBackend::Options{}.minWidth);
    EXPECT_GE(h, SdlBackend::Options{}.minHeight);
}

TEST_F(Backend, PauseResumeAndQuit) {
    InputState in = Frame({Window(SDL_WINDOWEVENT_MINIMIZED)});
    // pauseChanged marks just the frame in which the state flips, while paused holds until the
    // return. The desktop window events and the mobile background events below drive the same
    // pair.
    EXPECT_TRUE(in.pauseChanged && in.paused);
    in = Frame({});
    EXPECT_TRUE(!in.pauseChanged && in.paused);
    in = Frame({Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_TRUE(in.pauseChanged && !in.paused);
    in = Frame({Plain(SDL_APP_WILLENTERBACKGROUND)});
    EXPECT_TRUE(in.pauseChanged && in.paused);
    in = Frame({Plain(SDL_APP_DIDENTERFOREGROUND)});
    EXPECT_TRUE(in.pauseChanged && !in.paused);
    // Out and back within one frame is no change.
    in = Frame({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(in.pauseChanged);

    EXPECT_FALSE(backend->quitRequested());
    in = Frame({Plain(SDL_QUIT)});
    EXPECT_TRUE(in.quitRequested);
    EXPECT_TRUE(backend->quitRequested());
}

TEST_F(Backend, FramesArePacedAtSixtyPerSecondAtMost) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 6; ++i) {
        InputState in;
        float dt = backend->BeginFrame(in);
        // Sixty frames per second is 16.7 ms each, so 15 ms leaves a little slack. Six such frames
        // make the 90 ms that the wall clock must confirm below, so the reported times cannot
        // merely be made up.
        EXPECT_GE(dt, 0.015f);
        EXPECT_LE(dt, 0.1f);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
}

// Left alone on a picture that no longer changes, the window sleeps between frames, but never
// past a timed routine's deadline, and the key press that wakes it reaches the game.
TEST_F(Backend, AStillPictureSleepsUntilTheNextDeadlineOrInput) {
    DrawList list;
    list.commands.push_back(Quad({-540, 0, 1080, 960}, {1, 0, 0, 1}));
    InputState in;
    auto frame = [&](double nextWake) {
        backend->SetNextWake(nextWake);
        const float dt = backend->BeginFrame(in);
        backend->Draw(list);
        return dt;
    };
    // A second without input first: until then every frame comes at 60 Hz.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1300)) frame(1e30);
    EXPECT_GE(frame(1e30), 0.09f);  // nothing due: it slept most of a tenth of a second
    EXPECT_GE(frame(0.03), 0.03f);
    EXPECT_LT(frame(0.03), 0.08f) << "slept past a routine's deadline";
    SDL_Event key = KeyDown(SDLK_RETURN);
    SDL_PushEvent(&key);
    frame(1e30);
    EXPECT_TRUE(in.keyDown[static_cast<int>(Key::Enter)]) << "the key that ended the wait was lost";
}

TEST_F(Backend, ScreenshotHoldsTheLastDrawnFrame) {
    TempDir dir;
    EXPECT_FALSE(backend->SaveScreenshot(dir.File("early.png")));
    DrawList list;
    list.clearColor = {0, 0, 1, 1};
    list.commands.push_back(Quad({-540, 0, 1080, 960}, {1, 0, 0, 1}));
    backend->Draw(list);
    ASSERT_TRUE(backend->SaveScreenshot(dir.File("shot.png")));
    PixelImage img;
    std::string error;
    ASSERT_TRUE(PngFile::Read(dir.File("shot.png"), img, &error)) << error;
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);
    EXPECT_TRUE(Near(At(img, 270, 200), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(At(img, 270, 760), {0, 0, 1, 1}));

    // An unchanged frame is not painted again; the picture must survive that and the present.
    InputState in;
    backend->BeginFrame(in);
    backend->Draw(list);
    backend->BeginFrame(in);
    ASSERT_TRUE(backend->SaveScreenshot(dir.File("again.png")));
    ASSERT_TRUE(PngFile::Read(dir.File("again.png"), img, &error)) << error;
    EXPECT_TRUE(Near(At(img, 270, 200), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(At(img, 270, 760), {0, 0, 1, 1}));

    // A still screen sends nothing to the window, frame after frame.
    backend->BeginFrame(in);
    const int presented = backend->presents();
    for (int i = 0; i < 5; ++i) {
        backend->Draw(list);
        backend->BeginFrame(in);
    }
    EXPECT_EQ(backend->presents(), presented);

    // A changed frame is painted.
    list.commands[0].color = {0, 1, 0, 1};
    backend->Draw(list);
    ASSERT_TRUE(backend->SaveScreenshot(dir.File("changed.png")));
    ASSERT_TRUE(PngFile::Read(dir.File("changed.png"), img, &error)) << error;
    EXPECT_TRUE(Near(At(img, 270, 200), {0, 1, 0, 1}));
    backend->BeginFrame(in);
    EXPECT_EQ(backend->presents(), presented + 1);
}

AudioClip Tone(float seconds) {
    AudioClip clip;
    clip.name = "tone";
    // The length is in samples, not frames: seconds times the rate, times the channels. The values
    // ramp from 0 to 4950, well inside 16 bits.
    clip.samples.resize(static_cast<size_t>(seconds * AudioClip::kSampleRate) * AudioClip::kChannels);
    for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<std::int16_t>((i % 100) * 50);
    return clip;
}

TEST(SdlAudio, VoicesPlayStopAndNeverAnswerForALaterSound) {
    std::string error;
    auto device = SdlAudioDevice::Open(&error);
    ASSERT_TRUE(device) << error;
    AudioClip clip = Tone(2);
    int first = device->Play(clip, 0.5f, false);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(device->IsPlaying(first));
    device->SetVolume(first, 0.2f);
    device->Stop(first);
    EXPECT_FALSE(device->IsPlaying(first));

    int second = device->Play(clip, 1, true);  // likely on the channel the first had
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    // The first voice's number is stale by now. Stopping it must leave the second voice alone,
    // even when both used the same channel.
    device->Stop(first);
    EXPECT_TRUE(device->IsPlaying(second));
    device->Stop(second);

    EXPECT_EQ(device->Play(AudioClip{}, 1, false), -1);
    EXPECT_FALSE(device->IsPlaying(-1));
}

TEST(SdlAudio, AllVoicesBusyMeansTheNextSoundDoesNotPlay) {
    std::string error;
    auto device = SdlAudioDevice::Open(&error);
    ASSERT_TRUE(device) << error;
    AudioClip clip = Tone(1);
    std::vector<int> voices;
    for (int i = 0; i < SdlAudioDevice::kChannels; ++i) voices.push_back(device->Play(clip, 1, true));
    for (int v : voices) EXPECT_GE(v, 0);
    // With every channel taken, a new sound is refused with -1 rather than cutting off a playing
    // one; stopping any voice makes room again.
    EXPECT_EQ(device->Play(clip, 1, true), -1);
    device->Stop(voices[3]);
    EXPECT_GE(device->Play(clip, 1, true), 0);
}

}  // namespace
