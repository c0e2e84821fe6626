// The settings pop-up of the menu and of the pause: each switch is stored, says On or Off, and
// takes effect at once; the level's copy opens over the pause and the back key closes it first.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "level/TargetWord.h"
#include "platform/Engine.h"
#include "platform/InputInjector.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"
#include "scenes/SettingsPopUp.h"
#include "services/PlayerPreferences.h"
#include "services/SoundManager.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

const std::string kMenuPanel = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/";

class SettingsTest : public scenes_kit::HeadlessTest {
protected:
    bool Shown(const std::string& path) {
        SceneObject* o = SceneManager::Find(path);
        return o && o->activeInHierarchy();
    }
    void Boot(bool level) {
        GameOptions options;
        if (level) options.pack = options.world = options.level = 0;
        else options.startScene = "MainScene";
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Frame();
        Frame();
        Advance(level ? 1.5f : 0.5f);
    }
    std::string State(const std::string& panel, const std::string& row) {
        SceneObject* o = SceneManager::Find(panel + "ContentHolder/" + row + "/State");
        return o ? o->GetComponent<Text>()->text : "(no row)";
    }
    void Key(lumora::Key key) {
        InputInjector::Frame f;
        f.key = key;
        InputInjector::Push(f);
        Frame();
    }
    int LiveParticles() {
        int n = 0;
        for (const auto& root : SceneManager::GetActiveScene()->roots()) {
            std::vector<ParticleSystem*> all;
            root->GetComponentsInChildren<ParticleSystem>(all, true);
            for (ParticleSystem* p : all) n += int(p->particles().size());
        }
        return n;
    }
};

TEST_F(SettingsTest, EachSwitchIsStoredShownAndAppliedAtOnce) {
    Boot(false);
    Press("Canvas/MainMenu/BtnSettings");
    Advance(0.5f);
    ASSERT_TRUE(Shown("Canvas/PopUps/PopUpSettings"));
    EXPECT_FALSE(Shown(kMenuPanel + "ContentHolder/VibrationRow")) << "no vibration on this machine";
    struct Row {
        const char* row;
        const char* key;
    };
    for (const Row& r : {Row{"MotionRow", SettingsKeys::ReducedMotion}, Row{"ContrastRow", SettingsKeys::HighContrast},
                         Row{"TextRow", SettingsKeys::LargerText}}) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(State(kMenuPanel, r.row), "Off");
        Press(kMenuPanel + "ContentHolder/" + r.row + "/Button");
        Frame();
        EXPECT_EQ(SettingsStore::Get().GetInt(r.key), 1);
        EXPECT_EQ(State(kMenuPanel, r.row), "On");
        SceneObject* mark = SceneManager::Find(kMenuPanel + "ContentHolder/" + r.row + "/Button/Face/" + r.row + "Off");
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(mark->GetComponent<Image>()->enabled);
    }
    EXPECT_TRUE(Engine::reducedMotion());
    EXPECT_FLOAT_EQ(Text::scale(), PlayerPreferences::kLargerTextScale);

    // Less motion: the breathing PLAY button rests and the menu's sparkles are gone.
    Press(kMenuPanel + "ButtonsHolder/BtnDone");
    Advance(2);
    EXPECT_FLOAT_EQ(SceneManager::Find("Canvas/MainMenu/ButtonPlay")->localScale.x, 1);
    EXPECT_EQ(LiveParticles(), 0);

    // Off again: stored as 0 and undone.
    Press("Canvas/MainMenu/BtnSettings");
    Advance(0.5f);
    Press(kMenuPanel + "ContentHolder/MotionRow/Button");
    Press(kMenuPanel + "ContentHolder/TextRow/Button");
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::ReducedMotion), 0);
    EXPECT_FALSE(Engine::reducedMotion());
    EXPECT_FLOAT_EQ(Text::scale(), 1);
    EXPECT_EQ(State(kMenuPanel, "MotionRow"), "Off");
}

TEST_F(SettingsTest, StoredSettingsHoldFromTheStart) {
    SettingsStore::Get().SetInt(SettingsKeys::ReducedMotion, 1);
    SettingsStore::Get().SetInt(SettingsKeys::LargerText, 1);
    SettingsStore::Get().SetInt(SettingsKeys::HighContrast, 1);
    Boot(true);
    EXPECT_TRUE(Engine::reducedMotion());
    EXPECT_FLOAT_EQ(Text::scale(), PlayerPreferences::kLargerTextScale);
    GameplayManager* gm = GameplayManager::gameplayManager();
    ASSERT_NE(gm, nullptr);
    // Every cell and wheel letter carries its marks; a fresh board has none showing.
    SceneObject* letter = gm->offeredLettersHolder->GetChild(0)->Find("AnimationHolder/LetterHolder");
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->Find("ContrastMarks")->activeSelf());
    EXPECT_FALSE(letter->Find("ContrastMarks/PickedRing")->activeSelf());
}

// High contrast tells cells and letters apart by shape: a tick on found cells, a ring round a
// picked letter; switching it off in the pause's settings hides the marks at once.
TEST_F(SettingsTest, HighContrastMarksFoundCellsAndPickedLettersAndFollowsThePauseSettings) {
    SettingsStore::Get().SetInt(SettingsKeys::HighContrast, 1);
    Boot(true);
    GameplayManager* gm = GameplayManager::gameplayManager();
    ASSERT_NE(gm, nullptr);
    const std::string word = gm->targetWords.at(0);
    backend->Type(word.substr(0, 1));
    Frame();
    OfferedLetter* picked = nullptr;
    for (int i = 0; i < gm->offeredLettersHolder->childCount(); ++i) {
        auto* l = gm->offeredLettersHolder->GetChild(i)->Find("AnimationHolder/LetterHolder")->GetComponent<OfferedLetter>();
        if (l->picked()) picked = l;
    }
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(picked->pickedMark->activeInHierarchy());
    backend->Type(word.substr(1));
    Frame();
    Key(Key::Enter);
    Advance(1.5f);
    EXPECT_FALSE(picked->pickedMark->activeSelf());
    TargetWord* row = nullptr;
    for (SceneObject* holder : {gm->targetWordsHolder, gm->targetWordsHolder1, gm->targetWordsHolder2})
        for (int i = 0; holder && i < holder->childCount(); ++i)
            if (auto* t = holder->GetChild(i)->GetComponent<TargetWord>(); t && t->word == word) row = t;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->wordSolved);
    SceneObject* cell = row->gameObject->GetChild(0)->Find("AnimationHolder");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Find("ContrastMarks/Found")->activeInHierarchy());
    EXPECT_FALSE(cell->Find("ContrastMarks/Hinted")->activeSelf());

    // From the pause: the settings open over it; turning contrast off hides the marks now.
    Press("Canvas/BtnPause");
    Advance(0.6f);
    const std::string pause = "Canvas/PopUps/PausePopup/AnimationHolder/Body/";
    Press(pause + "ContentHolder/BtnSettings");
    Advance(0.5f);
    ASSERT_TRUE(Shown("Canvas/PopUps/PopUpSettings"));
    EXPECT_TRUE(Shown("Canvas/PopUps/PausePopup"));
    Press(kMenuPanel + "ContentHolder/ContrastRow/Button");
    EXPECT_FALSE(cell->Find("ContrastMarks/Found")->activeInHierarchy());

    // The back key: the settings first, then the pause.
    Key(Key::Back);
    EXPECT_FALSE(Shown("Canvas/PopUps/PopUpSettings"));
    EXPECT_TRUE(Shown("Canvas/PopUps/PausePopup"));
    Key(Key::Back);
    Advance(1.3f);
    EXPECT_FALSE(Shown("Canvas/PopUps/PausePopup"));
    EXPECT_FALSE(GameplayManager::gameFinished());
}

// In the level the music switch stops and restarts the gameplay music, never the menu's, and
// the header's sound button shows the switch as the settings left it.
TEST_F(SettingsTest, TheLevelsMusicSwitchDrivesTheGameplayMusicAndTheHeadersMark) {
    Boot(true);
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->gameplayMusic->isPlaying());
    Press("Canvas/BtnPause");
    Advance(0.6f);
    Press("Canvas/PopUps/PausePopup/AnimationHolder/Body/ContentHolder/BtnSettings");
    Advance(0.5f);
    Press(kMenuPanel + "ContentHolder/MusicRow/Button");
    Advance(4);  // the fade
    EXPECT_EQ(SoundManager::musicOn(), 0);
    EXPECT_FALSE(sound->gameplayMusic->isPlaying());
    EXPECT_EQ(State(kMenuPanel, "MusicRow"), "Off");
    const std::string mark = "Canvas/BtnSound/Face/SoundOff";
    EXPECT_TRUE(Shown(mark));
    Press(kMenuPanel + "ContentHolder/MusicRow/Button");
    Frame();
    EXPECT_EQ(SoundManager::musicOn(), 1);
    EXPECT_TRUE(sound->gameplayMusic->isPlaying());
    EXPECT_FALSE(sound->menuMusic->isPlaying());
    EXPECT_FALSE(Shown(mark));

    // The header's own button still works the same switch.
    Key(Key::Back);
    Key(Key::Back);
    Advance(1.3f);
    ASSERT_FALSE(Shown("Canvas/PopUps/PausePopup"));
    Press("Canvas/BtnSound");
    Frame();
    EXPECT_EQ(SoundManager::musicOn(), 0);
    EXPECT_TRUE(Shown(mark));
}

// Rows other parts of the game add: a status line and a button that does its work.
TEST_F(SettingsTest, AddedRowsShowTheirStatusAndButton) {
    int pressed = 0;
    SettingsPopUp::AddRow({.name = "RowStorage", .label = "Storage", .button = "", .status = [] { return std::string("Kept for good"); }, .onPress = nullptr});
    SettingsPopUp::AddRow({.name = "RowExport", .label = "Export progress", .button = "Export", .status = nullptr, .onPress = [&pressed] { ++pressed; }});
    Boot(false);
    Press("Canvas/MainMenu/BtnSettings");
    Advance(0.5f);
    EXPECT_EQ(State(kMenuPanel, "RowStorage"), "Kept for good");
    EXPECT_EQ(SceneManager::Find(kMenuPanel + "ContentHolder/RowStorage/Button"), nullptr);
    Press(kMenuPanel + "ContentHolder/RowExport/Button");
    EXPECT_EQ(pressed, 1);
}

}  // namespace
