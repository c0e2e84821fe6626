#pragma once
#include <memory>

#include "platform/Component.h"

namespace lumora {

struct AudioClip;

// One sound of the game. Mute keeps it playing silently, as volume 0 would.
class AudioSource : public Component {
public:
    AudioSource() { engineKind |= kAudio; }
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    void Play();  // from the start; a playing source restarts
    void Stop();
    bool isPlaying() const;
    // Engine: pushes volume and mute changes to the device each frame (and starts a
    // playOnAwake source on its first frame).
    void Sync();
    ~AudioSource() override;

private:
    int voice_ = -1;
    float appliedVolume_ = -1;
    bool autoPlayed_ = false;
};

}  // namespace lumora
