#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"

namespace lumora {

// Sound through SDL_mixer: 44100 Hz stereo 16-bit, 24 voices. Voice ids are never reused, so a
// stale id never stops or changes a newer sound that took its mixer channel.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 24;
    // nullptr with a reason when no audio output can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
    ~SdlAudioDevice() override;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    SdlAudioDevice() { voices_.fill(-1); }
    struct Chunk {
        std::vector<std::int16_t> samples;  // our own copy: the mixer reads it while playing
        const std::int16_t* source = nullptr;
        size_t sourceSize = 0;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(int voice) const;
    static int MixVolume(float volume);

    std::map<const AudioClip*, Chunk> chunks_;
    std::array<int, kChannels> voices_{};
    int nextVoice_ = 0;
};

}  // namespace lumora
