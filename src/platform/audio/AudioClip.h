#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace lumora {

// Decoded sound: 16-bit signed mono samples at 44100 Hz; a device plays them on both sides.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 1;
    std::string name;
    std::vector<std::int16_t> samples;
    // The length in frames when it is known before the samples are made (0: the samples say).
    std::size_t frames = 0;
    // Set when the samples are made later, on another thread or on first need; until Wait()
    // returns only `name` and `frames` may be read. An ordinary clip has none and is ready at once.
    std::shared_future<void> ready;

    void Wait() const {
        if (ready.valid()) ready.wait();
    }
    bool isReady() const {
        return !ready.valid() || ready.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Needs no samples when `frames` is set, so a silent device never has them made.
    float lengthSeconds() const {
        return (frames ? frames : samples.size() / kChannels) / float(kSampleRate);
    }
};

}  // namespace lumora
