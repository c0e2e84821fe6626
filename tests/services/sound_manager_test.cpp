#include <gtest/gtest.h>

#include "scenes/SoundClips.h"

#include "catalogue/SettingsKeys.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "scenes/Game.h"
#include "scenes/SoundClips.h"
#include "services/SoundManager.h"
#include "services/SoundSettings.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

class SoundTest : public scenes_kit::HeadlessTest {
protected:
    // The sound player and a scene with the settings panel's two images.
    void Boot() {
        // The sound player is created before the scene loads, so the panel finds the switches
        // already set when it starts. The two frames cover the change of scene and its start.
        Game::CreateSoundManager();
        SceneManager::Register("Menu", [](Scene& s) {
            SceneObject* panel = s.CreateRoot("Settings");
            for (const char* n : {SoundSettings::kSoundImage, SoundSettings::kMusicImage})
                panel->AddChild("Row")->AddChild(n)->AddComponent<Image>()->enabled = false;
            panel->AddComponent<SoundSettings>();
        });
        SceneManager::LoadScene("Menu");
        Frame();
        Frame();
        sound = SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
        settings = SceneManager::Find("Settings")->GetComponent<SoundSettings>();
        TakePlayed();
    }
    bool ImageOn(const char* name) {
        return SceneManager::FindByName(name)->GetComponent<Image>()->enabled;
    }
    SettingsStore& store() { return SettingsStore::Get(); }
    SoundManager* sound = nullptr;
    SoundSettings* settings = nullptr;
};

TEST_F(SoundTest, FirstRunWritesBothSwitchesOn) {
    SoundManager::musicOn() = SoundManager::soundOn() = 0;
    Boot();
    EXPECT_EQ(SoundManager::soundOn(), 1);
    EXPECT_EQ(SoundManager::musicOn(), 1);
    EXPECT_EQ(store().GetInt(SettingsKeys::SoundOn, -1), 1);
    EXPECT_EQ(store().GetInt(SettingsKeys::MusicOn, -1), 1);
    EXPECT_FALSE(ImageOn(SoundSettings::kSoundImage));
    EXPECT_FALSE(ImageOn(SoundSettings::kMusicImage));
}

TEST_F(SoundTest, StoredSwitchesAreLoadedAndMarkedOnThePanel) {
    store().SetInt(SettingsKeys::SoundOn, 0);  // "MusicOn" missing reads 0
    Boot();
    EXPECT_EQ(SoundManager::soundOn(), 0);
    EXPECT_EQ(SoundManager::musicOn(), 0);
    EXPECT_FALSE(store().HasKey(SettingsKeys::MusicOn));
    EXPECT_TRUE(ImageOn(SoundSettings::kSoundImage));
    EXPECT_TRUE(ImageOn(SoundSettings::kMusicImage));
}

TEST_F(SoundTest, EffectsOffSkipsEffectsButMusicPlays) {
    Boot();
    SoundManager::soundOn() = 0;
    sound->Play_ButtonClick();
    for (AudioSource* s : {sound->letterSelected, sound->wordSolved, sound->showPopup, sound->hidePopup})
        sound->Play_Sound(s);
    EXPECT_TRUE(TakePlayed().empty());
    sound->Play_MenuMusic();
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"menuMusic"});
    EXPECT_TRUE(sound->menuMusic->isPlaying());

    SoundManager::soundOn() = 1;
    sound->Play_Sound(sound->hint);
    sound->Play_Sound(nullptr);  // no source: passed over
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"hint"});
}

TEST_F(SoundTest, SourceWithoutClipIsSkippedByPlayAndStop) {
    Boot();
    // The clips are taken away after Boot while the sources remain. Playing and stopping must both
    // cope with that and record nothing.
    sound->menuMusic->clip = nullptr;
    sound->buttonClick->clip = nullptr;
    sound->Play_MenuMusic();
    sound->Stop_MenuMusic();
    sound->Play_ButtonClick();
    EXPECT_TRUE(TakePlayed().empty());
}

TEST_F(SoundTest, StopsDoNothingWhileMusicIsOff) {
    Boot();
    sound->Play_MenuMusic();
    sound->Play_GameplayMusic();
    SoundManager::musicOn() = 0;
    sound->Stop_MenuMusic();
    sound->Stop_GameplayMusic();
    Advance(5);
    EXPECT_TRUE(sound->menuMusic->isPlaying());
    EXPECT_TRUE(sound->gameplayMusic->isPlaying());
    EXPECT_FLOAT_EQ(sound->gameplayMusic->volume, 1.f);
    sound->Play_MenuMusic();  // and plays do nothing either
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"menuMusic", "gameplayMusic"}));
}

TEST_F(SoundTest, GameplayMusicFadesPerFrameThenStopsWithItsVolumeRestored) {
    Boot();
    sound->gameplayMusic->volume = 0.8f;
    sound->Play_GameplayMusic();
    sound->Stop_GameplayMusic();
    // Each step takes 0.005. The stop makes the first one, so 99 frames later 100 steps have
    // brought 0.8 down to 0.3. Silence comes after 160 steps, and the 65 further frames pass that
    // point. The volume is then put back for the next play.
    EXPECT_NEAR(sound->gameplayMusic->volume, 0.795f, 1e-5f);  // the first step happens at once
    for (int i = 0; i < 99; ++i) Frame();
    EXPECT_NEAR(sound->gameplayMusic->volume, 0.3f, 1e-3f);
    for (int i = 0; i < 65; ++i) Frame();
    EXPECT_FALSE(sound->gameplayMusic->isPlaying());
    EXPECT_FLOAT_EQ(sound->gameplayMusic->volume, 0.8f);
}

// A level entered right after the map stopped the gameplay music plays it again mid-fade: the
// new play must keep going, at the volume the music had before the fade.
TEST_F(SoundTest, PlayingDuringAFadeEndsTheFadeAndKeepsPlaying) {
    Boot();
    sound->gameplayMusic->volume = 0.8f;
    sound->Play_GameplayMusic();
    sound->Stop_GameplayMusic();
    // Together with the step made by the stop itself this is 101 steps, which leaves the volume
    // near 0.295, well inside the fade.
    for (int i = 0; i < 100; ++i) Frame();
    sound->Play_GameplayMusic();
    EXPECT_FLOAT_EQ(sound->gameplayMusic->volume, 0.8f);
    // 400 frames are far more than the 160 steps of a full fade. A fade still running in the
    // background would have stopped the music by then.
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_TRUE(sound->gameplayMusic->isPlaying());
    EXPECT_FLOAT_EQ(sound->gameplayMusic->volume, 0.8f);
    // A later stop fades it out as usual.
    sound->Stop_GameplayMusic();
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_FALSE(sound->gameplayMusic->isPlaying());
    EXPECT_FLOAT_EQ(sound->gameplayMusic->volume, 0.8f);
}

// The map stops the gameplay music on every start and on every sound toggle, so a second stop
// can come while a fade runs: the source must still end at the volume it had before the first.
TEST_F(SoundTest, SecondStopDuringAFadeStillRestoresTheOriginalVolume) {
    Boot();
    // Which of two overlapping fades reaches silence first depends on the frame of the second
    // stop, so try a few neighbouring frames.
    for (int framesBetween : {79, 80, 81, 82}) {
        SCOPED_TRACE(framesBetween);
        // Every pass sets the volume afresh, so a wrong value left by one pass cannot carry over
        // into the next.
        sound->gameplayMusic->volume = 0.8f;
        sound->Play_GameplayMusic();
        sound->Stop_GameplayMusic();
        for (int i = 0; i < framesBetween; ++i) Frame();
        sound->Stop_GameplayMusic();
        for (int i = 0; i < 400; ++i) Frame();
        EXPECT_FALSE(sound->gameplayMusic->isPlaying());
        EXPECT_FLOAT_EQ(sound->gameplayMusic->volume, 0.8f);
    }
}

TEST_F(SoundTest, MuteAndUnmuteReachEverySource) {
    Boot();
    sound->MuteAllSounds();
    std::vector<AudioSource*> sources;
    SceneManager::FindByName(SoundManager::kObjectName)->GetComponentsInChildren(sources);
    // The player has one source for each clip name, so matching counts mean that no source escapes
    // the checks below.
    ASSERT_EQ(sources.size(), SoundClips::Names().size());
    for (AudioSource* s : sources) EXPECT_TRUE(s->mute) << s->clip->name;
    sound->UnmuteAllSounds();
    for (AudioSource* s : sources) EXPECT_FALSE(s->mute) << s->clip->name;
}

TEST_F(SoundTest, EffectsToggleClicksOnlyWhenTurnedOnAndStoresBothKeys) {
    Boot();
    settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn(), 0);
    EXPECT_TRUE(ImageOn(SoundSettings::kSoundImage));
    EXPECT_TRUE(TakePlayed().empty());
    EXPECT_EQ(store().GetInt(SettingsKeys::SoundOn, -1), 0);
    EXPECT_EQ(store().GetInt(SettingsKeys::MusicOn, -1), 1);

    settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn(), 1);
    EXPECT_FALSE(ImageOn(SoundSettings::kSoundImage));
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"buttonClick"});
    EXPECT_EQ(store().GetInt(SettingsKeys::SoundOn, -1), 1);
}

TEST_F(SoundTest, MusicToggleStopsAtOnceAndRestartsTheMenuMusic) {
    Boot();
    sound->Play_MenuMusic();
    settings->MusicOnOff();
    EXPECT_FALSE(sound->menuMusic->isPlaying());
    EXPECT_EQ(SoundManager::musicOn(), 0);
    EXPECT_TRUE(ImageOn(SoundSettings::kMusicImage));
    EXPECT_EQ(store().GetInt(SettingsKeys::MusicOn, -1), 0);
    TakePlayed();

    settings->MusicOnOff();
    EXPECT_TRUE(sound->menuMusic->isPlaying());
    EXPECT_FALSE(ImageOn(SoundSettings::kMusicImage));
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"menuMusic"});
    EXPECT_EQ(store().GetInt(SettingsKeys::MusicOn, -1), 1);
}

TEST_F(SoundTest, InstanceFindsTheSoundPlayerWhenNotRegistered) {
    Boot();
    SoundManager::instance() = nullptr;
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(SoundManager::instance(), sound);
}

}  // namespace
