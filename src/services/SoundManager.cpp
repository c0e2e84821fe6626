#include "services/SoundManager.h"

#include <algorithm>

#include "catalogue/SettingsKeys.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {


SoundManager* SoundManager::Instance() {
    if (!instance()) {
        if (SceneObject* o = SceneManager::FindByName(kObjectName)) instance() = o->GetComponent<SoundManager>();
    }
    return instance();
}

void SoundManager::Awake() {
    if (!instance()) instance() = this;
}

SoundManager::~SoundManager() {
    if (instance() == this) instance() = nullptr;
}

void SoundManager::Start() {
    LoadSwitches();
    if (SystemServices* system = Services::Get().system) system->SetKeepScreenAwake(true);
    if (!gameObject->parent()) SceneManager::DontDestroyOnLoad(gameObject);
}

void SoundManager::LoadSwitches() {
    SettingsStore& store = SettingsStore::Get();
    if (!store.HasKey(SettingsKeys::SoundOn)) {
        soundOn() = 1;
        musicOn() = 1;
        SaveSwitches();
    } else {
        musicOn() = store.GetInt(SettingsKeys::MusicOn);
        soundOn() = store.GetInt(SettingsKeys::SoundOn);
    }
}

void SoundManager::SetBothSwitches(int on) {
    musicOn() = on;
    soundOn() = on;
    SaveSwitches();
}

void SoundManager::SaveSwitches() {
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::SoundOn, soundOn());
    store.SetInt(SettingsKeys::MusicOn, musicOn());
    store.Save();
}

bool SoundManager::HasClip(const AudioSource* s) { return s && s->clip; }

bool SoundManager::ToggleSound(Music screenMusic) {
    SoundManager* sound = Instance();
    const bool on = musicOn() != 1;
    SetBothSwitches(on ? 1 : 0);
    if (!sound) return on;
    if (on) {
        sound->UnmuteAllSounds();
        if (screenMusic == Music::Gameplay) {
            sound->Stop_MenuMusic();
            sound->Play_GameplayMusic();
        } else {
            sound->Stop_GameplayMusic();
            sound->Play_MenuMusic();
        }
    } else {
        sound->MuteAllSounds();
        sound->Stop_MenuMusic();
        sound->Stop_GameplayMusic();
    }
    return on;
}

void SoundManager::Play_ButtonClick() {
    if (HasClip(buttonClick) && soundOn() == 1) buttonClick->Play();
}

void SoundManager::Play_Sound(AudioSource* sound) {
    if (HasClip(sound) && soundOn() == 1) sound->Play();
}

void SoundManager::Play_MenuMusic() {
    if (HasClip(menuMusic) && musicOn() == 1) menuMusic->Play();
}

void SoundManager::Stop_MenuMusic() {
    if (HasClip(menuMusic) && musicOn() == 1) menuMusic->Stop();
}

void SoundManager::Play_GameplayMusic() {
    if (!HasClip(gameplayMusic) || musicOn() != 1) return;
    // A fade still running from the last stop would silence this new play when it ends (a level
    // entered right after returning to the map would have no music): it ends here instead.
    if (IsRunning(gameplayFade_)) {
        StopRoutine(gameplayFade_);
        gameplayMusic->volume = gameplayVolume_;
    }
    gameplayMusic->Play();
}

void SoundManager::Stop_GameplayMusic() {
    if (!HasClip(gameplayMusic) || musicOn() != 1 || IsRunning(gameplayFade_)) return;
    gameplayVolume_ = gameplayMusic->volume;
    gameplayFade_ = StartRoutine(FadeOut(gameplayMusic, kGameplayFadeStep));
}

Routine SoundManager::FadeOut(AudioSource* sound, float time) {
    const float startVolume = sound->volume;
    for (;;) {
        if (sound->volume == 0.f) {
            sound->Stop();
            sound->volume = startVolume;
            co_return;
        }
        // The clamp makes the volume land on exactly 0, which the equality test above relies on.
        // From volume 1 with a step of 0.005 this takes about 200 frames, so the length depends on
        // the frame rate.
        sound->volume = std::max(0.f, sound->volume - time);
        co_await NextFrame();
    }
}

void SoundManager::SetMuteAll(bool mute) {
    // Reaches sources on direct children, not on deeper descendants.
    for (const auto& child : gameObject->children())
        if (AudioSource* s = child->GetComponent<AudioSource>()) s->mute = mute;
}

void SoundManager::MuteAllSounds() { SetMuteAll(true); }
void SoundManager::UnmuteAllSounds() { SetMuteAll(false); }

}  // namespace lumora
