#include <gtest/gtest.h>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "meta/LevelSelectManager.h"
#include "catalogue/WorldLevelScript.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

class MapListsTest : public map_kit::MapTest {
protected:
    void Start(const std::string& xml = map_kit::Catalogue()) {
        map_kit::Boot(xml);
        Engine::FrameWith(1.f / 60);
        map = LevelSelectManager::levelSelectManager();
        ASSERT_NE(map, nullptr);
    }
    void OpenWorldList() {
        Press("BtnPlay");
        Advance(2.f);
        ASSERT_TRUE(map->IsCurrentMenu(map->worldSelectMenu));
    }
    SceneObject* Tab(int p, int w) { return Find("WorldPacksHolder")->GetChild(p)->GetChild(0)->GetChild(w + 1); }
    SceneObject* LevelContainer() { return Find("LevelPacksHolder")->GetChild(0)->GetChild(0); }
    SceneObject* Tile(int l) { return LevelContainer()->GetChild(l + 1); }
    static float Alpha(SceneObject* o) { return o->GetComponent<CanvasGroup>()->alpha; }
    static bool Badge(SceneObject* tab) { return tab->Find("AnimationHolder/BadgeImage")->activeSelf(); }
    static std::string TextAt(SceneObject* o, const std::string& path) {
        return o->Find(path)->GetComponent<Text>()->text;
    }
    static bool PackDone(SceneObject* holder, int p) {
        return holder->GetChild(p)->Find("Tabs/TitleHolder/WorldCompletedHolder")->activeSelf();
    }
    void Tap(SceneObject* item) {
        item->GetChild(1)->GetComponent<Button>()->Click();
        Advance(2.f);
    }
    struct TileState {
        float alpha;
        std::string solved;
    };
    TileState TileAt(int l) { return {Alpha(Tile(l)), TextAt(Tile(l), "AnimationHolder/LevelSolvedText")}; }
    LevelSelectManager* map = nullptr;
};

TEST_F(MapListsTest, FreshProgressOpensOnlyTheFirstWorldAndLevel) {
    Start();
    OpenWorldList();
    for (int p = 0; p < 7; ++p)
        for (int w = 0; w < 4; ++w) {
            SCOPED_TRACE(::testing::Message() << "world " << p << "." << w);
            EXPECT_FALSE(Badge(Tab(p, w)));
            // Locked entries are dimmed to 0.3 but stay in the list, so all 28 tabs can be
            // checked.
            EXPECT_FLOAT_EQ(Alpha(Tab(p, w)), p == 0 && w == 0 ? 1.f : 0.3f);
        }
    EXPECT_FALSE(PackDone(Find("WorldPacksHolder"), 0));

    Tap(Tab(0, 0));
    ASSERT_TRUE(map->IsCurrentMenu(map->levelSelectMenu));
    EXPECT_EQ(TileAt(0).solved, "Not solved");
    EXPECT_FLOAT_EQ(TileAt(0).alpha, 1.f);
    for (int l = 1; l < 16; ++l) {
        EXPECT_EQ(TileAt(l).solved, "Not solved");
        EXPECT_FLOAT_EQ(TileAt(l).alpha, 0.3f);
    }
    EXPECT_EQ(TextAt(Tile(0), "AnimationHolder/LevelNumberName"), "Level 1");
    EXPECT_EQ(TextAt(Tile(15), "AnimationHolder/LevelNumberName"), "Level 16");
}

TEST_F(MapListsTest, ProgressMarksBadgesCompletedPacksAndSolvedLevels) {
    // The position is pack 1, world 2, level 5. That finishes pack 0 and worlds 1.0 and 1.1,
    // leaves 1.2 open without a badge, and locks 1.3 and everything after it. Inside world 1.2,
    // levels 0 to 4 are solved, 5 is open and 6 is locked.
    map_kit::StoreProgress(1, 2, 5);
    Start();
    OpenWorldList();
    SceneObject* holder = Find("WorldPacksHolder");
    for (int w = 0; w < 4; ++w) EXPECT_TRUE(Badge(Tab(0, w))) << w;
    EXPECT_TRUE(PackDone(holder, 0));
    EXPECT_FALSE(PackDone(holder, 1));
    EXPECT_TRUE(Badge(Tab(1, 0)) && Badge(Tab(1, 1)));
    EXPECT_FALSE(Badge(Tab(1, 2)));
    EXPECT_FLOAT_EQ(Alpha(Tab(1, 2)), 1.f);
    EXPECT_FLOAT_EQ(Alpha(Tab(1, 3)), 0.3f);
    EXPECT_FLOAT_EQ(Alpha(Tab(2, 0)), 0.3f);

    Tap(Tab(1, 2));
    for (int l = 0; l < 5; ++l) EXPECT_EQ(TileAt(l).solved, "Solved") << l;
    EXPECT_EQ(TileAt(5).solved, "Not solved");
    EXPECT_FLOAT_EQ(TileAt(5).alpha, 1.f);
    EXPECT_FLOAT_EQ(TileAt(6).alpha, 0.3f);

    // An earlier world is solved throughout.
    Press("Canvas/LevelSelectMenu/AnimationHolder/BtnBack");
    Advance(2.f);
    Tap(Tab(0, 3));
    for (int l = 0; l < 16; ++l) {
        EXPECT_EQ(TileAt(l).solved, "Solved");
        EXPECT_FLOAT_EQ(TileAt(l).alpha, 1.f);
    }
}

TEST_F(MapListsTest, TabsAndPacksShowTheirSolvedShareAndTheLevelListMarksSolvedAndCurrent) {
    map_kit::StoreProgress(1, 2, 5);
    Start();
    OpenWorldList();
    auto fill = [](SceneObject* o, const char* path) { return o->Find(path)->GetComponent<Image>()->fillAmount; };
    struct Share {
        int p, w;
        const char* text;
        float fill;
    };
    for (const Share& s : {Share{0, 0, "16/16", 1.f}, Share{1, 2, "5/16", 5 / 16.f}, Share{1, 3, "0/16", 0.f}}) {
        SCOPED_TRACE(::testing::Message() << "world " << s.p << "." << s.w);
        EXPECT_EQ(TextAt(Tab(s.p, s.w), "AnimationHolder/SolvedText"), s.text);
        EXPECT_FLOAT_EQ(fill(Tab(s.p, s.w), "AnimationHolder/Progress/Fill"), s.fill);
    }
    SceneObject* holder = Find("WorldPacksHolder");
    // A finished pack wears its badge instead; one under way counts its levels.
    EXPECT_FALSE(holder->GetChild(0)->Find("Tabs/TitleHolder/Progress")->activeSelf());
    EXPECT_TRUE(holder->GetChild(1)->Find("Tabs/TitleHolder/Progress")->activeSelf());
    EXPECT_EQ(TextAt(holder->GetChild(1), "Tabs/TitleHolder/Progress/Count"), "37/64");
    EXPECT_EQ(TextAt(holder->GetChild(2), "Tabs/TitleHolder/Progress/Count"), "0/64");

    Tap(Tab(1, 2));
    auto on = [&](int l, const char* mark) { return Tile(l)->Find(std::string("AnimationHolder/") + mark)->activeSelf(); };
    for (int l = 0; l < 16; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(on(l, "SolvedMark"), l < 5);
        EXPECT_EQ(on(l, "CurrentMark"), l == 5);
    }
    EXPECT_EQ(TextAt(Find("LevelPacksHolder")->GetChild(0), "Tabs/TitleHolder/Progress/Count"), "5/16");
}

TEST_F(MapListsTest, WorldTabShowsTitleLettersAndStarSum) {
    // World 0.0 holds 16 levels of 3, 4 and 5 words in turn.
    Start(map_kit::Catalogue(nullptr, [](int p, int w, int l) { return p == 0 && w == 0 ? 3 + l % 3 : 2; }));
    OpenWorldList();
    EXPECT_EQ(TextAt(Tab(0, 0), "AnimationHolder/StarNumber"), "63");
    EXPECT_EQ(TextAt(Tab(0, 1), "AnimationHolder/StarNumber"), "32");
    EXPECT_EQ(TextAt(Tab(2, 3), "AnimationHolder/WorldName"), "World 2.3");
    EXPECT_EQ(TextAt(Tab(2, 3), "AnimationHolder/LetterNumberText"), "7 letters max");
    EXPECT_EQ(TextAt(Find("WorldPacksHolder")->GetChild(4), "Tabs/TitleHolder"), "Pack 4");
    EXPECT_EQ(LevelsParser::levelParser()->maxLetterCount(), 7);
}

TEST_F(MapListsTest, LevelListIsReusedAcrossWorldsOfDifferentSizes) {
    // Progress in world 0.3 leaves worlds 0.0 to 0.2 finished, so all three visits below open
    // their level list.
    map_kit::StoreProgress(0, 3, 0);
    Start(map_kit::Catalogue([](int p, int w) { return p == 0 && w == 1 ? 12 : p == 0 && w == 2 ? 20 : 16; }));
    OpenWorldList();
    auto visit = [&](int w) {
        Tap(Tab(0, w));
        ASSERT_TRUE(map->IsCurrentMenu(map->levelSelectMenu));
        Press("Canvas/LevelSelectMenu/AnimationHolder/BtnBack");
        Advance(2.f);
    };
    visit(0);
    // Sixteen tiles and the leading child that is not a tile.
    EXPECT_EQ(LevelContainer()->childCount(), 17);
    // Going from 16 levels to 12 removes nothing: the count stays 17 and tiles 12 to 15 are
    // switched off.
    visit(1);
    ASSERT_EQ(LevelContainer()->childCount(), 17);
    for (int l = 0; l < 16; ++l) EXPECT_EQ(Tile(l)->activeSelf(), l < 12) << l;
    EXPECT_EQ(TextAt(Find("LevelPacksHolder")->GetChild(0), "Tabs/TitleHolder"), "World 0.1");
    // Twenty levels need four more tiles, giving 21 children, and the four hidden by the previous
    // visit must be switched on again.
    visit(2);
    ASSERT_EQ(LevelContainer()->childCount(), 21);
    for (int l = 0; l < 20; ++l) {
        SCOPED_TRACE(l);
        EXPECT_TRUE(Tile(l)->activeSelf());
        EXPECT_EQ(Tile(l)->name, "Level" + std::to_string(l + 1));
        // Reused and added tiles must agree on numbering: levelIndex counts from 0, while the
        // object name and the label count from 1.
        EXPECT_EQ(Tile(l)->GetChild(1)->GetComponent<WorldLevelScript>()->levelIndex, l);
        EXPECT_EQ(TextAt(Tile(l), "AnimationHolder/LevelNumberName"), "Level " + std::to_string(l + 1));
    }
}

TEST_F(MapListsTest, EverythingSolvedAfterTheFinalLevel) {
    // This is the last level of the last world. A position alone leaves its own level unsolved, so
    // the extra flag is needed for tile 15 to count as solved as well.
    map_kit::StoreProgress(6, 3, 15, true);
    Start();
    OpenWorldList();
    SceneObject* holder = Find("WorldPacksHolder");
    for (int p = 0; p < 7; ++p) {
        EXPECT_TRUE(PackDone(holder, p)) << p;
        for (int w = 0; w < 4; ++w) EXPECT_TRUE(Badge(Tab(p, w))) << p << "." << w;
    }
    Tap(Tab(6, 3));
    for (int l = 0; l < 16; ++l) {
        EXPECT_EQ(TileAt(l).solved, "Solved") << l;
        EXPECT_FLOAT_EQ(TileAt(l).alpha, 1.f);
    }
}

TEST_F(MapListsTest, LockedTapsMoveTheSelectionAndBackResetsIt) {
    map_kit::StoreProgress(1, 2, 5);
    Start();
    OpenWorldList();
    Tap(Tab(3, 1));
    EXPECT_TRUE(map->IsCurrentMenu(map->worldSelectMenu)) << "a locked world does not open";
    EXPECT_EQ(LevelsParser::selectedPack(), 3);
    EXPECT_EQ(LevelsParser::selectedWorld(), 1);

    Back();
    Advance(2.f);
    EXPECT_TRUE(map->IsCurrentMenu(map->mainMenu));
    EXPECT_EQ(std::vector<int>({LevelsParser::selectedPack(), LevelsParser::selectedWorld(), LevelsParser::selectedLevel()}),
              std::vector<int>({1, 2, 5}));
}

TEST_F(MapListsTest, OpenLevelLoadsTheLevelSceneBehindTheCurtain) {
    map_kit::StoreProgress(0, 1, 2);
    Start();
    OpenWorldList();
    Tap(Tab(0, 1));
    Tile(5)->GetChild(1)->GetComponent<Button>()->Click();  // locked
    Advance(1.f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    Tile(1)->GetChild(1)->GetComponent<Button>()->Click();
    EXPECT_TRUE(map->clicksBlocker->activeSelf());
    EXPECT_TRUE(map->loadingHolder->activeSelf());
    Advance(0.8f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    Advance(0.3f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level");
    EXPECT_EQ(LevelsParser::selectedLevel(), 1);
}

TEST_F(MapListsTest, ReturningFromALevelOpensItsLevelList) {
    map_kit::StoreProgress(0, 1, 2);
    Start();
    LevelsParser::selectedPack() = 0;
    LevelsParser::selectedWorld() = 1;
    LevelsParser::selectedLevel() = 1;
    GlobalVariables::backFromGameplay() = GlobalVariables::playLoadingDepartAtTheBegining() = true;
    SceneManager::LoadScene("MainScene");
    Engine::FrameWith(1.f / 60);
    Engine::FrameWith(1.f / 60);
    map = LevelSelectManager::levelSelectManager();
    EXPECT_TRUE(map->IsCurrentMenu(map->levelSelectMenu));
    EXPECT_TRUE(map->loadingHolder->activeSelf());
    Advance(1.1f);
    EXPECT_FALSE(map->loadingHolder->activeSelf());
    EXPECT_EQ(TileAt(1).solved, "Solved");
    EXPECT_EQ(TileAt(2).solved, "Not solved");
}

TEST_F(MapListsTest, ListsScrollByDragAndWheel) {
    Start();
    OpenWorldList();
    SceneObject* content = Find("WorldPacksHolder");
    const float start = content->anchoredPosition.y;
    const Vec2 at = Find("WorldSelectMenuScroll")->CanvasPosition();
    headless->PointerDown(at);
    // Ten moves of 40 add up to 400. Asking for more than 200 leaves room for movement spent on
    // recognising the drag.
    for (int i = 1; i <= 10; ++i) headless->PointerMove({at.x, at.y + 40.f * i});
    headless->PointerUp({at.x, at.y + 400});
    Advance(0.5f);
    EXPECT_GT(content->anchoredPosition.y, start + 200) << "dragged up, the list moves up";

    const float afterDrag = content->anchoredPosition.y;
    // The drag ended 400 above the starting point, so the pointer returns to the scroll area
    // before the wheel turns.
    headless->PointerMove(at);
    headless->Scroll(-3);
    Advance(0.3f);
    EXPECT_GT(content->anchoredPosition.y, afterDrag) << "the wheel scrolls down the list";
}

}  // namespace
