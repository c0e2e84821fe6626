// The word screen: how list files read, which use each rating rules out, and what a report shows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "catalogue/WordScreen.h"
#include "support/TempDir.h"

using lumora::WordScreen;
using Use = WordScreen::Use;
using Names = std::vector<std::string>;

namespace {

// Lists are added in the given order, which is also the order in which names are reported back.
// The check is EXPECT because ASSERT cannot be used in a function that returns a value.
WordScreen Screen(const std::vector<std::pair<std::string, std::string>>& lists) {
    WordScreen screen;
    std::string error;
    for (const auto& [name, text] : lists) EXPECT_TRUE(screen.AddList(name, text, error)) << error;
    return screen;
}

TEST(WordScreen, EachRatingRulesOutItsUses) {
    // A tab separates entry and rating, which lets "two words" contain a space. The "\r\n" after
    // "likely" checks that the carriage return does not become part of the rating.
    const WordScreen screen = Screen({
        {"rated", "# comment line\n\nmaybe\t0\nlikely\t1\r\nsure\t2\nboth\t0\ntwo words\t2\n"},
        {"plain", "  # indented comment\nbare\nboth\n"},
    });
    struct Case {
        const char* word;
        Names asTarget, asExtra;
    } cases[] = {
        {"maybe", {"rated"}, {}},  // any rating keeps a word out of the grid...
        {"likely", {"rated"}, {}},
        {"sure", {"rated"}, {"rated"}},  // ...only "sure" keeps it out of the jar
        {"bare", {"plain"}, {"plain"}},  // no rating counts as sure
        {"both", {"rated", "plain"}, {"plain"}},
        {"two words", {"rated"}, {"rated"}},
        {"fine", {}, {}},
        {"Sure", {}, {}},  // matching is exact
        {"# comment line", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(screen.RuledOutBy(c.word, Use::Target), c.asTarget);
        EXPECT_EQ(screen.RuledOutBy(c.word, Use::Extra), c.asExtra);
        EXPECT_EQ(screen.Allows(c.word, Use::Extra), c.asExtra.empty());
        // Any rating rules a word out as a target, so being listed at all is the same as having a
        // non-empty asTarget.
        EXPECT_EQ(screen.Lists(c.word), !c.asTarget.empty());
    }
    // The result is sorted and leaves out "maybe" and "likely", which may still be extra words.
    // "both" is here because of the plain list alone.
    EXPECT_EQ(screen.NeverAccepted(), (Names{"bare", "both", "sure", "two words"}));
    EXPECT_EQ(screen.ListNames(), (Names{"rated", "plain"}));
}

TEST(WordScreen, AWordListedTwiceInOneListKeepsTheStricterListing) {
    // "once" goes from 0 to 2 and "later" from 2 to 0, so the stricter listing has to win
    // whichever comes first. "again" gets stricter through a line without a rating.
    const WordScreen screen = Screen({{"list", "once\t0\nonce\t2\nagain\t1\nagain\nlater\t2\nlater\t0\n"}});
    for (const char* word : {"once", "again", "later"}) EXPECT_FALSE(screen.Allows(word, Use::Extra)) << word;
    // The word has two lines, but its list is named once.
    EXPECT_EQ(screen.RuledOutBy("once", Use::Target), Names{"list"});
}

TEST(WordScreen, MalformedListsAreRefusedWithTheirLine) {
    // Lines are counted from 1. Everything after the first tab is taken as the rating, so
    // "bad\t1\t2" is refused with "1\t2" quoted whole.
    struct Case {
        const char* text;
        std::string error;
    } cases[] = {
        {"ok\nbad\t3\n", "list:2: rating \"3\" is not 0, 1 or 2"},
        {"bad\t\n", "list:1: rating \"\" is not 0, 1 or 2"},
        {"bad\t1\t2\n", "list:1: rating \"1\t2\" is not 0, 1 or 2"},
        {"ok\nBad\n", "list:2: entry with capitals (entries are lower case)"},
        {"bad \n", "list:1: entry with spaces around it"},
        {"\t2\n", "list:1: empty entry"},
    };
    for (const Case& c : cases) {
        WordScreen screen;
        std::string error;
        EXPECT_FALSE(screen.AddList("list", c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(screen.Empty()) << "a refused list adds nothing";
    }
}

TEST(WordScreen, LoadsEveryListOfAFolderInNameOrder) {
    TempDir dir;
    // Written before "a", so the order of creation cannot produce the expected order by chance. A
    // list takes its name from the file, without the extension.
    std::ofstream(dir.File("b.words")) << "beta\n";
    std::ofstream(dir.File("a.words")) << "alpha\t2\nbeta\t1\n";
    std::ofstream(dir.File("a.LICENSE")) << "Permission is hereby granted\n";  // not a list
    WordScreen screen;
    std::string error;
    ASSERT_TRUE(screen.Load(dir.path, error)) << error;
    EXPECT_EQ(screen.ListNames(), (Names{"a", "b"}));
    EXPECT_EQ(screen.RuledOutBy("beta", Use::Target), (Names{"a", "b"}));
    EXPECT_FALSE(screen.Lists("permission is hereby granted"));

    // One malformed file fails the whole load, even beside two good ones, and the message then
    // starts with the full path instead of the list's name.
    std::ofstream(dir.File("c.words")) << "Gamma\n";
    WordScreen broken;
    EXPECT_FALSE(broken.Load(dir.path, error));
    EXPECT_EQ(error, dir.File("c.words") + ":1: entry with capitals (entries are lower case)");

    TempDir empty;
    WordScreen none;
    EXPECT_FALSE(none.Load(empty.path, error));
    EXPECT_EQ(error, "no word lists (*.words) in " + empty.path);
    // A folder that cannot be read gives a different message from one that holds no lists.
    EXPECT_FALSE(none.Load(empty.File("missing"), error));
    EXPECT_NE(error.find("cannot read the word screen folder " + empty.File("missing")), std::string::npos) << error;
}

TEST(WordScreen, MaskedShowsOnlyTheFirstLetter) {
    EXPECT_EQ(WordScreen::Masked("sure"), "s***");
    EXPECT_EQ(WordScreen::Masked("a"), "a");
    EXPECT_EQ(WordScreen::Masked(""), "");
    EXPECT_EQ(WordScreen::Masked("\xc3\xa9t\xc3\xa9"), "\xc3\xa9**");  // a whole first character, one star a character
}

TEST(WordScreen, TheKeptListsLoadAndRuleOutTheirWords) {
    WordScreen screen;
    std::string error;
    ASSERT_TRUE(screen.Load(std::string(LUMORA_SOURCE_DIR) + "/content/" + WordScreen::kFolder, error)) << error;
    EXPECT_EQ(screen.ListNames(), (Names{"badwords-list", "cuss", "family"}));
    // A refresh that read a package wrongly would leave a list nearly empty.
    std::map<std::string, int> ruledOut;
    // Counts, for each list, the words it bars even as extras. A word that several lists bar
    // counts once for each of them.
    for (const std::string& word : screen.NeverAccepted())
        for (const std::string& name : screen.RuledOutBy(word, Use::Extra)) ++ruledOut[name];
    // A list without any such word has no entry yet; operator[] then yields 0, so that list fails
    // the check instead of being passed over.
    for (const std::string& name : screen.ListNames()) EXPECT_GE(ruledOut[name], 300) << name;
}

}  // namespace
