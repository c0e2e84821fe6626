// The target word grid: layouts, bonus cells, cell offsets, equal widths and the reveal.
#include <gtest/gtest.h>

#include <set>

#include "level/GameplayManager.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

// Starts levels on the test harness and reads the resulting word grid back from the scene: which
// column holds each row, the animator state of its cells, and their sizes. Two static helpers turn
// scene objects into plain values, so the tests compare word lists and counts instead of walking
// the tree each time. The layout tests look at the board soon after the start, while the reveal
// tests then call ShowWord on a row and step the clock, checking cell states, timing and coins.
// Tests that try several boards either rebuild the fixture by hand or start the level again under
// a new random seed.
class Grid : public WheelPlayer {
protected:
    // Reads the column by child order, so the result also checks the order of the rows. A filler
    // row shows up as an empty string, and a child without a TargetWord would crash here.
    static std::vector<std::string> Words(SceneObject* column) {
        std::vector<std::string> words;
        for (int i = 0; i < column->childCount(); ++i) words.push_back(column->GetChild(i)->GetComponent<TargetWord>()->word);
        return words;
    }
    // Counts all three solved end states, so plain, hinted and bonus cells weigh the same. A cell
    // without an animator is skipped rather than counted.
    static int Revealed(const TargetWord& row) {
        int n = 0;
        for (int i = 0; i < row.gameObject->childCount(); ++i) {
            Animator* a = CellAnimator(row.gameObject->GetChild(i));
            if (a && (a->IsInState("Solved") || a->IsInState("HintedSolved") || a->IsInState("BonusLetterSolved"))) ++n;
        }
        return n;
    }
};

TEST_F(Grid, ThreeWordsStandInOneColumnInReverseOrder) {
    BootLevel({.letters = "e,a,t,s", .words = "eat,tea,sat"});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(gm->grid.twoColumnLayout);
    // The level lists eat, tea, sat; the last word becomes the first child, so the column reads
    // backwards. All three have the same length, so length cannot explain this order.
    EXPECT_EQ(Words(gm->targetWordsHolder), (std::vector<std::string>{"sat", "tea", "eat"}));
    EXPECT_EQ(gm->targetWordsHolder2->childCount(), 0);
    EXPECT_TRUE(gm->bonusLetters.empty());
    // Every cell starts hidden with its letter image off.
    for (TargetWord* row : Rows()) {
        EXPECT_EQ(CellStates(*row), std::vector<std::string>(3, "Empty"));
        EXPECT_FALSE(row->gameObject->GetChild(0)->Find("AnimationHolder/LetterImage")->GetComponent<Image>()->enabled);
    }
}

// Column 1 takes the end of the list, backwards, and column 2 the rest. Five words give three rows
// and two, and an empty row brings column 2 up to three as well.
TEST_F(Grid, FourAndFiveWordsSplitIntoTwoColumnsWithAFillerForOdd) {
    struct Case {
        std::string words;
        std::vector<std::string> column1, column2;
    } cases[] = {
        {"at,eat,tea,seat", {"seat", "tea"}, {"eat", "at"}},
        {"at,eat,tea,seat,east", {"east", "seat", "tea"}, {"eat", "at", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        // The fixture is torn down and set up by hand so that each case boots its own level;
        // without this the second case would start on top of the first one's state.
        TearDown();
        SetUp();
        BootLevel({.letters = "e,a,t,s", .words = c.words});
        GameplayManager* gm = StartLevel();
        ASSERT_NE(gm, nullptr);
        EXPECT_TRUE(gm->grid.twoColumnLayout);
        // The single-column holder is switched off in this layout, so rows must be looked for
        // under holders 1 and 2.
        EXPECT_FALSE(gm->targetWordsHolder->activeSelf());
        EXPECT_TRUE(gm->targetWordsHolder1->activeSelf() && gm->targetWordsHolder2->activeSelf());
        EXPECT_EQ(Words(gm->targetWordsHolder1), c.column1);
        EXPECT_EQ(Words(gm->targetWordsHolder2), c.column2);
    }
}

// Three target words and two solved ones make five rows, enough for the two-column layout and one
// filler. The given order, stop, pots, top, to, spot, does not survive the sort.
TEST_F(Grid, BonusLevelSortsTargetAndSolvedWordsAndShowsSolvedOnesOpen) {
    BootLevel({.letters = "s,t,o,p", .words = "stop,pots,top", .solvedWords = "to,spot", .bonus = "yes",
               .additionalLetters = "e"});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->grid.twoColumnLayout);
    // Sorted by length: to, top, stop|pots|spot; column 1 takes the three longest.
    std::vector<std::string> one = Words(gm->targetWordsHolder1), two = Words(gm->targetWordsHolder2);
    ASSERT_EQ(one.size(), 3u);
    // Compared as sets because the three words are all four letters long, and the test does not
    // fix the order among equal lengths.
    EXPECT_EQ(std::set<std::string>(one.begin(), one.end()), (std::set<std::string>{"stop", "pots", "spot"}));
    EXPECT_EQ(two, (std::vector<std::string>{"top", "to", ""}));
    Frames(3);
    for (const char* solved : {"to", "spot"}) {
        TargetWord* row = Row(solved);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->wordSolved);
        for (const std::string& state : CellStates(*row)) EXPECT_EQ(state, "Solved");
        for (int i = 0; i < row->gameObject->childCount(); ++i)
            EXPECT_TRUE(row->gameObject->GetChild(i)->Find("AnimationHolder/LetterImage")->GetComponent<Image>()->enabled);
        // A bonus cell pays when its word is revealed, and these words are open from the start, so
        // none of their cells may be in the bonus list.
        for (int i = 0; i < row->gameObject->childCount(); ++i)
            EXPECT_EQ(std::count(gm->bonusLetters.begin(), gm->bonusLetters.end(), row->gameObject->GetChild(i)), 0);
    }
    EXPECT_FALSE(Row("stop")->wordSolved);
}

TEST_F(Grid, BonusCellCountFollowsThePack) {
    // Pack p draws none or 1..p bonus cells (the first pack: none or one).
    Boot(CatalogueXml(4, 1, 1, [](int, int, int) { return LevelSpec{.letters = "e,a,t,s", .words = "at,eat,tea,seat"}; }));
    // The first and the last of the four packs, the two ends of the range the comment above gives.
    for (int pack : {0, 3}) {
        std::set<size_t> seen;
        // Fixed seeds make the random draws repeatable, and forty of them are enough for each
        // allowed count to turn up at least once, which the exact comparison below requires.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // Seeded before the start because the bonus cells are already drawn when StartLevel
            // returns.
            Random::Seed(seed);
            GameplayManager* gm = StartLevel(pack, 0, 0);
            ASSERT_NE(gm, nullptr);
            seen.insert(gm->bonusLetters.size());
            // A set of pointers drops repeats, so equal sizes show that no cell was drawn twice.
            std::set<SceneObject*> distinct(gm->bonusLetters.begin(), gm->bonusLetters.end());
            EXPECT_EQ(distinct.size(), gm->bonusLetters.size());
            for (SceneObject* cell : gm->bonusLetters) EXPECT_TRUE(CellAnimator(cell)->IsInState("BonusLetterIdle"));
        }
        const std::set<size_t> expected = pack == 0 ? std::set<size_t>{0, 1} : std::set<size_t>{0, 1, 2, 3};
        EXPECT_EQ(seen, expected) << "pack " << pack;
    }
}

TEST_F(Grid, BonusCellDrawStopsAtTheNumberOfHiddenCells) {
    // Pack 6 may draw six bonus cells; this grid hides only four.
    Boot(CatalogueXml(7, 1, 1, [](int, int, int) {
        return LevelSpec{.letters = "a,b,c,d", .words = "a,b,c,d", .solvedWords = ""};
    }));
    for (unsigned seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        GameplayManager* gm = StartLevel(6, 0, 0);
        ASSERT_NE(gm, nullptr);
        // Four one-letter words hide four cells in all, and bonus cells are distinct, so the grid
        // caps the count even when the pack would allow six.
        EXPECT_LE(gm->bonusLetters.size(), 4u);
    }
}

// Only the vertical offset depends on the number of wheel letters: -25 for three, -12 for four and
// 0 for the others tried. The words stay the same in each case, so the grid itself cannot cause
// the difference.
TEST_F(Grid, FirstCellRectangleSitsByWheelSize) {
    // Two letters leave the template's own position (0, 0) in place.
    struct Case {
        std::string letters;
        Vec2 position;
    } cases[] = {{"a,t", {0, 0}}, {"e,a,t", {0, -25}}, {"e,a,t,s", {0, -12}}, {"e,a,t,s,r", {0, 0}},
                 {"e,a,t,s,r,n,m", {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        TearDown();
        SetUp();
        BootLevel({.letters = c.letters, .words = "at,ta"});
        GameplayManager* gm = StartLevel();
        ASSERT_NE(gm, nullptr);
        // Two words stay in the single column, so the first row is found under targetWordsHolder
        // and not under holder 1.
        SceneObject* cell = gm->targetWordsHolder->GetChild(0)->GetChild(0);
        SceneObject* rect = cell->GetChild(0);
        EXPECT_EQ(rect->sizeDelta, Vec2(0, 87));
        EXPECT_EQ(rect->anchoredPosition, c.position);
    }
}

// Five words of two to six letters force two columns with very different room per cell. The
// narrowest first cell must then set the preferred width of every cell, or short words would get
// bigger boxes than long ones.
TEST_F(Grid, TwoColumnCellsAllTakeTheNarrowestFirstCellWidth) {
    BootLevel({.letters = "s,e,a,t,r,n,m", .words = "at,eat,mean,smart,master"});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    Frames(2);
    float narrowest = 1e9f;
    std::set<float> widths;
    for (TargetWord* row : Rows())
        for (int i = 0; i < row->gameObject->childCount(); ++i)
            widths.insert(row->gameObject->GetChild(i)->GetComponent<LayoutElement>()->preferredWidth);
    for (SceneObject* column : {gm->targetWordsHolder1, gm->targetWordsHolder2})
        for (int i = 0; i < column->childCount(); ++i) narrowest = std::min(narrowest, column->GetChild(i)->GetChild(0)->RectSize().x);
    // The set gathers the preferred width of each cell, so a single entry means that they are all
    // equal.
    ASSERT_EQ(widths.size(), 1u);
    EXPECT_FLOAT_EQ(*widths.begin(), narrowest);
    EXPECT_LT(narrowest, 110.f);  // the six-letter word had to share its column
}

// A window resized or a phone turned mid-level: the cells take the sizes and places a level
// started at the new shape has, and a found word stays shown.
TEST_F(Grid, CellsFollowAChangeOfTheScreensShapeMidLevel) {
    // Eight rows of short words: the board's height sets the cells' size, so a taller screen
    // gives larger cells.
    const LevelSpec level{.letters = "s,e,a,t,r",
                          .words = "at,art,eat,sat,set,tea,ear,era,rat,star,rate,tear,seat,east,rest,sear"};
    auto cells = [this] {
        std::vector<Rect> rects;
        for (TargetWord* row : Rows())
            for (int i = 0; i < row->gameObject->childCount(); ++i) {
                Vec2 c[4];
                row->gameObject->GetChild(i)->CanvasCorners(c);
                rects.push_back(Rect::Around(c));
            }
        return rects;
    };
    auto expectSame = [](const std::vector<Rect>& got, const std::vector<Rect>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(got[i].x, want[i].x, 0.5f);
            EXPECT_NEAR(got[i].y, want[i].y, 0.5f);
            EXPECT_NEAR(got[i].w, want[i].w, 0.5f);
            EXPECT_NEAR(got[i].h, want[i].h, 0.5f);
        }
    };

    Camera::SetScreenSize(1080, 2520);
    ASSERT_NE(BootAndStart(level), nullptr);
    Frames(2);
    const std::vector<Rect> tall = cells();

    TearDown();
    SetUp();
    ASSERT_NE(BootAndStart(level), nullptr);
    ASSERT_TRUE(WaitForBoard());
    Swipe("e", "a", "t");
    Settle();
    const std::vector<Rect> design = cells();
    ASSERT_FALSE(design.empty());
    ASSERT_GT(tall[0].w, design[0].w + 10) << "the two shapes should give different cells";

    Camera::SetScreenSize(1080, 2520);
    Frames(2);
    expectSame(cells(), tall);
    EXPECT_EQ(CellStates(*Row("eat")), std::vector<std::string>(3, "Solved"));

    // And back: nothing drifts from fitting twice.
    Camera::SetScreenSize(1080, 1920);
    Frames(2);
    expectSame(cells(), design);
    EXPECT_EQ(CellStates(*Row("eat")), std::vector<std::string>(3, "Solved"));
}

// A five-letter word turns its first cell inside the ShowWord call and the other four on later
// frames, about half a second in all.
TEST_F(Grid, RevealTurnsOneCellAtOnceThenOneEveryTwelveHundredths) {
    BootLevel({.letters = "s,t,a,r,e", .words = "stare,rat,tea"});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    TargetWord* row = Row("stare");
    const float start = Engine::time();
    row->ShowWord();
    EXPECT_TRUE(row->wordSolved);
    EXPECT_EQ(Revealed(*row), 1);
    std::vector<float> at;
    // The frame limit keeps the loop from running forever if a cell never turns; sixty frames are
    // well over the 33 or so that four steps can take.
    for (int frame = 0; frame < 60 && Revealed(*row) < 5; ++frame) {
        const int before = Revealed(*row);
        Frames(1);
        if (Revealed(*row) > before) at.push_back(Engine::time() - start);
    }
    ASSERT_EQ(at.size(), 4u);
    float previous = 0;
    for (float t : at) {
        // A step can only land on a frame. At 60 frames a second 0.12 s is 7.2 frames, so the
        // eighth frame is the first that qualifies, and the upper bound allows that one extra
        // frame. Each gap is measured from the previous reveal, not from the start.
        EXPECT_GE(t - previous, 0.12f - 1e-4f);
        EXPECT_LE(t - previous, 0.12f + 1.f / 60 + 1e-4f);
        previous = t;
    }
    EXPECT_EQ(CellStates(*row), std::vector<std::string>(5, "Solved"));
}

TEST_F(Grid, RevealPaysOneCoinPerBonusCellAndEndsEachStateRight) {
    BootLevel({.letters = "s,t,a,r,e", .words = "stare,rat,tea"});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    SceneObject* row = Row("stare")->gameObject;
    // Cell 0 plain, cell 1 hinted, cells 2 and 3 bonus (3 also hinted), cell 4 plain.
    CellAnimator(row->GetChild(1))->Play("Hinted");
    gm->bonusLetters = {row->GetChild(2), row->GetChild(3)};
    CellAnimator(row->GetChild(2))->Play("BonusLetterIdle");
    CellAnimator(row->GetChild(3))->Play("BonusLetterHinted");
    const int coins = GlobalVariables::coins();
    TakeSounds();
    Row("stare")->ShowWord();
    Advance(0.7f);
    EXPECT_EQ(CellStates(*Row("stare")),
              (std::vector<std::string>{"Solved", "HintedSolved", "BonusLetterSolved", "BonusLetterSolved", "Solved"}));
    EXPECT_EQ(GlobalVariables::coins(), coins + 2);
    EXPECT_EQ(gm->coinsText->text, std::to_string(coins + 2));
    EXPECT_EQ(gm->coinsTextShop->text, std::to_string(coins + 2));
    auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bonuscoin"), 2);
    // A revealed cell shows its letter.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(row->GetChild(i)->Find("AnimationHolder/LetterImage")->GetComponent<Image>()->enabled);
}

}  // namespace
}  // namespace lumora::testing
