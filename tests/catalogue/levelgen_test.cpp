// The level generator's own pieces: reading lists, the anagram index, and determinism.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "levelgen/CatalogueWriter.h"
#include "levelgen/GeneratorInputs.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/WheelIndex.h"
#include "levelgen/WordLists.h"
#include "levelgen/WordSet.h"

namespace {

using levelgen::Catalogue;
using levelgen::GeneratorInputs;
using levelgen::LevelGenerator;
using levelgen::WheelIndex;
using levelgen::WordLists;
using levelgen::WordSet;
using lumora::WordScreen;

// Nine different words go in and five stay: tea, color, colour, rare and ate. The capital, the
// apostrophe and the accented letter rule out three, and size 70 rules out huge. Size 35 still
// counts as common when the list is neutral, while size 60 is valid only.
TEST(LevelGenWordLists, KeepsPlainWordsWithTheirSmallestNeutralList) {
    WordLists lists;
    lists.Add("tea", 35, true);
    lists.Add("tea", 10, true);     // a smaller list wins
    lists.Add("color", 10, false);  // variant spelling: valid, never a target
    lists.Add("colour", 10, false);
    lists.Add("rare", 60, true);
    lists.Add("ate", 50, false);
    lists.Add("ate", 35, true);     // neutral beats a variant list
    lists.Add("Tom", 10, true);
    lists.Add("don't", 10, true);
    lists.Add("caf\xc3\xa9", 10, true);
    lists.Add("huge", 70, true);    // beyond the valid lists
    EXPECT_EQ(lists.Words().size(), 5u);
    EXPECT_EQ(lists.Find("tea")->size, 10);
    EXPECT_TRUE(lists.IsCommon("tea"));
    EXPECT_TRUE(lists.IsCommon("ate"));
    EXPECT_FALSE(lists.IsCommon("color"));
    EXPECT_TRUE(lists.IsValid("color"));
    EXPECT_FALSE(lists.IsCommon("rare"));
    EXPECT_TRUE(lists.IsValid("rare"));
    EXPECT_FALSE(lists.IsValid("huge"));
}

TEST(LevelGenWordLists, MissingListsAreAnError) {
    WordLists lists;
    std::string error;
    EXPECT_FALSE(lists.Load("/nonexistent/scowl", error));
    // The message has to name the list file itself, not just the folder that was asked for.
    EXPECT_NE(error.find("/nonexistent/scowl/english-words.10"), std::string::npos) << error;
}

// A hash sign starts a note that runs to the end of the line. Blank lines, outer spaces and the
// carriage return are dropped, which leaves two words.
TEST(LevelGenWordSet, ReadsWordsAndRefusesTypos) {
    WordSet ok;
    std::string error;
    ASSERT_TRUE(ok.Parse("# rude words\n\nfoo\n  bar  # trailing note\r\n", "list", error)) << error;
    EXPECT_TRUE(ok.Contains("foo"));
    EXPECT_TRUE(ok.Contains("bar"));
    EXPECT_EQ(ok.Words().size(), 2u);

    WordSet bad;
    EXPECT_FALSE(bad.Parse("foo\nBar\n", "list", error));
    // "Bar" is on the second line, so the message carries the list's name and then 2. A space
    // inside an entry is refused as well, as the next case shows.
    EXPECT_EQ(error, "list:2: not a lower-case word: \"Bar\"");
    EXPECT_FALSE(bad.Parse("two words\n", "list", error));
}

TEST(LevelGenWheelIndex, FindsEverySubWordOnceAndFlagsHiddenBlockedWords) {
    WordLists lists;
    for (const char* w : {"tea", "eat", "ate", "seat", "east", "tee", "see", "set", "sat"}) lists.Add(w, 10, true);
    for (const char* w : {"eta", "tees", "teas"}) lists.Add(w, 60, true);
    lists.Add("at", 10, true);  // too short for a level
    WordScreen screen;
    WordSet notTargets;
    std::string error;
    // The plain list has no ratings. In the rated list, 0 and 1 turn a word into an extra, while 2
    // keeps it out of the level altogether, just like a word with no rating.
    ASSERT_TRUE(screen.AddList("plain", "teas\nsate\n", error));
    ASSERT_TRUE(screen.AddList("rated", "east\t0\nsat\t1\neta\t2\n", error));
    // "ate" is in the common list, yet this set moves it to the extras below.
    ASSERT_TRUE(notTargets.Parse("ate\n", "list", error));
    const WheelIndex index(lists, screen, 8, &notTargets);

    // Keys are a word's letters in sorted order, so "seat" and "east" share the key "aest" and the
    // same wheel.
    const WheelIndex::Spellable aest = index.Find(WheelIndex::KeyOf("seat"));
    EXPECT_EQ(aest.common, (std::vector<std::string>{"eat", "seat", "set", "tea"}));
    // Rated below sure: extras only. Unrated ("teas") or sure ("eta"): not in the level at all.
    EXPECT_EQ(aest.other, (std::vector<std::string>{"ate", "east", "sat"}));
    EXPECT_TRUE(aest.blockedAnagram);  // "sate" hides in the letters

    // A doubled letter may be used twice, never three times; each word comes once.
    const WheelIndex::Spellable eest = index.Find(WheelIndex::KeyOf("tees"));
    EXPECT_EQ(eest.common, (std::vector<std::string>{"see", "set", "tee"}));
    EXPECT_EQ(eest.other, (std::vector<std::string>{"tees"}));
    // Every screened word here needs an a, which this wheel does not have, so nothing blocked can
    // hide in it.
    EXPECT_FALSE(eest.blockedAnagram);

    // A key is listed when a common word uses all its letters. "seat" does that for "aest", but
    // the only such word for "eest" is "tees", which comes from a size 60 list.
    EXPECT_EQ(index.PangramKeys(4), (std::vector<std::string>{"aest"}));
}

TEST(LevelGenGenerator, RunsOutOfWheelsWithAClearMessage) {
    WordLists lists;
    // These words give just two letter sets, a-e-t and a-e-s-t, while the shape below asks for
    // four levels. The check stops before the level number, so it does not depend on where the
    // generator gives up.
    for (const char* w : {"tea", "eat", "ate", "seat", "east"}) lists.Add(w, 10, true);
    const WheelIndex index(lists, WordScreen{}, 8);
    LevelGenerator generator(index, 1);
    Catalogue catalogue;
    std::string error;
    EXPECT_FALSE(generator.Generate({1, 1, 4}, catalogue, error));
    EXPECT_NE(error.find("pack 0, world 0, level "), std::string::npos) << error;
}

// Loads the word lists once for the whole suite and shares them between its tests. SetUpTestSuite
// only records the outcome; SetUp asserts it, so a failed load stops each test with the reason
// before it can use empty inputs.
class LevelGenScowl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ready_ = inputs_.Load(GeneratorInputs::DefaultPaths(LUMORA_SOURCE_DIR), error);
        error_ = error;
    }
    void SetUp() override { ASSERT_TRUE(ready_) << error_; }

    static std::string Generate(std::uint64_t seed, LevelGenerator::Shape shape) {
        Catalogue catalogue;
        std::string error;
        // EXPECT is needed here because ASSERT works only in functions that return void. After a
        // failure the helper still returns the XML of whatever the catalogue holds.
        EXPECT_TRUE(inputs_.Generate(seed, shape, catalogue, error)) << error;
        return levelgen::CatalogueWriter::ToXml(catalogue);
    }

    static inline GeneratorInputs inputs_;
    static inline bool ready_ = false;
    static inline std::string error_;
};

TEST_F(LevelGenScowl, SameSeedGivesTheSameBytes) {
    const LevelGenerator::Shape small{2, 1, 8};
    const std::string first = Generate(42, small);
    // The second run uses the same inputs as the first, so this also shows that a run leaves
    // nothing behind in them that changes the next one.
    EXPECT_EQ(first, Generate(42, small));
    EXPECT_NE(first, Generate(43, small));

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(first.c_str()));
    int levels = 0, bonus = 0;
    for (pugi::xml_node pack : doc.child("xml").children("category"))
        for (pugi::xml_node world : pack.children())
            for (pugi::xml_node level : world.children()) {
                ++levels;
                if (std::string(level.attribute("bonus").value()) == "yes") {
                    ++bonus;
                    EXPECT_FALSE(std::string(level.child_value("additional_letters")).empty());
                }
            }
    // Two packs of one world with eight levels each make 16 levels, and so two runs of eight.
    EXPECT_EQ(levels, 16);
    EXPECT_EQ(bonus, 2) << "one bonus level in each run of eight";
}

// The shipped file is exactly what the kept inputs give: a list edited or refreshed without
// regenerating the levels shows up here.
TEST_F(LevelGenScowl, ShippedLevelFileIsWhatTheGeneratorMakes) {
    const std::string path = std::string(LUMORA_SOURCE_DIR) + "/content/Lexitome.xml";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string shipped{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string made = Generate(LevelGenerator::kShippedSeed, {});
    // The two strings are compared inside EXPECT_TRUE so that a mismatch prints the advice, not
    // both files in full.
    EXPECT_TRUE(made == shipped) << "content/Lexitome.xml differs from a fresh run: run build/levelgen";
}

// Binary mode keeps the bytes as they are, which the exact comparison needs. A file that cannot be
// opened records a failure and reads as an empty string.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The daily pool comes from the same run, after the catalogue and from its own seed: the
// shipped pool is what the run gives, and making it leaves the catalogue as it was.
TEST_F(LevelGenScowl, ShippedDailyPoolIsWhatTheGeneratorMakesAfterAnUnchangedCatalogue) {
    Catalogue catalogue;
    std::vector<levelgen::GeneratedLevel> pool;
    std::string error;
    ASSERT_TRUE(inputs_.GenerateWithDaily(LevelGenerator::kShippedSeed, {}, LevelGenerator::kDailySeed, {}, catalogue,
                                          pool, error))
        << error;
    // Generate makes the catalogue alone from the same seed, so any difference must come from
    // making the pool along with it.
    EXPECT_TRUE(levelgen::CatalogueWriter::ToXml(catalogue) == Generate(LevelGenerator::kShippedSeed, {}))
        << "making the daily pool changed the catalogue";
    const std::string made = levelgen::CatalogueWriter::DailyToXml(pool, LevelGenerator::kDailyFirstDate);
    EXPECT_TRUE(made == ReadWhole(std::string(LUMORA_SOURCE_DIR) + "/content/Daily.xml"))
        << "content/Daily.xml differs from a fresh run: run build/levelgen";
}

TEST_F(LevelGenScowl, DailyPoolRunsOutOfWheelsWithAClearMessage) {
    Catalogue catalogue;
    std::vector<levelgen::GeneratedLevel> pool;
    std::string error;
    LevelGenerator::DailyShape impossible;
    for (auto& day : impossible.week) day.minTargets = day.maxTargets = 60;  // no wheel holds that many targets
    EXPECT_FALSE(inputs_.GenerateWithDaily(1, {1, 1, 4}, 2, impossible, catalogue, pool, error));
    EXPECT_NE(error.find("daily puzzle 0"), std::string::npos) << error;
}

}  // namespace
