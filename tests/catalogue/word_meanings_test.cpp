// The meaning card's lookups: the shipped index, WordNet's morphology, and the sorted-file search
// underneath them.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "catalogue/SortedLineFile.h"
#include "catalogue/WordMeanings.h"
#include "support/TempDir.h"

namespace {

const std::string kContent = std::string(LUMORA_SOURCE_DIR) + "/content";

[[maybe_unused]] std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedMeanings : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the index
    // without checking that it opened.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(meanings.Open(kContent, error)) << error;
    }
    lumora::WordMeanings meanings;
};

TEST_F(ShippedMeanings, InflectedFormsFindTheirBaseWord) {
    struct Case {
        const char* asked;
        const char* headword;  // nullptr: no entry
    };
    // "mice" and "drew" are irregular; "hopped" loses its doubled consonant, "hoping" gets its e
    // back and "cities" turns ies into y. "news" must stay whole although it ends in s. The empty
    // string, the inner space and the bytes outside ASCII must give no entry.
    const Case cases[] = {
        {"tea", "tea"},       {"TEA", "tea"},       {"mice", "mouse"},   {"drew", "draw"},
        {"wraps", "wrap"},    {"boxes", "box"},     {"hoping", "hope"},  {"hopped", "hop"},
        {"cities", "city"},   {"bigger", "big"},    {"women", "woman"},  {"news", "news"},
        {"xqzv", nullptr},    {"", nullptr},        {"te a", nullptr},   {"caf\xc3\xa9", nullptr},
        {"thee", "thee"},     {"zzzz", nullptr},
    };
    for (const Case& c : cases) {
        const auto found = meanings.Find(c.asked);
        if (!c.headword) {
            // The streamed text is evaluated only when the check fails, and then found holds a
            // value, so reading its headword is valid.
            EXPECT_FALSE(found.has_value()) << c.asked << " -> " << found->headword;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.asked;
        EXPECT_EQ(found->headword, c.headword) << c.asked;
        EXPECT_FALSE(found->definitions.empty()) << c.asked;
        EXPECT_LE(found->definitions.size(), 2u) << c.asked;
        EXPECT_TRUE(std::set<std::string>({"noun", "verb", "adjective", "adverb", "pronoun", "preposition", "conjunction", "determiner", "interjection"}).count(found->partOfSpeech))
            << c.asked << ": " << found->partOfSpeech;
    }
}

TEST_F(ShippedMeanings, ProperNameSensesAreLeftOut) {
    // WordNet knows "drew" only as a financier's name; the card must not show that.
    const auto drew = meanings.Find("drew");
    ASSERT_TRUE(drew.has_value());
    // With the name left out, what remains is the past tense of "draw".
    EXPECT_EQ(drew->partOfSpeech, "verb");
    for (const std::string& definition : drew->definitions) EXPECT_EQ(definition.find("financier"), std::string::npos);
}

TEST_F(ShippedMeanings, EveryTargetWordOfTheShippedLevelsAndTheDailyPoolHasAnEntry) {
    // Shared by both files and reported once at the end, so a single run names all the words that
    // lack an entry instead of stopping at the first.
    std::set<std::string> missing;
    for (const auto& [file, path] : {std::pair{"/Lexitome.xml", "//level/words"}, std::pair{"/Daily.xml", "//puzzle/words"}}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kContent + file).c_str())) << file;
        int checked = 0;
        for (const pugi::xpath_node& node : doc.select_nodes(path)) {
            std::stringstream list(node.node().text().get());
            std::string word;
            while (std::getline(list, word, ',')) {
                // Two commas in a row give an empty piece, which is not a word and must not raise
                // the count.
                if (word.empty()) continue;
                ++checked;
                if (!meanings.Find(word)) missing.insert(word);
            }
        }
        // If the path matched no nodes, no word would be looked up and the missing set would stay
        // empty; this keeps such a run from passing.
        EXPECT_GT(checked, 1000) << file;
    }
    std::string names;
    for (const std::string& word : missing) names += word + " ";
    EXPECT_TRUE(missing.empty()) << missing.size() << " target words without a meaning: " << names;
}

class SortedLineFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        const std::string path = dir.File("lines.txt");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is returned. Binary mode keeps each "\n" a single byte on every system. A
        // second call replaces the earlier text.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A folder of its own: test programs run side by side, and not every system gives each
    // process its own id (the browser build's Node runs all say 42).
    TempDir dir;
};

TEST_F(SortedLineFileTest, FindsEveryKeyAndNothingElse) {
    // Long lines push the probes into the middle of lines; the last line has no newline.
    std::string text;
    std::set<std::string> keys;
    for (int i = 0; i < 300; ++i) {
        char key[8];
        // Zero padding makes text order equal number order, as a search in a sorted file needs.
        // Only even numbers are written, k0000 to k0598, so each odd one is an absent key right
        // beside a present one.
        std::snprintf(key, sizeof key, "k%04d", i * 2);
        keys.insert(key);
        // The filler runs from 0 to 36 * 23 = 828 characters, and the index at the end tells which
        // line was returned.
        text += std::string(key) + "\t" + std::string(static_cast<std::size_t>(i % 37) * 23, 'x') + std::to_string(i);
        if (i != 299) text += "\n";
    }
    lumora::SortedLineFile file;
    std::string error;
    ASSERT_TRUE(file.Open(Write(text), error)) << error;
    for (int i = 0; i < 300; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "k%04d", i * 2);
        const auto found = file.Find(key);
        ASSERT_TRUE(found.has_value()) << key;
        EXPECT_TRUE(found->ends_with(std::to_string(i))) << key;
        std::snprintf(key, sizeof key, "k%04d", i * 2 + 1);
        EXPECT_FALSE(file.Find(key).has_value()) << key;
    }
    // These lie before the first key, are a prefix of the keys, extend one, or lie past the end.
    // "k05990" is the last key, k0598, with a 0 added, so comparing only a prefix would find it.
    for (const char* absent : {"a", "k", "k0000x", "z", "k05990"}) EXPECT_FALSE(file.Find(absent).has_value()) << absent;
}

TEST_F(SortedLineFileTest, RefusesWhatIsNotAFileAndCopesWithEmptyOnes) {
    lumora::SortedLineFile file;
    std::string error;
    EXPECT_FALSE(file.Open(dir.File("missing.txt"), error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
    // A folder is refused like a missing file, and a lookup after a refused Open simply finds
    // nothing.
    EXPECT_FALSE(file.Open(dir.path, error));
    EXPECT_FALSE(file.Find("a").has_value());
    ASSERT_TRUE(file.Open(Write(""), error));
    EXPECT_FALSE(file.Find("a").has_value());
    // The same object has been opened before, so the new content must replace the empty file.
    ASSERT_TRUE(file.Open(Write("solo\tone"), error));
    EXPECT_EQ(file.Find("solo").value_or("?"), "one");
    lumora::WordMeanings meanings;
    // The folder holds only lines.txt, so there is no index to open, and lookups must still answer
    // with no entry.
    EXPECT_FALSE(meanings.Open(dir.path, error));
    EXPECT_FALSE(meanings.Find("tea").has_value());
}

}  // namespace
