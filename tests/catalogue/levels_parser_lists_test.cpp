#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/storage/SettingsStore.h"

using namespace lumora;
using catalogue_fixture::Level;
using List = std::vector<std::string>;

namespace {

class LevelsParserLists : public ::testing::Test {
protected:
    EngineContext engine;  // fresh per test, with its own empty store
    void SetUp() override {
        SettingsStore::Open(":memory:");
        GlobalVariables::LoadCounters();
    }

    // One pack, one world, the given levels.
    void LoadLevels(const std::vector<std::string>& levels) {
        std::string xml = "<xml><category name=\"Garden\"><world title=\"Meadow\" maxletters=\"4\">";
        for (auto& l : levels) xml += l;
        xml += "</world></category></xml>";
        ASSERT_TRUE(parser.LoadFromText(xml, "fixture.xml")) << parser.loadError();
    }
    LevelParameters Fill(int level, bool isBonusBefore = false) {
        LevelsParser::selectedLevel() = level;
        LevelParameters params;
        params.isBonus = isBonusBefore;
        parser.SetLevelParameters(params);
        return params;
    }
    LevelsParser parser;
};

// Nothing is trimmed or dropped, so a text with n commas gives n + 1 entries: ",a," has two commas
// and gives three, and an empty text gives one empty entry.
TEST(LevelsParserSplit, SplitsAtEveryCommaAndKeepsEverythingElse) {
    struct Case {
        std::string text;
        List expected;
    } cases[] = {
        {"", {""}},
        {"eat", {"eat"}},
        {"e,a,t", {"e", "a", "t"}},
        {"a,,b", {"a", "", "b"}},
        {"a, b", {"a", " b"}},
        {",a,", {"", "a", ""}},
        {"eat;tea", {"eat;tea"}},
        {"eat\n,tea", {"eat\n", "tea"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelsParser::SplitList(c.text), c.expected) << '"' << c.text << '"';
}

TEST_F(LevelsParserLists, FillsEveryListFromTheSelectedLevel) {
    // Level takes the bonus flag, the letters, the target words, the additional words, the solved
    // words and the bonus letters, in that order. The first level carries the bonus letter "x"
    // only to show that it is ignored.
    LoadLevels({Level("no", "e,a,t", "eat,tea,ate", "eta", "", "x"),
                Level("yes", "s,t,o,p", "stop,pots,tops,post", "opts", "spot", "e")});

    LevelParameters normal = Fill(0);
    EXPECT_EQ(normal.offeredLetters, (List{"e", "a", "t"}));
    EXPECT_EQ(normal.targetWords, (List{"eat", "tea", "ate"}));
    EXPECT_EQ(normal.additionalWords, (List{"eta"}));
    EXPECT_EQ(normal.solvedWords, (List{""}));  // an empty element is one empty entry
    EXPECT_TRUE(normal.offeredBonusLetters.empty());  // not read on a normal level, though present
    EXPECT_FALSE(normal.isBonus);

    LevelParameters bonus = Fill(1);
    EXPECT_TRUE(bonus.isBonus);
    EXPECT_EQ(bonus.offeredLetters, (List{"s", "t", "o", "p"}));
    EXPECT_EQ(bonus.targetWords, (List{"stop", "pots", "tops", "post"}));
    EXPECT_EQ(bonus.solvedWords, (List{"spot"}));
    EXPECT_EQ(bonus.offeredBonusLetters, (List{"e"}));
}

TEST_F(LevelsParserLists, RefillReplacesListsButLeavesBonusLettersToTheBonusFlag) {
    LoadLevels({Level("yes", "s,t,o,p", "stop,pots,tops,post", "opts", "spot", "e"), Level("no", "e,a,t", "eat")});
    LevelParameters params = Fill(0);
    params.offeredLetters.push_back("e");  // the bonus letter joined the wheel
    params.isBonus = false;                // the controller clears the flag for the next level
    LevelsParser::selectedLevel() = 1;
    parser.SetLevelParameters(params);
    EXPECT_EQ(params.offeredLetters, (List{"e", "a", "t"}));
    EXPECT_EQ(params.targetWords, (List{"eat"}));
    EXPECT_EQ(params.offeredBonusLetters, (List{"e"}));  // untouched here
}

// Filling a level can raise the bonus flag but not lower it, so a caller that reuses its
// parameters has to clear the flag itself. "Yes" and "yes " with a trailing space both count as
// normal levels.
TEST_F(LevelsParserLists, OnlyTheExactYesMakesABonusLevelAndTheFlagIsNeverCleared) {
    LoadLevels({Level("yes", "a,b", "ab", "", "", "c"), Level("Yes", "a,b", "ab", "", "", "c"),
                Level("yes ", "a,b", "ab", "", "", "c"), Level("no", "a,b", "ab", "", "", "c")});
    struct Case {
        int level;
        bool before;
        bool after;
        List bonusLetters;
    } cases[] = {
        {0, false, true, {"c"}},
        {1, false, false, {}},
        {2, false, false, {}},
        {3, false, false, {}},
        // Set by the controller beforehand: kept, and the bonus letters are then read.
        {3, true, true, {"c"}},
    };
    for (const Case& c : cases) {
        LevelParameters params = Fill(c.level, c.before);
        EXPECT_EQ(params.isBonus, c.after) << "level " << c.level;
        EXPECT_EQ(params.offeredBonusLetters, c.bonusLetters) << "level " << c.level;
        // IsBonusLevel looks only at the file, so it still says no for level 3 in the case where
        // the caller had raised the flag.
        EXPECT_EQ(parser.IsBonusLevel(0, 0, c.level), c.level == 0);
    }
}

TEST_F(LevelsParserLists, EntriesKeepSpacesEmptyEntriesAndMarkup) {
    LoadLevels({"<level bonus=\"no\"><letters>a,,b</letters><words> eat,tea ,t&amp;a</words>"
                "<additional_words>x&amp;y</additional_words><solved_words/></level>"});
    LevelParameters params = Fill(0);
    EXPECT_EQ(params.offeredLetters, (List{"a", "", "b"}));
    // Target words come from the element's markup, the other lists from its text.
    EXPECT_EQ(params.targetWords, (List{" eat", "tea ", "t&amp;a"}));
    EXPECT_EQ(params.additionalWords, (List{"x&y"}));
    EXPECT_EQ(params.solvedWords, (List{""}));
    // Reading a list by name has to follow the same rules as filling the parameters. An unknown
    // name reads like an empty element, as one empty entry.
    EXPECT_EQ(parser.LevelList(0, 0, 0, "words"), params.targetWords);
    EXPECT_EQ(parser.LevelList(0, 0, 0, "additional_words"), params.additionalWords);
    EXPECT_EQ(parser.LevelList(0, 0, 0, "no_such_list"), (List{""}));
}

// Packs are the root's category children, so the other element between them is not counted. Worlds
// may have any element name, as "w" and "other" show.
TEST_F(LevelsParserLists, CountsAndAttributesFollowDocumentOrder) {
    const std::string xml =
        "<xml>\n"
        "  <category name=\"Bakery\">\n"
        "    <w title=\"Bread\" maxletters=\"3\">\n"
        "      " + Level("no", "e,a,t", "eat") + "\n"
        "      <!-- a note between levels -->\n"
        "      " + Level("no", "e,a,t", "tea") + "\n"
        "    </w>\n"
        "    <other title=\"Cakes\" maxletters=\"5\">" + Level("no", "e,a,t", "ate") + "</other>\n"
        "  </category>\n"
        "  <notapack/>\n"
        "  <category name=\"Spice Market\"><world title=\"Pepper\" maxletters=\"4\"/></category>\n"
        "</xml>\n";
    ASSERT_TRUE(parser.LoadFromText(xml, "fixture.xml")) << parser.loadError();
    EXPECT_EQ(parser.PackCount(), 2);
    EXPECT_EQ(parser.WorldCount(0), 2);  // indentation makes no worlds
    EXPECT_EQ(parser.LevelCount(0, 0), 3);  // but the comment takes a level position
    EXPECT_EQ(parser.LevelCount(0, 1), 1);
    EXPECT_EQ(parser.LevelCount(1, 0), 0);
    EXPECT_EQ(parser.PackAttribute(1, "name"), "Spice Market");
    EXPECT_EQ(parser.WorldAttribute(0, 1, "title"), "Cakes");
    EXPECT_EQ(parser.WorldAttribute(0, 1, "maxletters"), "5");
    // In the first world the comment holds position 1, between the two levels, so "tea" is found
    // at 2.
    EXPECT_EQ(parser.LevelList(0, 0, 2, "words"), (List{"tea"}));
    // Positions that do not exist read as nothing rather than failing.
    EXPECT_EQ(parser.WorldCount(2), 0);
    EXPECT_EQ(parser.LevelCount(0, 7), 0);
    EXPECT_EQ(parser.PackAttribute(-1, "name"), "");
    EXPECT_EQ(parser.WorldAttribute(0, 0, "colour"), "");
}

TEST_F(LevelsParserLists, SelectionOutsideTheCatalogueGivesEmptyEntriesAndAWarning) {
    LoadLevels({Level("no", "e,a,t", "eat")});
    // Capturing starts after the load and the buffer is emptied, so the warning found below must
    // come from filling the missing level.
    Log::StartCapture();
    Log::ClearCaptured();
    LevelParameters params = Fill(5);
    Log::StopCapture();
    EXPECT_EQ(params.targetWords, (List{""}));
    EXPECT_EQ(params.offeredLetters, (List{""}));
    ASSERT_FALSE(Log::Captured().empty());
    EXPECT_EQ(Log::Captured().back().level, Log::Level::Warning);
}

TEST_F(LevelsParserLists, BadFileIsRefusedWithNameMessageAndPosition) {
    struct Case {
        const char* what;
        std::string xml;
        std::vector<std::string> mentions;
    } cases[] = {
        {"unclosed element", "<xml>\n<category name=\"A\">\n<world>\n</category>\n</xml>",
         {"broken.xml", "offset", "line 4", "Start-end tags mismatch"}},
        {"empty text", "", {"broken.xml", "offset 0", "No document element"}},
        {"wrong root", "<levels><category/></levels>", {"broken.xml", "<levels>"}},
        {"no packs", "<xml><pack/></xml>", {"broken.xml", "no <category>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelsParser bad;
        EXPECT_FALSE(bad.LoadFromText(c.xml, "broken.xml"));
        EXPECT_FALSE(bad.loaded());
        EXPECT_EQ(bad.PackCount(), 0);
        EXPECT_EQ(LevelsParser::levelParser(), nullptr);
        for (const std::string& m : c.mentions) EXPECT_NE(bad.loadError().find(m), std::string::npos) << bad.loadError();
    }
}

TEST_F(LevelsParserLists, MissingFileIsReportedByName) {
    LevelsParser missing;
    EXPECT_FALSE(missing.Load("NoSuchLevels.xml"));
    // A file that cannot be opened leaves the parser in the same unloaded state as one with bad
    // content.
    EXPECT_FALSE(missing.loaded());
    EXPECT_NE(missing.loadError().find("NoSuchLevels.xml"), std::string::npos) << missing.loadError();
}

TEST_F(LevelsParserLists, GoodLoadPublishesTheInstance) {
    LoadLevels({Level("no", "e,a,t", "eat")});
    EXPECT_EQ(LevelsParser::levelParser(), &parser);
}

}  // namespace
