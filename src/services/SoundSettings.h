#pragma once
#include "platform/Behaviour.h"

namespace lumora {

class Image;

// The settings panel's two toggles. Its images "SoundOnOff" and "MusicOnOff" mark a switch
// as off while they are enabled.
class SoundSettings : public Behaviour {
public:
    static constexpr const char* kSoundImage = "SoundOnOff";
    static constexpr const char* kMusicImage = "MusicOnOff";

    void Start() override;
    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

private:
    Image* FindImage(const char* name) const;
};

}  // namespace lumora
