#pragma once
#include "catalogue/GameSession.h"
#include "platform/Behaviour.h"

namespace lumora {

class AudioSource;

// The game's one sound player: a persistent object whose children carry one audio source per
// sound. Two switches (music, effects), 1 on and 0 off, gate every play and stop request.
class SoundManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "SoundManager";
    static constexpr float kGameplayFadeStep = 0.005f;

    static int& musicOn() { return GameSession::Current().musicOn; }
    static int& soundOn() { return GameSession::Current().soundOn; }
    static SoundManager*& instance() { return GameSession::Current().soundManager; }

    AudioSource* buttonClick = nullptr;
    AudioSource* menuMusic = nullptr;
    AudioSource* gameplayMusic = nullptr;
    AudioSource* showPopup = nullptr;
    AudioSource* hidePopup = nullptr;
    AudioSource* shopItemBought = nullptr;
    AudioSource* loadingArrive = nullptr;
    AudioSource* loadingDepart = nullptr;
    AudioSource* letterSelected = nullptr;
    AudioSource* wordSolved = nullptr;
    AudioSource* wrongWord = nullptr;
    AudioSource* bonuscoin = nullptr;
    AudioSource* hint = nullptr;
    AudioSource* shuffle = nullptr;
    AudioSource* claimExtraCoins = nullptr;
    AudioSource* levelFinished = nullptr;
    AudioSource* alreadyFound = nullptr;  // a target word found before
    AudioSource* extraAgain = nullptr;    // an extra word the jar holds already
    AudioSource* bonusWord = nullptr;     // a new extra word landing in the jar
    AudioSource* coinLanded = nullptr;    // a coin of the level's reward reaching the header
    AudioSource* worldFinished = nullptr;
    AudioSource* achievement = nullptr;

    // The sound player; found among the loaded objects when not registered yet.
    static SoundManager* Instance();

    void Awake() override;
    // Loads the switches, keeps the screen awake and keeps the object across scene loads.
    void Start() override;
    ~SoundManager() override;

    // The switches from the store; a first run writes both as 1 and saves.
    static void LoadSwitches();
    // Writes both switches to the store and saves it.
    static void SaveSwitches();
    // The combined sound button: music and effects together, stored and saved.
    static void SetBothSwitches(int on);
    // The sound button of the map and of the level: both switches flip together; off mutes and
    // stops the music, on unmutes and starts the music of the screen it was pressed on. True
    // when sound is now on.
    enum class Music { Menu, Gameplay };
    static bool ToggleSound(Music screenMusic);

    void Play_ButtonClick();
    void Play_Sound(AudioSource* sound);
    void Play_MenuMusic();
    void Stop_MenuMusic();
    void Play_GameplayMusic();
    void Stop_GameplayMusic();
    // Moves the volume to 0 by at most `time` per frame, then stops the source and restores
    // its volume.
    Routine FadeOut(AudioSource* sound, float time);
    void MuteAllSounds();
    void UnmuteAllSounds();

private:
    static bool HasClip(const AudioSource* s);
    void SetMuteAll(bool mute);
    // The running fade of the gameplay music: a second stop leaves it to finish, since a fade
    // started mid-fade would restore the lowered volume for good.
    RoutineHandle gameplayFade_{};
    float gameplayVolume_ = 1.f;  // its volume before that fade
};

}  // namespace lumora
