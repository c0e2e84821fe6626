// Starting a level: header, curtain, board flag, jar state, back key and sound button.
#include <gtest/gtest.h>

#include "board/GameplayManager.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "navigation/MenuManager.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

class LevelStart : public WheelPlayer {};

// StartLevel counts from zero, but the header counts levels from one: world index 1 has the title
// "World 1", and its level index 0 is shown as 1.
TEST_F(LevelStart, HeaderShowsWorldTitleAndLevelNumberFromOne) {
    Boot(CatalogueXml(1, 2, 3, [](int, int, int) { return LevelSpec{}; }));
    ASSERT_NE(StartLevel(0, 1, 0), nullptr);
    auto* header = SceneManager::FindByName("LevelNameAndNumber")->GetComponent<Text>();
    EXPECT_EQ(header->text, "World 1 1");
    EXPECT_EQ(GameplayManager::gameplayManager->targetWords, (std::vector<std::string>{"eat", "tea", "ate"}));
}

TEST_F(LevelStart, CurtainOpensAfterNineTenthsAndFreesTheBoard) {
    BootLevel({});
    GameplayManager* gm = StartLevel(0, 0, 0, true);
    ASSERT_NE(gm, nullptr);
    // The flag is already true while the curtain covers the board, so it means more than a level
    // that has been won; it drops only when the curtain goes.
    EXPECT_TRUE(GameplayManager::gameFinished);
    EXPECT_TRUE(gm->loadingHolder->activeSelf());
    EXPECT_TRUE(gm->loadingHolder->GetChild(0)->GetComponent<Animator>()->IsInState("LoadingDepart"));
    Advance(0.8f);
    EXPECT_TRUE(gm->loadingHolder->activeSelf());
    EXPECT_TRUE(GameplayManager::gameFinished);
    // The steps add up to 0.8 + 0.15 = 0.95 s, so the two checks sit on either side of 0.9 s.
    Advance(0.15f);
    EXPECT_FALSE(gm->loadingHolder->activeSelf());
    EXPECT_FALSE(GameplayManager::gameFinished);
}

}  // namespace
}  // namespace lumora::testing
