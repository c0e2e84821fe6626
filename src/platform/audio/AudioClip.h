#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

// Decoded sound: 16-bit signed stereo samples at 44100 Hz, interleaved.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    std::string name;
    std::vector<std::int16_t> samples;
    float lengthSeconds() const { return samples.size() / float(kSampleRate * kChannels); }
};

}  // namespace lumora
