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
    // While the panel is shown its marks follow the switches, which the combined sound button
    // of the scene can change behind its back.
    void Update() override;
    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

private:
    Image* FindImage(const char* name) const;
    // A switch turned on here must be heard: lifts the combined button's mute, stopping first
    // the music it left playing silently while music stays off.
    static void LiftCombinedMute();
};

}  // namespace lumora
