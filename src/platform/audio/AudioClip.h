#pragma once
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace lumora {

// Decoded sound: 16-bit signed stereo samples at 44100 Hz, interleaved.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    std::string name;
    std::vector<std::int16_t> samples;
    // Set when the samples are still being made on another thread; until Wait() returns only
    // `name` may be read. An ordinary clip has none and is ready at once.
    std::shared_future<void> ready;

    void Wait() const {
        if (ready.valid()) ready.wait();
    }
    bool isReady() const {
        return !ready.valid() || ready.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    float lengthSeconds() const { return samples.size() / float(kSampleRate * kChannels); }
};

}  // namespace lumora
