#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace lumora {

// Sound through SDL_mixer: 44100 Hz stereo 16-bit, 24 voices. Voice ids are never reused, so a
// stale id never stops or changes a newer sound that took its mixer channel.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 24;
    // nullptr with a reason when no audio output can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
    ~SdlAudioDevice() override;

    // A clip given by reference may go away while it plays: its samples are copied. A shared one
    // is kept while its chunk lives, and the mixer reads its own samples.
    int Play(const AudioClip& clip, float volume, bool loop) override;
    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    struct Chunks;  // the mixer's chunks of the clips played, in SdlAudioDevice.cpp
    SdlAudioDevice();
    int PlayChunk(Mix_Chunk* chunk, float volume, bool loop);
    int ChannelOf(int voice) const;

    std::unique_ptr<Chunks> chunks_;
    std::array<int, kChannels> voices_{};
    int nextVoice_ = 0;
};

}  // namespace lumora
