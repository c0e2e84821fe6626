// Puzzles players make and pass on: the runtime word list (and that it is what the generator
// makes), the code and its check character, building the level from the letters alone, and
// the result text a player shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalogue/FriendPuzzleBuilder.h"
#include "catalogue/PuzzleCode.h"
#include "catalogue/PuzzleResultText.h"
#include "catalogue/WordList.h"
#include "catalogue/WordMeanings.h"
#include "levelgen/GeneratorInputs.h"
#include "levelgen/WordListWriter.h"
#include "support/TempDir.h"

namespace {

using lumora::FriendPuzzleBuilder;
using lumora::PuzzleCode;
using lumora::WordList;
using lumora::WordScreen;

const std::string kContent = std::string(LUMORA_SOURCE_DIR) + "/content";

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Spells(const std::string& letters, const std::string& word) {
    std::string pool = letters;
    for (char c : word) {
        const auto at = pool.find(c);
        if (at == std::string::npos) return false;
        pool.erase(at, 1);
    }
    return true;
}

// --- the word list ---

TEST(WordListExport, KeepsTheGeneratorsRulesPerWord) {
    levelgen::GeneratorInputs inputs;
    inputs.lists.Add("teas", 10, true);     // everyday, with a meaning: a target, tier 0
    inputs.lists.Add("seat", 20, true);     // common: tier 1
    inputs.lists.Add("east", 35, true);     // less common: tier 2
    inputs.lists.Add("eats", 60, true);     // too rare for a target: an extra
    inputs.lists.Add("sate", 10, false);    // a variant spelling only: an extra
    inputs.lists.Add("etas", 10, true);     // no meaning: an extra
    inputs.lists.Add("tase", 10, true);     // screened from targets only: an extra
    inputs.lists.Add("ates", 10, true);     // screened altogether: left out
    inputs.lists.Add("at", 10, true);       // too short
    inputs.lists.Add("seatless", 10, true); // longer than any wheel
    std::string error;
    ASSERT_TRUE(inputs.screen.AddList("fixture", "tase\t1\nates\t2\n", error)) << error;
    TempDir dir;
    {
        std::ofstream(dir.File("Meanings.txt")) << "east\tnoun\t0\tn\tx\nseat\tnoun\t0\tn\tx\nteas\tnoun\t0\tn\tx\n";
        std::ofstream(dir.File("MeaningsExceptions.txt")) << "";
    }
    ASSERT_TRUE(inputs.meanings.Open(dir.path, error)) << error;
    EXPECT_EQ(levelgen::WordListWriter::ToText(inputs), "#lumora-words\t1\naest\teast2 eats etas sate seat1 tase teas0\n");
}

TEST(WordListExport, ShippedWordListIsWhatTheGeneratorMakes) {
    levelgen::GeneratorInputs inputs;
    std::string error;
    ASSERT_TRUE(inputs.Load(levelgen::GeneratorInputs::DefaultPaths(LUMORA_SOURCE_DIR), error)) << error;
    const std::string made = levelgen::WordListWriter::ToText(inputs);
    EXPECT_TRUE(made == ReadWhole(kContent + "/" + WordList::kFile))
        << "content/Words.txt differs from a fresh run: run build/levelgen --word-list content/Words.txt";
}

TEST(WordList, FindsWordsByTheirLettersAndRefusesAnotherFormat) {
    WordList list;
    std::string error;
    ASSERT_TRUE(list.Open(kContent + "/" + WordList::kFile, error)) << error;
    const auto tea = list.Find("tea");
    ASSERT_TRUE(tea);
    EXPECT_TRUE(tea->target());
    EXPECT_FALSE(list.Find("zzzz"));
    const std::vector<WordList::Word> spelled = list.SpelledFrom("ate");
    std::vector<std::string> words;
    for (const auto& w : spelled) words.push_back(w.text);
    EXPECT_TRUE(std::find(words.begin(), words.end(), "eat") != words.end());
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    EXPECT_TRUE(list.SpelledFrom("ABC").empty()) << "upper case is no key";
    EXPECT_TRUE(list.SpelledFrom("abcdefgh").empty()) << "longer than any wheel";

    TempDir dir;
    std::ofstream(dir.File("other.txt")) << "aet\tate eat tea\n";
    WordList other;
    EXPECT_FALSE(other.Open(dir.File("other.txt"), error));
    EXPECT_NE(error.find("not a word list of this version"), std::string::npos) << error;
    EXPECT_FALSE(other.Open(dir.File("missing.txt"), error));
}

// --- the code ---

TEST(PuzzleCodeText, EncodesVersionLettersAndCheck) {
    const std::string code = PuzzleCode::Encode("rtepsro");
    EXPECT_EQ(code.substr(0, 13), "LUM1-RTEPSRO-");
    EXPECT_EQ(code.size(), 14u);
    const PuzzleCode::Decoded back = PuzzleCode::Decode(code);
    ASSERT_TRUE(back.ok) << back.reason;
    EXPECT_EQ(back.letters, "rtepsro");
    // Case, surrounding spaces and left-out dashes are forgiven; the letters are not changed.
    for (std::string typed : {std::string(" lum1-rtepsro-") + char(std::tolower(code.back())) + "\n",
                              "LUM1RTEPSRO" + code.substr(13), "LUM1-RTEPSRO" + code.substr(13)}) {
        const PuzzleCode::Decoded d = PuzzleCode::Decode(typed);
        EXPECT_TRUE(d.ok && d.letters == "rtepsro") << typed << ": " << d.reason;
    }
    EXPECT_EQ(PuzzleCode::Encode("abcd"), "");
    EXPECT_EQ(PuzzleCode::Encode("abcdefgh"), "");
    EXPECT_EQ(PuzzleCode::Encode("Abcde"), "");
}

TEST(PuzzleCodeText, TheCheckCatchesEveryChangedLetterAndEverySwap) {
    for (const std::string letters : {"rtepsro", "aelntp", "readgn", "zzqxa"}) {
        const std::string code = PuzzleCode::Encode(letters);
        const std::string upper = code.substr(5, letters.size());
        const std::string check = code.substr(code.size() - 1);
        for (std::size_t i = 0; i < upper.size(); ++i) {
            for (char c = 'A'; c <= 'Z'; ++c) {
                if (c == upper[i]) continue;
                std::string changed = upper;
                changed[i] = c;
                EXPECT_FALSE(PuzzleCode::Decode("LUM1-" + changed + "-" + check).ok) << changed;
            }
            if (i + 1 < upper.size() && upper[i] != upper[i + 1]) {
                std::string swapped = upper;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_FALSE(PuzzleCode::Decode("LUM1-" + swapped + "-" + check).ok) << swapped;
            }
        }
        // No check character looks like another character.
        EXPECT_EQ(std::string(PuzzleCode::kCheckAlphabet).find_first_of("IO01258"), std::string::npos);
    }
}

TEST(PuzzleCodeText, BadCodesAreRefusedWithTheirReason) {
    const std::string good = PuzzleCode::Encode("rtepsro");
    const char check = good.back();
    const char wrongCheck = check == 'A' ? 'B' : 'A';
    struct Case {
        std::string code;
        std::string reason;  // a part of the reason given
    } cases[] = {
        {"", "Type a puzzle code"},
        {"   ", "Type a puzzle code"},
        {"LUM2-RTEPSRO-K", "newer Lumora"},
        {"LUM9-RTEPSRO-K", "newer Lumora"},
        {"LUM0-RTEPSRO-K", "not one Lumora ever used"},
        {"LUM00001-RTEPSRO-K", "not one Lumora ever used"},
        {"LUM-RTEPSRO-K", "version number"},
        {"LOM1-RTEPSRO-K", "starts with LUM"},
        {"lumora:LUM1-RTEPSRO-K", "only letters, digits and dashes"},
        {std::string("LUM1-RTEPSRO-") + wrongCheck, "mistake"},
        {"LUM1-RTEPSRO-O", "cannot be right"},
        {"LUM1-RTEP5RO-K", "letters only"},
        {"LUM1-RTEP-K", "5 to 7 letters"},
        {"LUM1-RTEPSROAB-K", "5 to 7 letters"},
        {"LUM1--RTEPSRO-K", "dashes"},
        {"LUM1-RTEPSRO-", "dashes"},
        {"LUM1-RT-EPSRO-K", "dashes"},
        {"LUM1-RTEPSRO-KK", "one check character"},
        {"LUM1-RTEPS\xC3\x96-K", "only letters, digits and dashes"},
        {"LUM1-RTEPSRO\x01-K", "only letters, digits and dashes"},
        {"LUM1;rm -rf", "only letters, digits and dashes"},
        {"LUM1-" + std::string(5000, 'A') + "-K", "too long"},
        {"LUM1", "missing its letters"},
    };
    for (const Case& c : cases) {
        const PuzzleCode::Decoded d = PuzzleCode::Decode(c.code);
        EXPECT_FALSE(d.ok) << c.code;
        EXPECT_NE(d.reason.find(c.reason), std::string::npos) << c.code.substr(0, 40) << " -> " << d.reason;
    }
}

TEST(PuzzleCodeText, LinksCarryTheirCode) {
    EXPECT_EQ(PuzzleCode::FromLink("lumora:LUM1-RTEPSRO-K"), "LUM1-RTEPSRO-K");
    EXPECT_EQ(PuzzleCode::FromLink("LUMORA://LUM1-RTEPSRO-K/"), "LUM1-RTEPSRO-K");
    EXPECT_EQ(PuzzleCode::FromLink("https://example.org/lumora.html#p=LUM1-RTEPSRO-K"), "LUM1-RTEPSRO-K");
    EXPECT_EQ(PuzzleCode::FromLink("https://example.org/lumora.html"), "");
    EXPECT_EQ(PuzzleCode::FromLink("mailto:someone"), "");
}

// --- the level ---

class ShippedWords : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ready_ = builder_.Open(kContent, error) && meanings_.Open(kContent, error) &&
                 screen_.Load(kContent + "/" + WordScreen::kFolder, error);
        error_ = error;
    }
    void SetUp() override { ASSERT_TRUE(ready_) << error_; }
    static inline FriendPuzzleBuilder builder_;
    static inline lumora::WordMeanings meanings_;
    static inline WordScreen screen_;
    static inline bool ready_ = false;
    static inline std::string error_;
};

TEST_F(ShippedWords, FiftyWordsMakeTheSameLevelFromTheirCodes) {
    const char* seeds[] = {"planet", "garden", "reports", "stone",  "winter", "silver", "bread",   "cream",  "lemon",
                           "sugar",  "honey",  "flour",   "melon",  "peach",  "mango",  "olive",   "onion",  "pasta",
                           "salad",  "toast",  "apple",   "cheese", "carrot", "potato", "tomato",  "pepper", "cookie",
                           "kettle", "dinner", "supper",  "plate",  "table",  "chair",  "stove",   "heart",  "dream",
                           "water",  "earth",  "smile",   "friend", "travel", "river",  "ocean",   "forest", "summer",
                           "castle", "knight", "bridge",  "market", "silent", "listen", "teacher"};
    std::set<std::string> codes;
    for (const char* seed : seeds) {
        SCOPED_TRACE(seed);
        const FriendPuzzleBuilder::Result made = builder_.FromWord(seed);
        ASSERT_TRUE(made.ok) << made.reason;
        const lumora::FriendLevel& level = made.level;
        EXPECT_TRUE(codes.insert(made.code).second) << "two words gave one code";
        // The word's letters, 3 to 10 targets, one of them using every letter, all spelled from
        // the wheel, each with a meaning and passing the screen; extras pass the screen too.
        EXPECT_EQ(WordList::KeyOf(level.letters), WordList::KeyOf(seed));
        EXPECT_NE(level.letters, seed) << "the wheel should not spell the word";
        EXPECT_GE(level.targets.size(), 3u);
        EXPECT_LE(level.targets.size(), 10u);
        EXPECT_TRUE(std::find(level.targets.begin(), level.targets.end(), seed) != level.targets.end());
        for (const std::string& t : level.targets) {
            EXPECT_TRUE(Spells(level.letters, t)) << t;
            EXPECT_TRUE(meanings_.Find(t)) << t;
            EXPECT_TRUE(screen_.Allows(t, WordScreen::Use::Target)) << t;
        }
        for (const std::string& e : level.extras) {
            EXPECT_TRUE(Spells(level.letters, e)) << e;
            EXPECT_TRUE(screen_.Allows(e, WordScreen::Use::Extra)) << e;
            EXPECT_TRUE(std::find(level.targets.begin(), level.targets.end(), e) == level.targets.end()) << e;
        }
        EXPECT_TRUE(std::is_sorted(level.targets.begin(), level.targets.end(), [](const auto& a, const auto& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }));

        // The code alone, as typed by a friend, gives the same level.
        std::string typed = made.code;
        std::transform(typed.begin(), typed.end(), typed.begin(), ::tolower);
        const FriendPuzzleBuilder::Result received = builder_.FromCode(typed);
        ASSERT_TRUE(received.ok) << received.reason;
        EXPECT_EQ(received.level, level);
        EXPECT_EQ(received.code, made.code);
        EXPECT_EQ(builder_.FromWord(seed).code, made.code) << "the same word, the same code";
    }
}

TEST_F(ShippedWords, RefusedWordsSayWhyAndSuggestOneThatWorks) {
    struct Case {
        const char* word;
        const char* reason;
        bool suggests;
    } cases[] = {
        {"cat", "5 to 7 letters", false},
        {"xylophone", "5 to 7 letters", false},
        {"", "Type a word", false},
        {"caf\xc3\xa9s", "A to Z only", false},
        {"pl4net", "A to Z only", false},
        {"qzxvbn", "not in the game's word list", true},
        {"lymph", "Only 2 everyday words", true},
        {"fjord", "too rare", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const FriendPuzzleBuilder::Result r = builder_.FromWord(c.word);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
        EXPECT_EQ(!r.suggestion.empty(), c.suggests) << r.suggestion;
        if (!r.suggestion.empty()) {
            std::string lower = r.suggestion;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            EXPECT_TRUE(builder_.FromWord(lower).ok) << "the suggestion " << r.suggestion << " makes no puzzle";
        }
    }
}

TEST(FriendPuzzleScreen, TheReceiversScreenRefusesACodeItsWordsFail) {
    // A code made where "plane" was fine, opened by a game whose screen refuses it.
    FriendPuzzleBuilder sender, strict;
    std::string error;
    ASSERT_TRUE(sender.Open(kContent, error)) << error;
    const FriendPuzzleBuilder::Result made = sender.FromWord("planet");
    ASSERT_TRUE(made.ok) << made.reason;
    ASSERT_TRUE(std::find(made.level.targets.begin(), made.level.targets.end(), "plane") != made.level.targets.end());

    for (const auto& [list, what] : {std::pair{"plane\t2\n", "refused altogether"}, std::pair{"plane\t1\n", "as a target"},
                                     std::pair{"planet\t1\n", "the word of every letter"}}) {
        SCOPED_TRACE(what);
        WordScreen screen;
        ASSERT_TRUE(screen.AddList("fixture", list, error)) << error;
        FriendPuzzleBuilder b;
        ASSERT_TRUE(b.Open(kContent + "/" + WordList::kFile, std::move(screen), error)) << error;
        const FriendPuzzleBuilder::Result r = b.FromCode(made.code);
        if (std::string(what) == "refused altogether") {
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.reason.find("keeps out of puzzles"), std::string::npos) << r.reason;
        } else if (std::string(what) == "the word of every letter") {
            // Without it the letters make no puzzle, so the code is refused, not rebuilt otherwise.
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.reason.find("No everyday word uses all"), std::string::npos) << r.reason;
        } else {
            // A word the screen keeps off the grid moves to the extras; the rest still stands.
            ASSERT_TRUE(r.ok) << r.reason;
            EXPECT_TRUE(std::find(r.level.targets.begin(), r.level.targets.end(), "plane") == r.level.targets.end());
            EXPECT_TRUE(std::find(r.level.extras.begin(), r.level.extras.end(), "plane") != r.level.extras.end());
        }
        if (std::string(what) == "the word of every letter") {
            EXPECT_FALSE(b.FromWord("planet").ok);
            EXPECT_NE(b.FromWord("planet").reason.find("kept out of puzzles"), std::string::npos);
        }
    }
    // A word of 4+ letters the screen never accepts hides in the letters: the code is refused.
    WordScreen blocking;
    ASSERT_TRUE(blocking.AddList("fixture", "leant\t2\n", error)) << error;
    ASSERT_TRUE(strict.Open(kContent + "/" + WordList::kFile, std::move(blocking), error)) << error;
    const FriendPuzzleBuilder::Result blocked = strict.FromCode(made.code);
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.reason.find("keeps out of puzzles"), std::string::npos) << blocked.reason;
}

TEST(FriendPuzzleBuilderOpen, WithoutItsWordListNothingIsBuilt) {
    FriendPuzzleBuilder builder;
    std::string error;
    TempDir dir;
    EXPECT_FALSE(builder.Open(dir.path, error));
    const FriendPuzzleBuilder::Result r = builder.FromCode(PuzzleCode::Encode("rtepsro"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("word list is missing"), std::string::npos) << r.reason;
}

// --- the shared result ---

TEST(PuzzleResult, TextForAPlayedPuzzleCharacterForCharacter) {
    lumora::PuzzleResultText::Played played;
    played.heading = "Lumora daily 2027-01-01";
    played.targets = {"ape", "pea", "tape", "pate", "plate"};
    played.found = {"plate", "tape", "ape"};  // found in this order; "pea", "pate" not found
    played.hinted = {"tape", "pate"};         // a hint helped tape; pate got a hint, still not found
    played.hints = 2;
    played.streak = 3;
    const std::string G = "\xF0\x9F\x9F\xA9", Y = "\xF0\x9F\x9F\xA8", W = "\xE2\xAC\x9C";
    EXPECT_EQ(lumora::PuzzleResultText::Of(played), "Lumora daily 2027-01-01\n"
                                                     "3/5 words, 2 hints, streak 3\n" +
                                                         G + G + G + G + G + "\n" + Y + Y + Y + Y + "\n" + G + G + G +
                                                         "\n" + W + W + W + "\n" + W + W + W + W + "\n");
    played.streak = -1;
    played.hints = 1;
    played.heading = "Lumora friend puzzle LUM1-AELTP-X";
    const std::string text = lumora::PuzzleResultText::Of(played);
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "Lumora friend puzzle LUM1-AELTP-X\n3/5 words, 1 hint\n");
    for (const std::string& w : played.targets) EXPECT_EQ(text.find(w), std::string::npos) << "spoils " << w;
}

}  // namespace
