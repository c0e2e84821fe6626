#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <map>

#include "platform/SceneObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/audio/Synth.h"
#include "scenes/SoundClips.h"

using namespace lumora;

namespace {

TEST(SoundClips, EveryClipIsAudibleUnclippedAndBalanced) {
    // Start values at the far ends, so the first clip replaces both. The ratio of the two is
    // checked after the loop.
    float quietest = 1, loudest = 0;
    ASSERT_EQ(SoundClips::Names().size(), 22u);
    for (const std::string& name : SoundClips::Names()) {
        auto clip = SoundClips::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->lengthSeconds(), 0.05f) << name;
        EXPECT_LT(Synth::Peak(*clip), 0.9f) << name;
        const float loud = Synth::Loudness(*clip);
        EXPECT_GT(loud, 0.05f) << name;
        quietest = std::min(quietest, loud);
        loudest = std::max(loudest, loud);
    }
    EXPECT_LT(loudest / quietest, 2.f);  // within 6 dB of each other
    EXPECT_EQ(SoundClips::Get("nothing"), nullptr);
}

TEST(SoundClips, EffectsFadeToSilenceAndTunesLoopWithoutASeam) {
    for (const std::string& name : SoundClips::Names()) {
        auto clip = SoundClips::Get(name);
        const auto& s = clip->samples;
        const size_t frames = s.size() / AudioClip::kChannels;
        // Samples of all channels lie side by side, so a frame is kChannels values long. This
        // reads the first channel and scales it from 16 bits to the range -1 to 1.
        auto at = [&](size_t frame) { return s[frame * AudioClip::kChannels] / 32767.f; };
        if (SoundClips::Loops(name)) {
            // The jump from the last frame back to the first is no larger than the tune's own steps.
            float largestStep = 0;
            for (size_t i = 1; i < frames; ++i) largestStep = std::max(largestStep, std::fabs(at(i) - at(i - 1)));
            EXPECT_LE(std::fabs(at(0) - at(frames - 1)), largestStep) << name;
            EXPECT_GE(clip->lengthSeconds(), 4.f) << name;
        } else {
            float tail = 0;
            // Covers the last hundredth of the clip and one frame more. With 44100 frames it
            // starts at 43658 and looks at 442 frames; the extra one keeps the range from being
            // empty for a clip of fewer than 100 frames.
            for (size_t i = frames - frames / 100 - 1; i < frames; ++i) tail = std::max(tail, std::fabs(at(i)));
            EXPECT_LT(tail, 0.01f) << name << " ends with a click";
            EXPECT_LE(clip->lengthSeconds(), 2.5f) << name;
        }
    }
    EXPECT_TRUE(SoundClips::Loops("menuMusic"));
    EXPECT_TRUE(SoundClips::Loops("gameplayMusic"));
}

// Every clip is first made directly and its samples copied, then all are dropped and made again by
// the worker. Equal samples show that the thread making them has no influence on the result.
TEST(SoundClips, ClipsMadeInTheBackgroundMatchAndPlayOnlyOnceMade) {
    SoundClips::Clear();
    std::map<std::string, std::vector<std::int16_t>> direct;
    for (const std::string& name : SoundClips::Names()) direct[name] = SoundClips::Get(name)->samples;
    SoundClips::Clear();

    SoundClips::StartMaking();
    auto music = SoundClips::Pending("menuMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name, "menuMusic");  // readable before the samples are made
    // With null installed, the current device is a RecordingAudioDevice, which the cast below
    // relies on.
    AudioDevice::Install(nullptr);
    auto* recorder = static_cast<RecordingAudioDevice*>(&AudioDevice::Get());
    SceneObject holder("Sound");
    auto* source = holder.AddComponent<AudioSource>();
    source->clip = music;
    source->Play();  // waits for the worker when it is not done yet
    ASSERT_EQ(recorder->voices().size(), 1u);
    // Four seconds is the least a looping tune lasts, so the voice was started with the clip's
    // real length although the clip was still pending when fetched.
    EXPECT_GE(recorder->voices()[0].length, 4.f);

    for (const std::string& name : SoundClips::Names()) {
        auto clip = SoundClips::Get(name);
        EXPECT_TRUE(clip->isReady()) << name;
        EXPECT_EQ(clip->samples, direct[name]) << name;
        EXPECT_EQ(SoundClips::Pending(name), clip) << name << " is shared, not made twice";
    }
    SoundClips::Clear();  // with the worker possibly still busy: waits, then frees
}

TEST(SoundClips, ClipsMadeInPiecesMatchThoseMadeAtOnceEvenWhenOneIsWantedHalfway) {
    SoundClips::Clear();
    std::map<std::string, std::vector<std::int16_t>> direct;
    for (const std::string& name : SoundClips::Names()) direct[name] = SoundClips::Get(name)->samples;
    SoundClips::Clear();

    // No time at all to spend: each call makes the least it can, one piece.
    const auto piece = std::chrono::steady_clock::duration::zero();
    int calls = 0;
    while (!SoundClips::Pending("menuMusic")->isReady()) {
        ASSERT_TRUE(SoundClips::MakeSome(piece));
        ASSERT_LT(++calls, 100000);
    }
    EXPECT_GT(calls, 20) << "the menu loop is made in many small pieces, not in one go";
    SoundClips::MakeSome(piece);  // the gameplay loop under way
    const auto wanted = SoundClips::Get("gameplayMusic");  // played before its making is done
    EXPECT_EQ(wanted->samples, direct["gameplayMusic"]);
    while (SoundClips::MakeSome(piece)) ASSERT_LT(++calls, 100000);

    for (const std::string& name : SoundClips::Names()) {
        const auto clip = SoundClips::Pending(name);
        EXPECT_TRUE(clip->isReady()) << name;
        EXPECT_EQ(clip->samples, direct[name]) << name;
    }
    EXPECT_FALSE(SoundClips::MakeSome(piece));
    SoundClips::Clear();
}

// A clip's length must be known before its samples exist. The first loop therefore uses Pending
// and notes the lengths as played; Get comes only in a second loop, because it makes the samples
// and would spoil the isReady check.
TEST(SoundClips, ASilentDevicePlaysThemForTheirLengthWithoutHavingThemMade) {
    SoundClips::Clear();
    AudioDevice::Install(nullptr);
    auto* recorder = static_cast<RecordingAudioDevice*>(&AudioDevice::Get());
    EXPECT_FALSE(recorder->playsSamples());
    SceneObject holder("Sound");
    auto* source = holder.AddComponent<AudioSource>();
    std::map<std::string, float> played;
    for (const std::string& name : SoundClips::Names()) {
        source->clip = SoundClips::Pending(name);
        source->Play();
        played[name] = recorder->voices().back().length;
        EXPECT_FALSE(source->clip->isReady()) << name << " was synthesised for nobody";
    }
    for (const std::string& name : SoundClips::Names()) {
        auto clip = SoundClips::Get(name);  // now made
        // The sample count spans all channels, so it is divided by rate times channels to give
        // seconds.
        const float fromSamples = clip->samples.size() / float(AudioClip::kSampleRate * AudioClip::kChannels);
        EXPECT_FLOAT_EQ(played[name], fromSamples) << name;
    }
    SoundClips::Clear();
}

// Rising zero crossings over a second: the pitch actually rendered.
int Crossings(const std::vector<float>& mono, size_t from, size_t to) {
    int n = 0;
    // Below zero before and at or above zero now: a sample of exactly zero is counted once. The
    // run -0.2, 0, 0.3 gives one crossing.
    for (size_t i = from + 1; i < to; ++i) n += mono[i - 1] < 0 && mono[i] >= 0;
    return n;
}

TEST(Synth, NotesSoundAtTheirPitchAndGlideToTheTarget) {
    Synth steady(1.2f, false);
    Synth::Note a;
    a.freq = 440;
    a.length = 1.1f;
    a.wave = Synth::Wave::Sine;
    steady.Add(a);
    // The note lasts 1.1 seconds, longer than the one second counted, so 440 Hz gives about 440
    // crossings. Two either way allow for the edges of the window.
    EXPECT_NEAR(Crossings(steady.samples(), 0, Synth::kRate), 440, 2);

    Synth glide(2.f, false);
    Synth::Note g = a;
    g.length = 1.9f;
    g.release = 0.1f;
    g.freq = 220;
    g.freqEnd = 880;
    glide.Add(g);
    const size_t tenth = Synth::kRate / 10;
    EXPECT_NEAR(Crossings(glide.samples(), 0, tenth) * 10, 220 * 1.07, 25);  // average over its first tenth
    // The note's last tenth, from 1.8 to 1.9 seconds. Counts over a tenth are multiplied by ten,
    // so one crossing more or less moves the result by 10 Hz, hence the wide tolerance.
    EXPECT_NEAR(Crossings(glide.samples(), 19 * tenth - tenth, 19 * tenth) * 10, 880 / 1.07, 60);
    EXPECT_NEAR(Synth::NoteHz(12), 880.f, 1e-3f);
}

TEST(Synth, HeldWorkMadeLaterComesOutTheSame) {
    for (const bool loop : {false, true}) {
        Synth now(0.6f, loop), later(0.6f, loop);
        later.HoldWork();
        Synth::Note note;
        note.start = 0.45f;  // its tail runs past the end: cut, or wrapped to the start
        note.length = 0.2f;
        note.freqEnd = 660;
        note.vibrato = 0.3f;
        note.decay = 0.1f;
        const Synth::Noise hiss{0.05f, 0.2f, 0.4f, 0.02f, 0.05f, 500, 4000};
        for (Synth* s : {&now, &later}) {
            s->Add(note);
            s->Add(hiss);
            s->Add(hiss);  // the noise goes on where the first left off
            s->Echo(0.1f, 0.4f, 0.5f);
            s->LowPass(2000);
        }
        EXPECT_TRUE(std::all_of(later.samples().begin(), later.samples().end(), [](float x) { return x == 0; }))
            << "held work is not made yet";
        int made = 0;
        while (later.MakeNext()) ++made;
        EXPECT_EQ(made, 5);
        EXPECT_FALSE(later.holdsWork());
        EXPECT_EQ(later.samples(), now.samples()) << (loop ? "looping" : "one-shot");
    }
}

TEST(Synth, LoudnessTargetAndPeakCapHold) {
    Synth quiet(0.5f, false);
    Synth::Note n;
    n.length = 0.4f;
    // A very quiet note on purpose: ToClip has to raise it to the loudness asked for, whatever the
    // note's gain.
    n.gain = 0.01f;
    n.wave = Synth::Wave::Sine;
    quiet.Add(n);
    auto clip = quiet.ToClip("quiet", 0.2f);
    EXPECT_NEAR(Synth::Loudness(*clip), 0.2f, 0.01f);

    // A sine's peak is 1.41 times its RMS: asking for RMS 0.8 must stop at the peak cap.
    auto capped = quiet.ToClip("capped", 0.8f, 0.85f);
    // RMS 0.8 would need a peak of about 1.13. Held at 0.85, the sine ends at an RMS near 0.6, so
    // the cap wins over the loudness target.
    EXPECT_NEAR(Synth::Peak(*capped), 0.85f, 0.01f);

    // Silence has no loudness to scale up from; it must stay silent and not turn into invalid
    // numbers.
    Synth silent(0.2f, false);
    EXPECT_EQ(Synth::Peak(*silent.ToClip("silent", 0.2f)), 0.f);
}

}  // namespace
