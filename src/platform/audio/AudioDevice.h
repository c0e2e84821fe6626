#pragma once
#include <memory>

namespace lumora {

struct AudioClip;

// The sound output behind every AudioSource. The SDL backend mixes the samples itself; the
// headless one only records what would play. Play waits for a clip's samples only when it needs
// them (AudioClip::Wait).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts the clip on a voice; returns a voice id (>= 0) or -1 when it cannot play.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    // The same for a shared clip: a device may then keep the clip instead of copying its samples.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
        return Play(*clip, volume, loop);
    }
    // False for a device that never reads samples: nobody needs to make them ahead.
    virtual bool playsSamples() const { return true; }
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;

    static void Install(std::unique_ptr<AudioDevice> device);  // nullptr: silent recorder
    static AudioDevice& Get();
};

}  // namespace lumora
