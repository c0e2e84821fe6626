// A fresh engine context is a fresh game: nothing of a played level carries over to the next one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "level/GameplayManager.h"
#include "level/Main.h"
#include "services/SoundManager.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

const LevelSpec kLevel{.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"};

using SessionView = std::vector<std::pair<std::string, long long>>;

// Every run-wide value the game keeps, by name.
SessionView View() {
    return {
        {"stars", GlobalVariables::stars()},
        {"coins", GlobalVariables::coins()},
        {"hintCost", GlobalVariables::hintCost()},
        {"playLoadingDepartAtTheBegining", GlobalVariables::playLoadingDepartAtTheBegining()},
        {"backFromGameplay", GlobalVariables::backFromGameplay()},
        {"playLastLevel", GlobalVariables::playLastLevel()},
        {"bonusWordsRequired", GlobalVariables::bonusWordsRequired()},
        {"bonusWordsCollected", GlobalVariables::bonusWordsCollected()},
        {"bonusCoinsAmount", GlobalVariables::bonusCoinsAmount()},
        {"selectedPack", LevelsParser::selectedPack()},
        {"selectedWorld", LevelsParser::selectedWorld()},
        {"selectedLevel", LevelsParser::selectedLevel()},
        {"gameFinished", GameplayManager::gameFinished()},
        {"isBonus", GameplayManager::isBonus()},
        {"gameplayManager", GameplayManager::gameplayManager() != nullptr},
        {"main", Main::instance() != nullptr},
        {"musicOn", SoundManager::musicOn()},
        {"soundOn", SoundManager::soundOn()},
    };
}

class FreshContext : public WheelPlayer {};

TEST_F(FreshContext, ASecondContextAfterAPlayedLevelStartsAsANewInstall) {
    const SessionView bare = View();
    BootLevel(kLevel);
    const SessionView installed = View();

    ASSERT_NE(StartLevel(0, 0, 0, true), nullptr);
    ASSERT_TRUE(WaitForBoard());
    Swipe("e", "t", "a");  // an extra word for the jar
    Swipe("t", "e", "a");
    Swipe("e", "a", "t");
    Swipe("a", "t", "e");
    Advance(2);
    SoundManager::SetBothSwitches(0);
    const SessionView played = View();
    ASSERT_NE(played, installed) << "the level left no trace, so this test shows nothing";

    TearDown();
    SetUp();  // a new context and an empty data folder
    EXPECT_EQ(View(), bare);
    BootLevel(kLevel);
    EXPECT_EQ(View(), installed);
}

}  // namespace
}  // namespace lumora::testing
