#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace lumora {

// Sound through an SDL audio device, mixed here: 44100 Hz stereo 16-bit out, 24 voices, each
// mono clip on both sides. Voice ids are never reused, so a stale id never stops or changes a
// newer sound that took its voice.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 24;
    // nullptr with a reason when no audio output can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
    ~SdlAudioDevice() override;

    // A clip given by reference may go away while it plays: its samples are copied. A shared one
    // is kept while it plays, and the mixer reads its own samples.
    int Play(const AudioClip& clip, float volume, bool loop) override;
    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    struct Mixer;  // the voices and the device's callback, in SdlAudioDevice.cpp
    explicit SdlAudioDevice(std::unique_ptr<Mixer> mixer);

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace lumora
