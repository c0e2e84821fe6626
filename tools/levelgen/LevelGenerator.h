#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Catalogue.h"
#include "PackRamp.h"
#include "Rng.h"
#include "WheelIndex.h"

namespace levelgen {

// Builds the whole catalogue from the word index. The same seed and word lists always
// give the same catalogue.
class LevelGenerator {
public:
    struct Shape {
        int packs = 7;
        int worlds = 4;
        int levels = 16;
    };

    // One weekday's daily puzzle: its wheel size and how many target words it holds.
    struct DayShape {
        int letters;
        int minTargets;
        int maxTargets;
    };
    // The daily pool follows the week, Monday first: easy early on, hardest on Sunday. Whole
    // weeks, so a pool that starts over keeps each puzzle on its weekday.
    struct DailyShape {
        int puzzles = 371;
        int firstWeekday = 1;  // the weekday of kDailyFirstDate (Monday 0): a Tuesday
        std::array<DayShape, 7> week{{{5, 5, 6}, {5, 6, 6}, {6, 6, 7}, {6, 6, 8}, {6, 7, 8}, {7, 7, 9}, {7, 8, 10}}};
    };

    static constexpr std::uint64_t kShippedSeed = 20261222;  // the seed of content/Lexitome.xml
    // The daily pool has a stream of its own, so making it never changes the catalogue.
    static constexpr std::uint64_t kDailySeed = 20270101;
    static constexpr const char* kDailyFirstDate = "2026-12-01";  // the pool's first puzzle
    static constexpr int kMaxRows = 10;         // two columns of five rows
    static constexpr int kMinBonusTargets = 4;  // bonus levels always use two columns
    static constexpr int kBonusEvery = 8;       // one bonus level in each run of eight

    LevelGenerator(const WheelIndex& index, std::uint64_t seed);

    // Fills `out`; on failure returns false with the position that could not be filled.
    bool Generate(const Shape& shape, Catalogue& out, std::string& error);

    // Takes over the wheels (and the target use counts) of a generator that ran before, so
    // this one shares no wheel with it and favours words it used less.
    void ContinueAfter(const LevelGenerator& earlier);
    // The daily pool: plain levels, no wheel used before or twice within the pool.
    bool GenerateDaily(const DailyShape& shape, std::vector<GeneratedLevel>& out, std::string& error);

private:
    struct Plan {
        int pack = 0;
        int letters = 0;  // wheel size as shown at the start
        int cap = 0;      // most target words wanted
        int minTargets = 0;  // 0: the pack's ramp says
        bool bonus = false;
    };
    struct Choice {
        std::string wheelKey;
        char bonusLetter = 0;
        std::vector<std::string> targets;
        std::vector<std::string> solved;
        std::vector<std::string> extras;
        double score = 0;
    };

    std::vector<Plan> PlanWorld(int pack, int world, const Shape& shape);
    bool ChooseNormal(const Plan& plan, Choice& best);
    bool ChooseBonus(const Plan& plan, Choice& best);
    std::vector<std::string> SampleKeys(int length);
    const WheelIndex::Spellable& Spell(const std::string& key);
    // Most fitting `count` common words, always holding one word of length `fullLength`.
    std::vector<std::string> PickTargets(const std::vector<std::string>& common, std::size_t fullLength,
                                         int count);
    double Score(const Plan& plan, const std::vector<std::string>& targets, std::size_t fullLength,
                 int available);
    double Tier(const std::string& word) const;
    std::string ArrangeWheel(const std::string& key, const std::vector<std::string>& targets);
    GeneratedLevel MakeLevel(const Plan& plan, const Choice& choice);

    const WheelIndex& index_;
    Rng rng_;
    std::set<std::string> usedWheels_;
    std::map<std::string, int> targetUses_;
    std::unordered_map<std::string, WheelIndex::Spellable> cache_;
};

}  // namespace levelgen
