#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace lumora {

// A silent device that remembers what would have played: the default device, and the one
// tests read. A voice "plays" for its clip's length in game time, for ever when looping.
class RecordingAudioDevice : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume = 1;
        bool loop = false;
        float startedAt = 0;
        float length = 0;
        bool stopped = false;
    };

    using AudioDevice::Play;
    // Reads only the clip's name and length: its samples are never made for this device.
    int Play(const AudioClip& clip, float volume, bool loop) override;
    bool playsSamples() const override { return false; }
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    // Names of the clips started, in order.
    const std::vector<std::string>& played() const { return played_; }
    const std::vector<Voice>& voices() const { return voices_; }
    void Clear();

private:
    std::vector<std::string> played_;
    std::vector<Voice> voices_;
};

}  // namespace lumora
