#include <gtest/gtest.h>

#include <tuple>

#include "catalogue/GameSession.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/ProgressListener.h"
#include "meta/LevelSelectManager.h"
#include "platform/BuildScope.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/Services.h"
#include "meta/AchievementToast.h"
#include "meta/Achievements_LeaderBoard.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/Game.h"
#include "services/ServiceFakes.h"
#include "support/LevelsParserTestAccess.h"
#include "support/Harness.h"

using namespace lumora;
using services_fakes::FakeGameService;

namespace {

// What a finish that moved the unlock on tells the session's progress listener.
void TellProgress() {
    ProgressListener* listener = GameSession::Current().progressListener;
    ASSERT_NE(listener, nullptr) << "the controller listens to progress";
    listener->ProgressUnlocked();
}

// Both texts are compared for equality, so they must match the controller's messages down to the
// spaces.
const char* kRepeated = "GPGS =========== Ignoring repeated call to Authenticate().";
const char* kFailed = "GPGS ++++   Failed to sign in with Google Play Games.";
// Keys of the product settings. The fixture gives each one the id "id_" plus its name, which is
// what the reports are checked against.
const char* kNames[] = {"achievement_great_start", "achievement_well_done",   "achievement_awesome_indeed",
                        "achievement_wow",         "achievement_superb",      "achievement_word_master",
                        "achievement_word_pro",    "achievement_legend"};

// Looks for the whole text at warning level; the same words logged at another level do not count.
bool Warned(const std::string& text) {
    for (const Log::Entry& e : Log::Captured())
        if (e.level == Log::Level::Warning && e.text == text) return true;
    return false;
}

// Counts at whatever level, so a result of 0 rules the message out altogether.
int CountLogged(const std::string& text) {
    int n = 0;
    for (const Log::Entry& e : Log::Captured()) n += e.text == text;
    return n;
}

class AchievementsTest : public lumora::testing::Harness {
protected:
    // The base set-up comes first, then the ids and the service, and only then a scene. The fake
    // belongs to the fixture, and Services just points to it.
    void SetUp() override {
        Harness::SetUp();
        for (const char* name : kNames) ProductSettings::Set(name, std::string("id_") + name);
        Services::Get().gameService = &service;
        // Two plain scenes, so that a test can leave one for the other and see what survives.
        SceneManager::Register("A", [](Scene& s) { s.CreateRoot("Stage"); });
        SceneManager::Register("B", [](Scene& s) { s.CreateRoot("Stage"); });
        SceneManager::LoadScene("A");
        Frames(1);
    }

    // A controller on its own object in the active scene, as a scene would hold it.
    Achievements_LeaderBoard* CreateController(const std::string& name = "Achievements") {
        // No BuildScope is open here, so the controller's set-up runs inside AddComponent and its
        // first service calls are recorded by the time this returns.
        return SceneManager::GetActiveScene()->CreateRoot(name)->AddComponent<Achievements_LeaderBoard>();
    }

    // A catalogue whose last unlocked level the tests set by hand.
    LevelsParser* CreateCatalogue() {
        // Placed in the persistent scene so that loading another scene does not take the catalogue
        // away.
        SceneObject* root = SceneManager::PersistentScene()->CreateRoot("LevelsParser");
        // Holds back the parser's own set-up until the scope ends, by which time the text has been
        // loaded.
        BuildScope scope;
        auto* parser = root->AddComponent<LevelsParser>();
        // One pack with one world and one level is enough, since the tests overwrite the unlocked
        // numbers themselves. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(parser->LoadFromText(
            "<xml><category name=\"P\"><world title=\"W\" maxletters=\"3\"><level bonus=\"no\"><letters>a,b</letters>"
            "<words>ab</words><additional_words></additional_words><solved_words></solved_words></level></world>"
            "</category></xml>",
            "fixture.xml"));
        return parser;
    }

    Achievements_LeaderBoard* SignedInController() {
        Achievements_LeaderBoard* c = CreateController();
        // Creation has left a sign-in waiting, and this completes it. The answer would have
        // nothing to complete if it came first.
        service.AnswerSignIn(true);
        return c;
    }

    FakeGameService service;
};

TEST_F(AchievementsTest, SetUpConfiguresTheServiceSignsInOnceAndSurvivesSceneChanges) {
    Achievements_LeaderBoard* c = CreateController();
    EXPECT_EQ(Achievements_LeaderBoard::instance(), c);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"debug:on", "initialize", "activate", "authenticate"}));
    EXPECT_TRUE(c->Authenticating());

    service.AnswerSignIn(true);
    EXPECT_FALSE(c->Authenticating());
    EXPECT_TRUE(Log::Contains("GPGS =======  Login successful!"));
    EXPECT_EQ(service.Count("achievements"), 0) << "signing in at start opens nothing";

    SceneManager::LoadScene("B");
    Frames(2);
    EXPECT_EQ(Achievements_LeaderBoard::instance(), c);
    EXPECT_EQ(c->gameObject->scene(), SceneManager::PersistentScene());
}

TEST_F(AchievementsTest, DebugLoggingFollowsTheField) {
    SceneObject* root = SceneManager::GetActiveScene()->CreateRoot("Achievements");
    {
        BuildScope scope;  // the field is set before the set-up runs, as a scene builder would
        root->AddComponent<Achievements_LeaderBoard>()->gpgsDebugLogEnabled = false;
    }
    // Calling front() on an empty vector is undefined, so the test must end here if nothing was
    // recorded.
    ASSERT_FALSE(service.calls.empty());
    EXPECT_EQ(service.calls.front(), "debug:off");
}

TEST_F(AchievementsTest, SecondControllerRemovesItselfAndStartsNoSignIn) {
    Achievements_LeaderBoard* first = CreateController("First");
    Achievements_LeaderBoard* second = CreateController("Second");
    EXPECT_EQ(Achievements_LeaderBoard::instance(), first);
    EXPECT_FALSE(second->inCharge());
    EXPECT_TRUE(second->gameObject->destroyed());
    EXPECT_EQ(service.Count("authenticate"), 1);
    EXPECT_EQ(service.Count("initialize"), 1);
    Frames(1);
    EXPECT_EQ(SceneManager::FindByName("Second"), nullptr);
    EXPECT_EQ(Achievements_LeaderBoard::instance(), first);
}

TEST_F(AchievementsTest, RepeatedAuthenticateIsIgnoredWhileWaitingAndWhenSignedIn) {
    Achievements_LeaderBoard* c = CreateController();
    c->Authenticate(0);
    EXPECT_TRUE(Warned(kRepeated));
    EXPECT_EQ(service.Count("authenticate"), 1);

    service.AnswerSignIn(true);
    // Drops the warning from the waiting phase, so the next check can only be met by the call made
    // while signed in.
    Log::ClearCaptured();
    c->Authenticate(1);
    EXPECT_TRUE(Warned(kRepeated));
    EXPECT_EQ(service.Count("authenticate"), 1);
    EXPECT_EQ(service.Count("achievements"), 0);
}

TEST_F(AchievementsTest, FailedSignInWarnsAndTheNextCallTriesAgain) {
    Achievements_LeaderBoard* c = CreateController();
    service.AnswerSignIn(false);
    EXPECT_TRUE(Warned(kFailed));
    EXPECT_FALSE(c->Authenticating());
    EXPECT_FALSE(c->Authenticated());

    c->Authenticate(0);
    // One attempt from creation and one from this call. A failed answer ends the waiting, so the
    // new call is not taken for a repeat.
    EXPECT_EQ(service.Count("authenticate"), 2);
    EXPECT_FALSE(Warned(kRepeated));
}

TEST_F(AchievementsTest, AchievementsButtonSignsInFirstThenOpensTheScreen) {
    Achievements_LeaderBoard* c = CreateController();
    service.AnswerSignIn(false);
    LevelSelectManager map;  // the map's button
    map.ShowAchievements();
    EXPECT_TRUE(Log::Contains("GPGS Authenticated == > False"));
    EXPECT_EQ(service.Count("authenticate"), 2);
    EXPECT_EQ(service.Count("achievements"), 0);
    service.AnswerSignIn(true);
    EXPECT_EQ(service.Count("achievements"), 1);

    c->ShowAchievementsUI();
    EXPECT_TRUE(Log::Contains("GPGS Authenticated == > True"));
    EXPECT_EQ(service.Count("achievements"), 2);
    EXPECT_EQ(service.Count("authenticate"), 2);
}

TEST_F(AchievementsTest, LeaderboardOnlyWhenSignedInAndSignOutReachesTheService) {
    Achievements_LeaderBoard* c = CreateController();
    c->ShowLeaderboardUI();
    EXPECT_EQ(service.Count("leaderboard"), 0);
    service.AnswerSignIn(true);
    c->ShowLeaderboardUI();
    // The count of 1 also shows that the earlier request was dropped and not kept for after the
    // sign-in, unlike the achievements button.
    EXPECT_EQ(service.Count("leaderboard"), 1);
    c->SignOut();
    EXPECT_EQ(service.Count("signout"), 1);
    EXPECT_FALSE(c->Authenticated());
}

TEST_F(AchievementsTest, MilestoneTable) {
    struct Case {
        int pack, world, level;
        const char* expected;  // nullptr: no achievement
    } cases[] = {
        {0, 1, 1, "achievement_great_start"}, {1, 0, 0, "achievement_well_done"},
        {2, 0, 0, "achievement_awesome_indeed"}, {3, 0, 0, "achievement_wow"},
        {4, 0, 0, "achievement_superb"},       {5, 0, 0, "achievement_word_master"},
        {6, 0, 0, "achievement_word_pro"},     {6, 3, 15, "achievement_legend"},
        {0, 0, 0, nullptr},                    {0, 1, 0, nullptr},
        {0, 1, 2, nullptr},                    {1, 0, 1, nullptr},
        {6, 3, 14, nullptr},                   {7, 0, 0, nullptr},
        {-1, 0, 0, nullptr},
    };
    LevelsParser* parser = CreateCatalogue();
    Achievements_LeaderBoard* c = SignedInController();
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << k.pack << ", " << k.world << ", " << k.level << ")");
        LevelsParserTestAccess::Reach(*parser, k.pack, k.world, k.level);
        service.reports.clear();
        c->UnlockProgressBasedAchievements();
        if (!k.expected) {
            EXPECT_TRUE(service.reports.empty());
            continue;
        }
        ASSERT_EQ(service.reports.size(), 1u);
        EXPECT_EQ(service.reports[0].first, std::string("id_") + k.expected);
        EXPECT_EQ(service.reports[0].second, 100.0);
        EXPECT_TRUE(c->mUnlockedAchievements.count(std::string("id_") + k.expected));
    }
}

TEST_F(AchievementsTest, EachAchievementIsReportedOncePerRun) {
    LevelsParser* parser = CreateCatalogue();
    Achievements_LeaderBoard* c = SignedInController();
    LevelsParserTestAccess::Reach(*parser, 6, 3, 15);
    // The final level stays the last unlocked one, so each finish of it checks again.
    TellProgress();
    TellProgress();
    c->UnlockAchievement("id_achievement_legend");
    ASSERT_EQ(service.reports.size(), 1u);
    EXPECT_EQ(service.reports[0].first, "id_achievement_legend");
}

TEST_F(AchievementsTest, NothingIsReportedOrRememberedWhileSignedOut) {
    LevelsParser* parser = CreateCatalogue();
    Achievements_LeaderBoard* c = CreateController();
    LevelsParserTestAccess::Reach(*parser, 0, 1, 1);
    c->UnlockProgressBasedAchievements();
    EXPECT_TRUE(service.reports.empty());
    EXPECT_TRUE(c->mUnlockedAchievements.empty());

    service.AnswerSignIn(true);
    EXPECT_TRUE(service.reports.empty()) << "signing in later reports nothing by itself";
    c->UnlockProgressBasedAchievements();
    EXPECT_EQ(service.reports.size(), 1u);
}

TEST_F(AchievementsTest, MissingIdIsNeverReported) {
    ProductSettings::Clear();
    LevelsParser* parser = CreateCatalogue();
    Achievements_LeaderBoard* c = SignedInController();
    LevelsParserTestAccess::Reach(*parser, 1, 0, 0);
    c->UnlockProgressBasedAchievements();
    EXPECT_TRUE(service.reports.empty());
}

TEST_F(AchievementsTest, WithoutAServiceSignInFailsQuietlyAndTheListenerDiesWithTheController) {
    Services::Get().gameService = nullptr;
    Achievements_LeaderBoard* c = CreateController();
    EXPECT_TRUE(Warned(kFailed));
    EXPECT_FALSE(c->Authenticating());
    c->ShowAchievementsUI();
    c->ShowLeaderboardUI();
    c->UnlockAchievement("id_achievement_wow");
    EXPECT_TRUE(c->mUnlockedAchievements.empty());

    c->gameObject->Destroy();
    Frames(1);
    EXPECT_EQ(Achievements_LeaderBoard::instance(), nullptr);
    EXPECT_EQ(GameSession::Current().progressListener, nullptr);
}

TEST_F(AchievementsTest, LateSignInAnswerAfterTheControllerIsGoneIsIgnored) {
    Achievements_LeaderBoard* c = CreateController();
    c->gameObject->Destroy();
    Frames(1);
    // The fake still holds the answer callback from creation, so this runs it after its target has
    // gone.
    service.AnswerSignIn(true);  // must not touch the dead controller
    EXPECT_FALSE(Log::Contains("GPGS =======  Login successful!"));
    // Together with the check above, this shows that neither outcome of the sign-in is handled.
    EXPECT_EQ(CountLogged(kFailed), 0);
}

TEST_F(AchievementsTest, ANewUnlockIsToastedOverAnySceneOncePerDevice) {
    Game::CreateAchievementToast();
    ASSERT_NE(AchievementToast::instance(), nullptr);
    Animator* toast = AchievementToast::instance()->animator;
    LevelsParser* parser = CreateCatalogue();
    Achievements_LeaderBoard* c = SignedInController();
    EXPECT_EQ(toast->currentState(), "Hidden");
    LevelsParserTestAccess::Reach(*parser, 0, 1, 1);
    TellProgress();
    EXPECT_EQ(toast->currentState(), "Show");
    EXPECT_EQ(AchievementToast::instance()->title->text, "Great start");
    // A scene change does not cut it short; then it goes.
    SceneManager::LoadScene("B");
    Frames(2);
    EXPECT_EQ(toast->currentState(), "Show");
    Advance(Clips::kToastSeconds + 1);
    EXPECT_EQ(toast->currentState(), "Hidden");
    // Reported again in a later run, it is not toasted again.
    c->mUnlockedAchievements.clear();
    TellProgress();
    EXPECT_EQ(service.reports.size(), 2u);
    EXPECT_EQ(toast->currentState(), "Hidden");
}

}  // namespace
