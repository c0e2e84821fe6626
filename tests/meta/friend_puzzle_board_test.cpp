// A friend's puzzle on the board: built from its code, its words kept as found, nothing paid,
// listed with its result, and the result a player shares.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalogue/FriendPuzzleBuilder.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/JarWordList.h"
#include "level/TargetWord.h"
#include "meta/DailyPuzzle.h"
#include "meta/FriendPuzzle.h"
#include "platform/DateTime.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

std::vector<std::string> Letters(const std::string& word) {
    std::vector<std::string> out;
    for (char c : word) out.emplace_back(1, c);
    return out;
}

class FriendBoard : public WheelPlayer {
protected:
    void SetUp() override {
        WheelPlayer::SetUp();
        Boot(CatalogueXml(1, 2, 4, [](int, int, int) { return LevelSpec{}; }));
        CreateFriends();
        std::string error;
        ASSERT_TRUE(builder_.Open(Resources::ContentDir(), error)) << error;
        made_ = builder_.FromWord("plate");
        ASSERT_TRUE(made_.ok) << made_.reason;
    }
    // The run-wide keeper of friend puzzles, as the game creates it; a second call is a new run's.
    void CreateFriends() {
        SceneObject* old = SceneManager::PersistentScene()->FindByName(FriendPuzzle::kObjectName);
        SceneManager::PersistentScene()->CreateRoot(FriendPuzzle::kObjectName)->AddComponent<FriendPuzzle>();
        if (old) old->Destroy();
    }
    GameplayManager* Open(const std::string& code) {
        std::string reason;
        EXPECT_TRUE(FriendPuzzle::instance()->Choose(code, reason)) << reason;
        GameplayManager* gm = StartLevel(0, 1, 2, true);
        EXPECT_TRUE(WaitForBoard());
        return gm;
    }
    std::string FinishedLine(GameplayManager* gm) {
        return gm->levelFinishedPopup->Find("AnimationHolder/AlreadyCompletedText")->GetComponent<Text>()->text;
    }
    FriendPuzzleBuilder builder_;
    FriendPuzzleBuilder::Result made_;
};

TEST_F(FriendBoard, PlaysTheCodesLevelKeepsItsWordsAndPaysNothing) {
    const std::vector<std::string>& targets = made_.level.targets;
    ASSERT_FALSE(made_.level.extras.empty());
    GameplayManager* gm = Open(made_.code);
    EXPECT_EQ(gm->levelSource, FriendPuzzle::instance());
    EXPECT_EQ(gm->targetWords, targets);
    std::string wheel;
    for (const std::string& l : gm->offeredLetters) wheel += l;
    EXPECT_EQ(wheel, made_.level.letters);
    EXPECT_TRUE(gm->bonusLetters.empty()) << "no coin cells on a board that pays nothing";

    const int coins = GlobalVariables::coins(), jar = GlobalVariables::bonusWordsCollected(), stars = GlobalVariables::stars();
    Swipe(Letters(targets[0]));
    Swipe(Letters(made_.level.extras[0]));
    Settle();
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), jar) << "a friend's extras fill no jar";

    // Leaving and a new run keep what was found.
    gm->HomeButtonClicked();
    Advance(1.5f);
    CreateFriends();
    gm = Open(made_.code);
    EXPECT_TRUE(Row(targets[0])->wordSolved);
    EXPECT_EQ(Finger().finishedAdditionalWords, std::vector<std::string>{made_.level.extras[0]});
    for (std::size_t i = 1; i < targets.size(); ++i) Swipe(Letters(targets[i]));
    Advance(2.0f);
    ASSERT_TRUE(gm->finish.levelComplete);
    EXPECT_EQ(GlobalVariables::coins(), coins) << "no coins for a friend's puzzle";
    EXPECT_EQ(GlobalVariables::stars(), stars);
    EXPECT_EQ(FinishedLine(gm), "Solved! Friend puzzles pay no coins.");

    const std::vector<FriendPuzzle::Record> played = FriendPuzzle::instance()->Played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].code, made_.code);
    EXPECT_TRUE(played[0].solved);
    EXPECT_EQ(played[0].total, static_cast<int>(targets.size()));
    EXPECT_EQ(played[0].targets.size(), targets.size());
}

// The jar is the whole game's, but a friend's puzzle never fills it: no gauge promising a fill,
// and the jar's pop-up says why its count does not move here.
TEST_F(FriendBoard, TheJarPromisesNoFillOnAFriendsPuzzle) {
    GameplayManager* gm = Open(made_.code);
    ASSERT_NE(gm->extraWordButton, nullptr);
    EXPECT_FALSE(gm->extraWordButton->Find("Gauge")->activeSelf());
    Swipe(Letters(made_.level.extras[0]));
    Settle();
    gm->ExtraButtonClicked();
    Advance(1.0f);
    ASSERT_TRUE(gm->extraWordsPopup->activeInHierarchy());
    EXPECT_EQ(gm->extraWordsPopup->GetComponent<JarWordList>()->countText->text, "Extra words in this puzzle fill no jar.");
}

TEST_F(FriendBoard, ShareResultCopiesHowItWentCharacterForCharacter) {
    const std::vector<std::string>& targets = made_.level.targets;
    GlobalVariables::AddCoins(200);
    GameplayManager* gm = Open(made_.code);
    // All but the first word by swipe, longest first; a hint on the last one, then its swipe.
    std::vector<std::string> order(targets.rbegin(), targets.rend() - 1);
    for (const std::string& w : order) Swipe(Letters(w));
    Settle();
    gm->ShowHint();
    Settle();
    Swipe(Letters(targets[0]));
    Advance(2.0f);
    ASSERT_TRUE(gm->finish.levelComplete);
    SceneObject* button = gm->levelFinishedPopup->Find("AnimationHolder/BtnShareResult");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());

    ASSERT_TRUE(gm->ShareResult());
    std::string expected = "Lumora friend puzzle " + made_.code + "\n" + std::to_string(targets.size()) + "/" +
                           std::to_string(targets.size()) + " words, 1 hint\n";
    for (const std::string& w : order) {
        for (std::size_t i = 0; i < w.size(); ++i) expected += "\xF0\x9F\x9F\xA9";
        expected += "\n";
    }
    for (std::size_t i = 0; i < targets[0].size(); ++i) expected += "\xF0\x9F\x9F\xA8";
    expected += "\n";
    EXPECT_EQ(backend().sharedText(), expected);
}

TEST_F(FriendBoard, ARefusedCodeOpensNothing) {
    std::string reason;
    EXPECT_FALSE(FriendPuzzle::instance()->Choose("LUM2-RTEPSRO-K", reason));
    EXPECT_NE(reason.find("newer Lumora"), std::string::npos) << reason;
    EXPECT_EQ(FriendPuzzle::TakeChosen(), nullptr);
}

// The daily puzzle's result: the date, the streak, and the same squares.
TEST_F(FriendBoard, TheDailyResultTellsTheDateAndTheStreak) {
    std::ofstream(dataDir() + "/pool.xml")
        << "<daily first=\"2027-03-01\"><puzzle><letters>t,e,a</letters><words>ate,eat,tea</words>"
           "<additional_words>eta</additional_words></puzzle></daily>";
    SceneManager::PersistentScene()->CreateRoot(DailyPuzzle::kObjectName)->AddComponent<DailyPuzzle>();
    ASSERT_TRUE(DailyPuzzle::instance()->LoadPool(dataDir() + "/pool.xml"));
    const DateTime today{2027, 3, 3, 10, 0, 0};
    DateTime::SetNowSource([today] { return today; });
    GlobalVariables::AddCoins(200);
    ASSERT_TRUE(DailyPuzzle::instance()->Choose(today));
    GameplayManager* gm = StartLevel(0, 1, 2, true);
    ASSERT_TRUE(WaitForBoard());
    EXPECT_TRUE(gm->extraWordButton->Find("Gauge")->activeSelf()) << "the daily puzzle fills the jar";
    Swipe("t", "e", "a");
    Swipe("e", "a", "t");
    Settle();
    gm->ShowHint();  // only "ate" is left to help
    Settle();
    Swipe("a", "t", "e");
    Advance(2.0f);
    ASSERT_TRUE(gm->finish.levelComplete);
    ASSERT_TRUE(gm->ShareResult());
    const std::string G = "\xF0\x9F\x9F\xA9", Y = "\xF0\x9F\x9F\xA8";
    EXPECT_EQ(backend().sharedText(),
              "Lumora daily 2027-03-03\n3/3 words, 1 hint, streak 1\n" + G + G + G + "\n" + G + G + G + "\n" + Y + Y + Y + "\n");
    DateTime::SetNowSource(nullptr);
}

}  // namespace
}  // namespace lumora::testing
