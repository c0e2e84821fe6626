#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace lumora {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float WaveAt(Synth::Wave wave, float phase, float age) {
    switch (wave) {
        case Synth::Wave::Sine:
            return std::sin(phase);
        case Synth::Wave::Soft:
            return 0.8f * std::sin(phase) + 0.15f * std::sin(2 * phase) + 0.05f * std::sin(3 * phase);
        case Synth::Wave::Triangle: {
            float x = std::fmod(phase / kTwoPi, 1.f);
            return 4.f * std::fabs(x - 0.5f) - 1.f;
        }
        case Synth::Wave::Bell:
            return 0.6f * std::sin(phase) + 0.25f * std::sin(2.01f * phase) * std::exp(-age * 6.f) +
                   0.15f * std::sin(3.98f * phase) * std::exp(-age * 12.f);
        case Synth::Wave::Pluck: {
            float bright = std::exp(-age * 25.f);
            return (1 - 0.5f * bright) * std::sin(phase) + 0.35f * bright * std::sin(2 * phase) +
                   0.15f * bright * std::sin(3 * phase);
        }
    }
    return 0;
}

}  // namespace

Synth::Synth(float seconds, bool loop) : buffer_(std::size_t(std::max(0.f, seconds) * kRate), 0.f), loop_(loop) {}

float Synth::NoteHz(int semitonesFromA4) { return 440.f * std::pow(2.f, semitonesFromA4 / 12.f); }

void Synth::Mix(std::int64_t index, float value) {
    const auto n = std::int64_t(buffer_.size());
    if (n == 0) return;
    if (loop_) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return;
    buffer_[std::size_t(index)] += value;
}

void Synth::Add(const Note& note) {
    const std::int64_t first = std::int64_t(std::lround(note.start * kRate));
    const float total = note.length + note.release;
    const std::int64_t count = std::int64_t(total * kRate);
    float phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = i / float(kRate);
        float env = note.attack > 0 ? std::min(1.f, t / note.attack) : 1.f;
        if (note.decay > 0 && t > note.attack) env *= std::exp(-(t - note.attack) / note.decay);
        if (t > note.length) env *= std::max(0.f, 1.f - (t - note.length) / std::max(note.release, 1e-4f));
        float f = note.freq;
        if (note.freqEnd > 0) f = note.freq * std::pow(note.freqEnd / note.freq, std::min(1.f, t / total));
        if (note.vibrato > 0) f *= std::pow(2.f, note.vibrato * std::sin(kTwoPi * 5.f * t) / 12.f);
        phase += kTwoPi * f / kRate;
        if (phase > kTwoPi * 64) phase = std::fmod(phase, kTwoPi);
        Mix(first + i, note.gain * env * WaveAt(note.wave, phase, t));
    }
}

void Synth::Add(const Noise& noise) {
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

void Synth::Echo(float delaySeconds, float feedback, float mix) {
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

void Synth::LowPass(float cutoffHz) {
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
        best = std::max(best, float(std::sqrt(sum / double(window))));
    }
    return best;
}

std::shared_ptr<AudioClip> Synth::ToClip(const std::string& name, float targetLoudness, float maxPeak) const {
    float peak = 0;
    for (float x : buffer_) peak = std::max(peak, std::fabs(x));
    const float loud = Loudness(buffer_);
    float gain = loud > 0 ? targetLoudness / loud : 0.f;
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
