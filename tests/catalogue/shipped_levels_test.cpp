// Walks every level of the shipped level file and holds it to the word rules players
// judge the game by: real common words, every valid word accepted, nothing offensive (the
// word screen kept in content/wordscreen/).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/WordScreen.h"
#include "levelgen/WordLists.h"
#include "levelgen/WordSet.h"

namespace {

const std::string kShippedFile = std::string(LUMORA_SOURCE_DIR) + "/content/Lexitome.xml";
const std::string kDailyFile = std::string(LUMORA_SOURCE_DIR) + "/content/Daily.xml";
const std::string kScreen = std::string(LUMORA_SOURCE_DIR) + "/content/" + lumora::WordScreen::kFolder;
const std::string kNotTargets = std::string(LUMORA_SOURCE_DIR) + "/tools/levelgen/not_targets.txt";
// The word lists come from the system's installed dictionary folder, not from the source tree.
const std::string kScowl = "/usr/share/dict/scowl";

using Counts = std::array<int, 26>;

// Counts how often each letter from a to z occurs. Other characters are skipped, which also keeps
// the index inside the 26 entries.
Counts CountsOf(const std::string& letters) {
    Counts c{};
    for (char ch : letters)
        if (ch >= 'a' && ch <= 'z') ++c[ch - 'a'];
    return c;
}

// True when no letter is needed more often than the wheel has it. "noon" does not fit the wheel
// "none": it needs two of the letter o and the wheel has one.
bool Fits(const Counts& word, const Counts& wheel) {
    for (int i = 0; i < 26; ++i)
        if (word[i] > wheel[i]) return false;
    return true;
}

bool SpelledBy(const std::string& word, const std::string& wheel) {
    return Fits(CountsOf(word), CountsOf(wheel));
}

// The game's own list rule: split at every comma, an empty text is one empty entry.
std::vector<std::string> Split(const std::string& text) {
    // Starting with one empty entry means the result is never an empty vector. "ab,,cd" gives
    // "ab", "" and "cd", and a comma at the end leaves an empty last entry, so stray commas stay
    // visible to the tests.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == ',') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// One puzzle as read from either file, kept close to the raw text so that the tests can judge
// mistakes in it. Positions count from 0.
struct Level {
    int pack = 0, world = 0, level = 0;
    std::string bonusAttr;
    std::string wheel;  // the `letters` entries joined
    std::vector<std::string> letters, words, extras, solved, bonusLetters;
    // The two `has` flags tell an absent element from an empty one, because both give the same
    // list with one empty entry.
    bool hasSolved = false, hasBonusLetters = false, plainText = true;
    // Stays -1 for daily puzzles and for a world without the attribute, so such a world fails the
    // size checks.
    int worldMaxLetters = -1;
    bool daily = false;  // a puzzle of the daily pool; `level` is its place in the pool

    // Anything but the exact text "yes" counts as a plain level here; the list test separately
    // refuses values other than "yes" and "no".
    bool bonus() const { return bonusAttr == "yes"; }
    // Letters the player can use once any bonus letter has joined the wheel.
    std::string fullWheel() const {
        // Bonus letters are added on bonus levels only, so a plain level has the same letters here
        // as in `wheel`.
        std::string all = wheel;
        if (bonus())
            for (const std::string& b : bonusLetters) all += b;
        return all;
    }
    std::string where() const {
        std::ostringstream s;
        if (daily) {
            s << "daily puzzle " << level;
            return s.str();
        }
        s << "pack " << pack << ", world " << world << ", level " << level;
        return s.str();
    }
};

// Lower and upper bounds of wheel size (with any bonus letter) and target count per pack.
struct Ramp {
    // Both ends of each range are allowed. The row is chosen by pack number, so the table needs
    // one row for each pack.
    int minLetters, maxLetters, minTargets, maxTargets;
};
constexpr std::array<Ramp, 7> kRamp{{
    {3, 5, 2, 5}, {4, 5, 3, 6}, {5, 6, 4, 6}, {5, 6, 4, 7}, {6, 6, 5, 8}, {6, 7, 5, 9}, {6, 7, 6, 10},
}};

// Loads the level file, the daily pool and the word lists once and shares them between the tests
// through static members. The tests only read that data, so their order does not matter.
class ShippedLevels : public ::testing::Test {
protected:
    // Failures are recorded in flags here and reported by SetUp, which runs before each test and
    // can skip or fail it. When the level file does not exist, nothing else is loaded.
    static void SetUpTestSuite() {
        if (!std::filesystem::exists(kShippedFile)) return;
        loaded_ = doc_.load_file(kShippedFile.c_str());
        std::string error;
        // The chain stops at the first list that fails to load, so the error text belongs to that
        // list.
        listsLoaded_ = lists_.Load(kScowl, error) && screen_.Load(kScreen, error) &&
                       notTargets_.Load(kNotTargets, error);
        loadError_ = error;
        // Done before the early return below, so the pool has its own result even when the level
        // file does not parse.
        LoadPool();
        if (!loaded_) return;
        int p = 0;
        for (pugi::xml_node pack : doc_.child("xml").children("category")) {
            int w = 0;
            for (pugi::xml_node world : pack.children()) {
                int l = 0;
                for (pugi::xml_node node : world.children()) {
                    Level level;
                    level.pack = p, level.world = w, level.level = l++;
                    // A missing attribute reads as an empty text, which the list test then reports
                    // as neither "yes" nor "no".
                    level.bonusAttr = node.attribute("bonus").value();
                    level.worldMaxLetters = world.attribute("maxletters").as_int(-1);
                    ReadLists(node, level);
                    levels_.push_back(level);
                }
                ++w;
            }
            ++p;
        }
    }

    // Fills the five lists of a puzzle and joins its letters into the wheel. Catalogue levels and
    // daily puzzles both pass through here, so the two are read by the same rules.
    static void ReadLists(pugi::xml_node node, Level& level) {
        auto list = [&](const char* name, std::vector<std::string>& out, bool* present) {
            pugi::xml_node e = node.child(name);
            if (present) *present = bool(e);
            // child_value below returns the text of the first text node only. A nested element or
            // a comment could split the list and hide its second half, so a child that is not
            // plain text marks the level for the list test.
            for (pugi::xml_node c : e.children())
                if (c.type() != pugi::node_pcdata) level.plainText = false;
            out = Split(e.child_value());
        };
        list("letters", level.letters, nullptr);
        list("words", level.words, nullptr);
        list("additional_words", level.extras, nullptr);
        list("solved_words", level.solved, &level.hasSolved);
        list("additional_letters", level.bonusLetters, &level.hasBonusLetters);
        for (const std::string& s : level.letters) level.wheel += s;
    }

    static void LoadPool() {
        poolLoaded_ = poolDoc_.load_file(kDailyFile.c_str());
        int i = 0;
        for (pugi::xml_node node : poolDoc_.child("daily").children()) {
            Level level;
            level.daily = true;
            // The place in the pool is the only position a daily puzzle has; pack and world stay 0
            // and mean nothing for it.
            level.level = i++;
            level.bonusAttr = "no";  // daily puzzles are plain levels
            // Set before ReadLists, which can only turn the flag off. An element with another name
            // is therefore still reported by the list test, even when its lists are clean.
            level.plainText = node.name() == std::string("puzzle");
            ReadLists(node, level);
            pool_.push_back(level);
        }
    }

    // The catalogue's levels, then the daily pool's puzzles.
    static std::vector<Level> Everything() {
        std::vector<Level> all = levels_;
        all.insert(all.end(), pool_.begin(), pool_.end());
        return all;
    }

    // A missing level file skips the tests, since it is generated, while a file that is there but
    // does not parse fails them. The checks for the pool and the word lists keep the tests from
    // passing on empty data.
    void SetUp() override {
        if (!std::filesystem::exists(kShippedFile)) GTEST_SKIP() << "content/Lexitome.xml has not been generated yet";
        ASSERT_TRUE(loaded_) << kShippedFile << " does not parse";
        ASSERT_TRUE(poolLoaded_) << kDailyFile << " does not parse";
        ASSERT_TRUE(listsLoaded_) << loadError_;
    }

    // Drops the empty entries that Split makes, so an empty optional list becomes an empty vector.
    // Comparing the sizes before and after shows whether a list had stray commas.
    static std::vector<std::string> NonEmpty(const std::vector<std::string>& list) {
        std::vector<std::string> out;
        for (const std::string& s : list)
            if (!s.empty()) out.push_back(s);
        return out;
    }

    static inline pugi::xml_document doc_, poolDoc_;
    static inline bool loaded_ = false, listsLoaded_ = false, poolLoaded_ = false;
    static inline std::vector<Level> pool_;
    static inline std::string loadError_;
    static inline levelgen::WordLists lists_;
    static inline lumora::WordScreen screen_;
    static inline levelgen::WordSet notTargets_;
    static inline std::vector<Level> levels_;
};

TEST_F(ShippedLevels, HasTheCatalogueShapeAndDistinctFriendlyNames) {
    pugi::xml_node root = doc_.child("xml");
    std::set<std::string> names;
    int packs = 0, titled = 0;
    for (pugi::xml_node pack : root.children("category")) {
        ++packs;
        const std::string name = pack.attribute("name").value();
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 16u) << name;
        names.insert(name);
        int worlds = 0;
        for (pugi::xml_node world : pack.children()) {
            ++worlds, ++titled;
            const std::string title = world.attribute("title").value();
            EXPECT_FALSE(title.empty());
            EXPECT_LE(title.size(), 16u) << title;
            names.insert(title);
            // 7 packs of 4 worlds of 16 levels make the 448 levels expected below.
            EXPECT_EQ(std::distance(world.children().begin(), world.children().end()), 16) << title;
        }
        EXPECT_EQ(worlds, 4) << name;
    }
    EXPECT_EQ(packs, 7);
    // The loop above visits only `category` elements; this counts the root's children of whatever
    // name, so an extra element beside the packs shows up.
    EXPECT_EQ(std::distance(root.children().begin(), root.children().end()), 7) << "only packs under the root";
    // 7 pack names and 28 world titles go into one set, so a world named like a pack is caught
    // too.
    EXPECT_EQ(names.size(), 35u) << "every pack name and world title differs";
    // Stops the test on a wrong count, because the next line takes the last level and needs the
    // list not to be empty.
    ASSERT_EQ(levels_.size(), 448u);
    EXPECT_EQ(levels_.back().where(), "pack 6, world 3, level 15");
}

// The later tests count letters and compare lengths, which gives meaningful results only if these
// lists hold single lower case letters and plain words.
TEST_F(ShippedLevels, ListsArePlainLowerCaseLetters) {
    for (const Level& lv : Everything()) {
        EXPECT_TRUE(lv.plainText) << lv.where() << ": a list holds markup";
        EXPECT_TRUE(lv.bonusAttr == "yes" || lv.bonusAttr == "no") << lv.where();
        for (const std::string& letter : lv.letters)
            EXPECT_TRUE(letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z') << lv.where() << ": \"" << letter << "\"";
        for (const auto* list : {&lv.words, &lv.solved, &lv.extras})
            for (const std::string& word : NonEmpty(*list))
                EXPECT_TRUE(levelgen::WordLists::IsPlainWord(word)) << lv.where() << ": \"" << word << "\"";
        // Only the optional lists may be empty, and then as one empty entry.
        EXPECT_EQ(NonEmpty(lv.words).size(), lv.words.size()) << lv.where();
        const std::size_t extras = NonEmpty(lv.extras).size();
        // No extras must appear as exactly one empty entry. The text "ab,cd," splits into three
        // entries of which two hold words, so it fails.
        EXPECT_EQ(lv.extras.size(), extras == 0 ? 1u : extras) << lv.where();
    }
}

// Screened words are named by their first letter only, here as in the content check.
TEST_F(ShippedLevels, WordsAreCommonSpellableUniqueAndPassTheScreen) {
    using Use = lumora::WordScreen::Use;
    const std::vector<std::string> neverAccepted = screen_.NeverAccepted();
    for (const Level& lv : Everything()) {
        const std::string wheel = lv.fullWheel();
        // One set for the three lists of a level, so a word that is both a target and an extra is
        // reported, not only one repeated within its list.
        std::set<std::string> seen;
        // Targets and solved words must be common and not on the not_targets list; extras only
        // have to be valid words. The screen is asked with the matching use.
        auto check = [&](const std::string& word, bool mustBeCommon) {
            const Use use = mustBeCommon ? Use::Target : Use::Extra;
            // Comes first and returns at once, because the messages further down print the word in
            // full.
            if (!screen_.Allows(word, use)) {
                ADD_FAILURE() << lv.where() << ": " << lumora::WordScreen::Masked(word) << " is ruled out";
                return;
            }
            EXPECT_GE(word.size(), 3u) << lv.where() << ": " << word;
            EXPECT_TRUE(SpelledBy(word, wheel)) << lv.where() << ": " << word << " from " << wheel;
            EXPECT_TRUE(seen.insert(word).second) << lv.where() << ": " << word << " twice";
            EXPECT_TRUE(mustBeCommon ? lists_.IsCommon(word) && !notTargets_.Contains(word) : lists_.IsValid(word))
                << lv.where() << ": " << (mustBeCommon ? "unfit target " : "unknown extra ") << word;
        };
        for (const std::string& w : lv.words) check(w, true);
        for (const std::string& w : NonEmpty(lv.solved)) check(w, true);
        for (const std::string& w : NonEmpty(lv.extras)) check(w, false);
        // Nor should a rude word hide in the letters for players to find.
        for (const std::string& rude : neverAccepted)
            if (rude.size() >= 4 && levelgen::WordLists::IsPlainWord(rude)) {
                // The bonus letter is part of this wheel, so a word that becomes possible only
                // after that letter joins is found as well. Words under four letters are not
                // looked for.
                EXPECT_FALSE(SpelledBy(rude, wheel)) << lv.where() << ": " << lumora::WordScreen::Masked(rude);
            }
    }
}

// A valid word the level does not list would be judged wrong: every one must be there, except
// the words the screen keeps out of the jar.
TEST_F(ShippedLevels, EveryValidWordOfTheWheelIsListed) {
    // Letter counts are worked out once here, since every candidate is tried against every level
    // and pool puzzle. Lengths 3 to 8 are enough: three is the shortest word a level may list, and
    // the largest wheel the other tests allow has seven letters.
    std::vector<std::pair<std::string, Counts>> candidates;
    for (const auto& [word, entry] : lists_.Words())
        if (word.size() >= 3 && word.size() <= 8 && screen_.Allows(word, lumora::WordScreen::Use::Extra))
            candidates.emplace_back(word, CountsOf(word));
    for (const Level& lv : Everything()) {
        const std::string wheel = lv.fullWheel();
        const Counts counts = CountsOf(wheel);
        // A word may be in any of the three lists. The empty entry of an empty list does no harm,
        // as candidates have at least three letters.
        std::set<std::string> listed(lv.words.begin(), lv.words.end());
        listed.insert(lv.extras.begin(), lv.extras.end());
        listed.insert(lv.solved.begin(), lv.solved.end());
        // The length comparison is a cheap filter that spares most long words the check of 26
        // counts.
        for (const auto& [word, wc] : candidates)
            if (word.size() <= wheel.size() && Fits(wc, counts)) {
                EXPECT_TRUE(listed.count(word)) << lv.where() << ": " << word << " missing from " << wheel;
            }
    }
}

TEST_F(ShippedLevels, DifficultyRisesWithinTheRampAndTheGridStaysLegible) {
    // Totals for each pack. Comparing totals instead of averages is fair because the shape test
    // holds every pack to 64 levels.
    std::map<int, double> letterSum, targetSum;
    int threeLetterWheels = 0;
    for (const Level& lv : levels_) {
        const Ramp& ramp = kRamp[static_cast<std::size_t>(lv.pack)];
        const int wheel = static_cast<int>(lv.fullWheel().size());
        const int targets = static_cast<int>(lv.words.size());
        EXPECT_GE(wheel, ramp.minLetters) << lv.where();
        EXPECT_LE(wheel, ramp.maxLetters) << lv.where();
        EXPECT_GE(targets, ramp.minTargets) << lv.where();
        EXPECT_LE(targets, ramp.maxTargets) << lv.where();
        if (wheel == 3) ++threeLetterWheels;

        // Solved words take up rows only on bonus levels. Eight targets and two solved words make
        // 10 rows, five in each of two columns, which is the limit.
        const int rows = targets + (lv.bonus() ? static_cast<int>(NonEmpty(lv.solved).size()) : 0);
        EXPECT_LE(rows, 10) << lv.where() << ": at most five rows per column";
        const bool twoColumns = lv.bonus() || targets >= 4;
        if (twoColumns) {
            // Counts the letter cells of the target words, which start out hidden; the solved
            // words are left out. A level laid out in two columns needs at least as many as its
            // pack number, so six in pack 6.
            int hidden = 0;
            for (const std::string& w : lv.words) hidden += static_cast<int>(w.size());
            EXPECT_GE(hidden, lv.pack) << lv.where() << ": too few hidden cells for the bonus cells";
        }
        // The longest target uses every letter, as players expect.
        std::size_t longest = 0;
        for (const std::string& w : lv.words) longest = std::max(longest, w.size());
        // Uses the wheel with the bonus letter: a bonus level with five letters of its own and one
        // more needs a target of six letters.
        EXPECT_EQ(longest, lv.fullWheel().size()) << lv.where();

        letterSum[lv.pack] += wheel;
        targetSum[lv.pack] += targets;
    }
    // The rise is required strictly between neighbouring packs, not from level to level, so single
    // levels may be easier than the one before.
    for (int p = 1; p < 7; ++p) {
        EXPECT_GT(letterSum[p], letterSum[p - 1]) << "pack " << p << " wheels grow";
        EXPECT_GT(targetSum[p], targetSum[p - 1]) << "pack " << p << " has more words";
    }
    EXPECT_LE(threeLetterWheels, 6) << "three-letter wheels are a rare opener";
}

TEST_F(ShippedLevels, NoTwoLevelsOrDailyPuzzlesShareAWheel) {
    std::map<std::string, std::string> owner;
    for (const Level& lv : Everything()) {
        // Sorting the letters makes wheels that differ only in order equal: "tac" and "cat" both
        // become "act". The bonus letter is left out, so two levels that differ only in that
        // letter still count as a repeat.
        std::string key = lv.wheel;
        std::sort(key.begin(), key.end());
        // emplace keeps the first entry when the key is already there, so the message names the
        // earlier level with this wheel.
        auto [it, inserted] = owner.emplace(key, lv.where());
        EXPECT_TRUE(inserted) << lv.where() << " repeats the wheel of " << it->second << ": " << key;
    }
}

TEST_F(ShippedLevels, MaxLettersIsTheLargestWheelOfEachWorld) {
    std::map<std::pair<int, int>, int> largest, declared;
    for (const Level& lv : levels_) {
        // A new entry starts at 0, so the first level of a world always sets it. Only the level's
        // own letters are counted, without the bonus letter.
        auto& l = largest[{lv.pack, lv.world}];
        l = std::max(l, static_cast<int>(lv.letters.size()));
        declared[{lv.pack, lv.world}] = lv.worldMaxLetters;
        // A bonus letter joining the wheel never makes it larger than the world says.
        EXPECT_LE(static_cast<int>(lv.fullWheel().size()), lv.worldMaxLetters) << lv.where();
    }
    // The declared number must be reached exactly, not merely respected. In a world that declares
    // 6, some level has six letters of its own, and a bonus level with one extra letter can have
    // at most five.
    for (const auto& [world, size] : largest)
        EXPECT_EQ(declared[world], size) << "pack " << world.first << ", world " << world.second;
}

// The first pack brings in a new wheel size every couple of worlds instead of one long run of
// look-alike small wheels.
TEST_F(ShippedLevels, TheFirstPackBringsInANewWheelSizeEveryFewWorlds) {
    std::map<int, std::set<int>> sizes;  // plain levels' wheels, per world of the first pack
    std::map<int, double> mean;
    // Near-identical levels in a row: the same wheel size and the same number of words.
    int run = 0, longestRun = 0;
    std::pair<int, int> last{0, 0};
    for (const Level& lv : levels_) {
        if (lv.pack != 0 || lv.bonus()) continue;
        const int wheel = static_cast<int>(lv.wheel.size());
        sizes[lv.world].insert(wheel);
        mean[lv.world] += wheel;
        const std::pair<int, int> kind{wheel, static_cast<int>(lv.words.size())};
        run = kind == last ? run + 1 : 1;
        last = kind;
        longestRun = std::max(longestRun, run);
    }
    std::set<int> all;
    for (const auto& [world, s] : sizes) all.insert(s.begin(), s.end());
    EXPECT_EQ(all, (std::set<int>{3, 4, 5}));
    EXPECT_TRUE(sizes[0].count(3) && sizes[1].count(4) && sizes[1].count(5)) << "a new size in each of the first worlds";
    for (int w = 1; w < 4; ++w) EXPECT_GE(mean[w], mean[w - 1]) << "world " << w << "'s wheels never shrink";
    EXPECT_GT(mean[2], mean[0]);
    EXPECT_LE(longestRun, 12) << "no long run of look-alike levels";
}

// A daily puzzle is a plain level; the week sets its size: five letters and about six words
// early in the week, seven letters and up to ten on Sunday.
TEST_F(ShippedLevels, DailyPoolFollowsTheWeekFromEasyToHardest) {
    pugi::xml_node root = poolDoc_.child("daily");
    int year = 0, month = 0, day = 0;
    ASSERT_EQ(std::sscanf(root.attribute("first").value(), "%4d-%2d-%2d", &year, &month, &day), 3)
        << "the first puzzle's date, YYYY-MM-DD";
    EXPECT_GE(pool_.size(), 366u);
    EXPECT_EQ(pool_.size() % 7, 0u) << "whole weeks, so starting over keeps each weekday's size";
    // Monday 0: days from 1970-01-01 (a Thursday) of the first date.
    const int y = month <= 2 ? year - 1 : year, era = y / 400, yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int firstWeekday = ((era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468) % 7 + 10) % 7;
    std::array<double, 7> wheels{}, words{};
    std::array<int, 7> count{};
    for (const Level& lv : pool_) {
        const int wheel = static_cast<int>(lv.wheel.size());
        const int targets = static_cast<int>(lv.words.size());
        const int weekday = (firstWeekday + lv.level) % 7;
        wheels[weekday] += wheel;
        words[weekday] += targets;
        ++count[weekday];
        EXPECT_EQ(wheel, weekday < 2 ? 5 : weekday < 5 ? 6 : 7) << lv.where() << ", weekday " << weekday;
        EXPECT_GE(targets, weekday < 2 ? 5 : 6) << lv.where();
        EXPECT_LE(targets, weekday < 2 ? 6 : 10) << lv.where();
        EXPECT_FALSE(lv.hasSolved || lv.hasBonusLetters) << lv.where();
        std::size_t longest = 0;
        for (const std::string& w : lv.words) longest = std::max(longest, w.size());
        EXPECT_EQ(longest, lv.wheel.size()) << lv.where() << ": a word uses every letter";
    }
    for (int d = 1; d < 7; ++d)
        EXPECT_GE(words[d] / count[d], words[d - 1] / count[d - 1]) << "weekday " << d << " has no fewer words";
    EXPECT_NEAR(words[0] / count[0], 6, 0.6) << "Monday: about six words";
    EXPECT_GE(words[6] / count[6], 8.5) << "Sunday is the hardest";
}

TEST_F(ShippedLevels, BonusLevelsFollowTheirRules) {
    int bonusLevels = 0;
    for (const Level& lv : levels_) {
        if (!lv.bonus()) {
            EXPECT_TRUE(lv.hasSolved) << lv.where();
            // An empty element splits into one empty entry, which is what this compares with. The
            // check above is needed as well, because an absent element would give the same list.
            EXPECT_EQ(lv.solved, std::vector<std::string>{""}) << lv.where();
            // For a plain level `additional_letters` may be absent, but if it is there it must be
            // empty.
            if (lv.hasBonusLetters) {
                EXPECT_EQ(lv.bonusLetters, std::vector<std::string>{""}) << lv.where();
            }
            continue;
        }
        ++bonusLevels;
        ASSERT_TRUE(lv.hasBonusLetters) << lv.where();
        ASSERT_EQ(lv.bonusLetters.size(), 1u) << lv.where();
        // An absent or empty element also gives a list of size 1, so the length of the entry is
        // what proves that there is a letter. The size check before it guards the index.
        EXPECT_EQ(lv.bonusLetters[0].size(), 1u) << lv.where();
        EXPECT_GE(lv.words.size(), 4u) << lv.where();
        const std::vector<std::string> solved = NonEmpty(lv.solved);
        // Equal sizes mean no empty entry was dropped, so the count of one or two below is a count
        // of real words.
        EXPECT_EQ(solved.size(), lv.solved.size()) << lv.where();
        EXPECT_TRUE(solved.size() == 1 || solved.size() == 2) << lv.where();
        for (const std::string& s : solved)
            EXPECT_EQ(std::count(lv.words.begin(), lv.words.end(), s), 0) << lv.where() << ": " << s;
        // Tries the targets against the wheel without its bonus letter; at least one must fail.
        // With the wheel "cat" and the bonus letter s, "cats" is such a word, while "cat" alone
        // would leave the letter without a purpose.
        const bool needsBonusLetter = std::any_of(lv.words.begin(), lv.words.end(),
                                                  [&](const std::string& w) { return !SpelledBy(w, lv.wheel); });
        EXPECT_TRUE(needsBonusLetter) << lv.where() << ": the bonus letter opens no word";
    }
    // Whole number division gives 44 here and 74 below, so between 44 and 74 of the 448 levels may
    // be bonus levels, both ends included.
    EXPECT_GE(bonusLevels, 448 / 10);
    EXPECT_LE(bonusLevels, 448 / 6);
}

}  // namespace
