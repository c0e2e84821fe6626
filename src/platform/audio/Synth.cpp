#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace lumora {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// One sample of a wave. s and c are sin and cos of the phase (the harmonics follow from them);
// b6, b12 and b25 are exp(-6 t), exp(-12 t) and exp(-25 t) of the note's age t.
float WaveAt(Synth::Wave wave, double phase, float s, float c, float b6, float b12, float b25) {
    const float s2 = 2 * s * c;
    const float s3 = s * (3 - 4 * s * s);
    switch (wave) {
        case Synth::Wave::Sine:
            return s;
        case Synth::Wave::Soft:
            return 0.8f * s + 0.15f * s2 + 0.05f * s3;
        case Synth::Wave::Triangle: {
            // Folds the phase to 0..1 of a cycle: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            const float x = float(phase / kTwoPi - std::floor(phase / kTwoPi));
            return 4.f * std::fabs(x - 0.5f) - 1.f;
        }
        case Synth::Wave::Bell:
            // Partials at 2.01 and 3.98 times the pitch are not whole harmonics, so they cannot be
            // derived from s and c and need the running phase.
            return 0.6f * s + 0.25f * std::sin(float(2.01 * phase)) * b6 + 0.15f * std::sin(float(3.98 * phase)) * b12;
        case Synth::Wave::Pluck:
            return (1 - 0.5f * b25) * s + 0.35f * b25 * s2 + 0.15f * b25 * s3;
    }
    return 0;
}

}  // namespace

std::size_t Synth::Frames(float seconds) { return std::size_t(std::max(0.f, seconds) * kRate); }

Synth::Synth(float seconds, bool loop) : buffer_(Frames(seconds), 0.f), loop_(loop) {}

float Synth::NoteHz(int semitonesFromA4) { return 440.f * std::pow(2.f, semitonesFromA4 / 12.f); }

void Synth::Mix(std::int64_t index, float value) {
    const auto n = std::int64_t(buffer_.size());
    if (n == 0) return;
    // Adding n and taking the remainder again handles negative indices: with n = 100, -1 becomes
    // 99.
    if (loop_) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return;
    buffer_[std::size_t(index)] += value;
}

void Synth::Add(const Note& note) {
    if (holding_)
        held_.push_back([this, note] { MakeNote(note); });
    else
        MakeNote(note);
}

void Synth::Add(const Noise& noise) {
    if (holding_)
        held_.push_back([this, noise] { MakeNoise(noise); });
    else
        MakeNoise(noise);
}

void Synth::Echo(float delaySeconds, float feedback, float mix) {
    if (holding_)
        held_.push_back([=, this] { MakeEcho(delaySeconds, feedback, mix); });
    else
        MakeEcho(delaySeconds, feedback, mix);
}

void Synth::LowPass(float cutoffHz) {
    if (holding_)
        held_.push_back([=, this] { MakeLowPass(cutoffHz); });
    else
        MakeLowPass(cutoffHz);
}

bool Synth::MakeNext() {
    if (held_.empty()) return false;
    const std::function<void()> work = std::move(held_.front());
    held_.pop_front();
    work();
    return true;
}

void Synth::MakeNote(const Note& note) {
    const std::int64_t first = std::int64_t(std::lround(note.start * kRate));
    const float total = note.length + note.release;
    const std::int64_t count = std::int64_t(total * kRate);
    const float dt = 1.f / kRate;
    // Everything that changes smoothly moves by a constant factor or rotation per sample.
    const float glide = note.freqEnd > 0 ? std::pow(note.freqEnd / note.freq, 1.f / std::max<std::int64_t>(count, 1)) : 1.f;
    const float vibratoDepth = note.vibrato * 0.05776f;  // semitones to a frequency ratio (ln 2 / 12)
    const float vibratoStep = kTwoPi * 5.f * dt;
    const float vibCos = std::cos(vibratoStep), vibSin = std::sin(vibratoStep);
    const float decayStep = note.decay > 0 ? std::exp(-dt / note.decay) : 1.f;
    const float m6 = std::exp(-6.f * dt), m12 = std::exp(-12.f * dt), m25 = std::exp(-25.f * dt);
    float f = note.freq;
    float vs = 0, vc = 1;          // the vibrato's phasor
    float s = 0, c = 1;            // the tone's phasor
    double phase = 0;
    float decayEnv = 1, b6 = 1, b12 = 1, b25 = 1;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = i * dt;
        float env = note.attack > 0 ? std::min(1.f, t / note.attack) : 1.f;
        if (t > note.attack) {
            env *= decayEnv;
            decayEnv *= decayStep;
        }
        if (t > note.length) env *= std::max(0.f, 1.f - (t - note.length) / std::max(note.release, 1e-4f));
        Mix(first + i, note.gain * env * WaveAt(note.wave, phase, s, c, b6, b12, b25));

        const float freqNow = vibratoDepth > 0 ? f * (1 + vibratoDepth * vs) : f;
        const float d = kTwoPi * freqNow * dt;
        const float d2 = d * d;
        const float sd = d * (1 - d2 / 6 * (1 - d2 / 20)), cd = 1 - d2 / 2 * (1 - d2 / 12);
        const float ns = s * cd + c * sd;
        c = c * cd - s * sd;
        s = ns;
        phase += d;
        f *= glide;
        if (vibratoDepth > 0) {
            const float nv = vs * vibCos + vc * vibSin;
            vc = vc * vibCos - vs * vibSin;
            vs = nv;
        }
        b6 *= m6;
        b12 *= m12;
        b25 *= m25;
        if ((i & 1023) == 1023) {  // keep the phasors on the unit circle
            const float r = 1 / std::sqrt(s * s + c * c);
            s *= r;
            c *= r;
            const float rv = 1 / std::sqrt(vs * vs + vc * vc);
            vs *= rv;
            vc *= rv;
        }
    }
}

void Synth::MakeNoise(const Noise& noise) {
    const std::int64_t first = std::int64_t(std::lround(noise.start * kRate));
    const float total = noise.length;
    const std::int64_t count = std::int64_t(total * kRate);
    float low = 0, low2 = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = i / float(kRate);
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        const float white = (noiseState_ >> 8) / float(1 << 24) * 2.f - 1.f;
        const float cutoff = noise.cutoffStart + (noise.cutoffEnd - noise.cutoffStart) * (t / total);
        const float a = 1.f - std::exp(-kTwoPi * cutoff / kRate);
        low += a * (white - low);
        low2 += a * (low - low2);  // two poles: a softer hiss
        float env = noise.attack > 0 ? std::min(1.f, t / noise.attack) : 1.f;
        if (t > total - noise.release) env *= std::max(0.f, (total - t) / std::max(noise.release, 1e-4f));
        Mix(first + i, noise.gain * env * low2);
    }
}

void Synth::MakeEcho(float delaySeconds, float feedback, float mix) {
    const std::size_t n = buffer_.size();
    const std::size_t d = std::size_t(delaySeconds * kRate);
    if (n == 0 || d == 0 || d >= n) return;
    std::vector<float> wet(n, 0.f);
    // A looping buffer runs the delay line round twice so the echoes of the end reach the start.
    const std::size_t passes = loop_ ? 2 : 1;
    for (std::size_t p = 0; p < passes; ++p) {
        for (std::size_t i = 0; i < n; ++i) {
            // wet(t) = feedback * (dry(t - d) + wet(t - d)): a train of fading repeats.
            float back = 0;
            if (i >= d)
                back = buffer_[i - d] + wet[i - d];
            else if (loop_)
                back = buffer_[n - d + i] + wet[n - d + i];
            wet[i] = back * feedback;
        }
    }
    for (std::size_t i = 0; i < n; ++i) buffer_[i] += mix * wet[i];
}

void Synth::MakeLowPass(float cutoffHz) {
    const float a = 1.f - std::exp(-kTwoPi * cutoffHz / kRate);
    float y = loop_ && !buffer_.empty() ? buffer_.back() : 0.f;
    for (float& x : buffer_) {
        y += a * (x - y);
        x = y;
    }
}

float Synth::Loudness(const std::vector<float>& mono) {
    const std::size_t window = kRate / 20;
    float best = 0;
    for (std::size_t start = 0; start < mono.size(); start += window / 2) {
        const std::size_t end = std::min(mono.size(), start + window);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) sum += double(mono[i]) * mono[i];
        // Dividing by the full window makes a shorter clip measure quieter: 441 samples at full
        // scale give about 0.45.
        best = std::max(best, float(std::sqrt(sum / double(window))));
    }
    return best;
}

std::shared_ptr<AudioClip> Synth::ToClip(const std::string& name, float targetLoudness, float maxPeak) const {
    float peak = 0;
    for (float x : buffer_) peak = std::max(peak, std::fabs(x));
    const float loud = Loudness(buffer_);
    float gain = loud > 0 ? targetLoudness / loud : 0.f;
    // The peak limit beats the loudness: loud 0.1, peak 0.5 and target 0.3 ask for a gain of 3,
    // but a maxPeak of 0.85 cuts it to 1.7.
    if (peak * gain > maxPeak) gain = maxPeak / peak;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.reserve(buffer_.size() * AudioClip::kChannels);
    for (float x : buffer_) {
        const auto s = std::int16_t(std::lround(std::clamp(x * gain, -1.f, 1.f) * 32767.f));
        for (int c = 0; c < AudioClip::kChannels; ++c) clip->samples.push_back(s);
    }
    return clip;
}

// Reads the samples directly, so a clip whose samples are made later must have been waited for.
float Synth::Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    return peak / 32767.f;
}

float Synth::Loudness(const AudioClip& clip) {
    std::vector<float> mono;
    mono.reserve(clip.samples.size() / AudioClip::kChannels);
    for (std::size_t i = 0; i + AudioClip::kChannels - 1 < clip.samples.size(); i += AudioClip::kChannels)
        mono.push_back(clip.samples[i] / 32767.f);
    return Loudness(mono);
}

}  // namespace lumora
