#include "services/SoundSettings.h"

#include "catalogue/SettingsKeys.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "services/SoundManager.h"

namespace lumora {

void SoundSettings::Start() { InitialiseSoundSettings(); }

void SoundSettings::Update() {
    if (Image* img = FindImage(kSoundImage)) img->enabled = SoundManager::soundOn() == 0;
    if (Image* img = FindImage(kMusicImage)) img->enabled = SoundManager::musicOn() == 0;
}

void SoundSettings::LiftCombinedMute() {
    SoundManager* s = SoundManager::Instance();
    if (!s) return;
    bool muted = false;
    for (const auto& child : s->gameObject->children())
        if (AudioSource* source = child->GetComponent<AudioSource>(); source && source->mute) muted = true;
    if (!muted) return;
    if (SoundManager::musicOn() != 1) {
        for (AudioSource* music : {s->menuMusic, s->gameplayMusic})
            if (music) music->Stop();
    }
    s->UnmuteAllSounds();
}

Image* SoundSettings::FindImage(const char* name) const {
    SceneObject* o = gameObject->FindDeep(name);
    return o ? o->GetComponent<Image>() : nullptr;
}

void SoundSettings::InitialiseSoundSettings() {
    SettingsStore& store = SettingsStore::Get();
    if (store.HasKey(SettingsKeys::SoundOn)) {
        SoundManager::musicOn() = store.GetInt(SettingsKeys::MusicOn);
        SoundManager::soundOn() = store.GetInt(SettingsKeys::SoundOn);
    }
    if (Image* img = FindImage(kSoundImage); img && SoundManager::soundOn() == 0) img->enabled = true;
    if (Image* img = FindImage(kMusicImage); img && SoundManager::musicOn() == 0) img->enabled = true;
}

void SoundSettings::SoundOnOff() {
    Image* img = FindImage(kSoundImage);
    if (SoundManager::soundOn() == 1) {
        SoundManager::soundOn() = 0;
        if (img) img->enabled = true;
    } else {
        SoundManager::soundOn() = 1;
        LiftCombinedMute();
        if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
        if (img) img->enabled = false;
    }
    SoundManager::SaveSwitches();
}

void SoundSettings::MusicOnOff() {
    Image* img = FindImage(kMusicImage);
    SoundManager* s = SoundManager::Instance();
    if (SoundManager::musicOn() == 1) {
        if (s) s->Stop_MenuMusic();
        SoundManager::musicOn() = 0;
        if (img) img->enabled = true;
    } else {
        SoundManager::musicOn() = 1;
        LiftCombinedMute();
        if (s) s->Play_MenuMusic();
        if (img) img->enabled = false;
    }
    SoundManager::SaveSwitches();
}

}  // namespace lumora
