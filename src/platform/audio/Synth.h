#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumora {

struct AudioClip;

// A small additive synthesiser: notes with soft envelopes, noise sweeps and an echo, mixed into
// a mono buffer and turned into a clip at a chosen loudness. A looping buffer wraps every tail
// (notes and echoes) round to its start, so the clip loops without a seam.
class Synth {
public:
    static constexpr int kRate = 44100;

    enum class Wave {
        Sine,
        Soft,      // sine with a little second and third harmonic: warm, round
        Triangle,
        Bell,      // slightly inharmonic partials whose upper ones die faster
        Pluck,     // bright attack fading to a sine
    };

    struct Note {
        float start = 0;        // seconds
        float length = 0.2f;    // seconds until the release begins
        float freq = 440;       // Hz
        float freqEnd = 0;      // glide target (0: no glide)
        float gain = 0.5f;
        Wave wave = Wave::Soft;
        float attack = 0.005f;  // seconds
        float decay = 0;        // exponential decay time constant after the attack (0: sustain)
        float release = 0.03f;  // linear fade after `length`
        float vibrato = 0;      // depth in semitones, at 5 Hz
    };

    struct Noise {
        float start = 0;
        float length = 0.3f;
        float gain = 0.3f;
        float attack = 0.05f;
        float release = 0.1f;
        float cutoffStart = 800;  // one-pole low-pass cutoff, swept over the length (Hz)
        float cutoffEnd = 3000;
    };

    Synth(float seconds, bool loop);
    // Held work points back at its synthesiser.
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
    // The buffer's length in frames for `seconds`, known without making it.
    static std::size_t Frames(float seconds);

    void Add(const Note& note);
    void Add(const Noise& noise);
    // Feedback echo over the whole buffer (wrapped when looping).
    void Echo(float delaySeconds, float feedback, float mix);
    // One-pole low-pass over the whole buffer.
    void LowPass(float cutoffHz);

    // From now on each Add, Echo and LowPass is held instead of made at once, so that a clip's
    // making can be spread over several frames; MakeNext() makes the oldest held one. The
    // samples come out the same as when made at once.
    void HoldWork() { holding_ = true; }
    bool MakeNext();  // false when nothing was held
    bool holdsWork() const { return !held_.empty(); }

    const std::vector<float>& samples() const { return buffer_; }
    float seconds() const { return buffer_.size() / float(kRate); }

    // The clip (16-bit mono) scaled so its loudest 50 ms window has the given RMS, but never
    // with a peak above `maxPeak` of full scale.
    std::shared_ptr<AudioClip> ToClip(const std::string& name, float targetLoudness, float maxPeak = 0.85f) const;

    // Measures on finished clips, as fractions of full scale.
    static float Peak(const AudioClip& clip);
    static float Loudness(const AudioClip& clip);  // RMS of the loudest 50 ms window
    static float Loudness(const std::vector<float>& mono);

    static float NoteHz(int semitonesFromA4);

private:
    void Mix(std::int64_t index, float value);
    void MakeNote(const Note& note);
    void MakeNoise(const Noise& noise);
    void MakeEcho(float delaySeconds, float feedback, float mix);
    void MakeLowPass(float cutoffHz);
    bool holding_ = false;
    std::deque<std::function<void()>> held_;
    std::vector<float> buffer_;
    bool loop_;
    std::uint32_t noiseState_ = 0x9e3779b9u;
};

}  // namespace lumora
