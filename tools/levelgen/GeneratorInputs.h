#pragma once
#include <cstdint>
#include <string>

#include "Catalogue.h"
#include "LevelGenerator.h"
#include "WordLists.h"
#include "WordSet.h"
#include "catalogue/WordMeanings.h"
#include "catalogue/WordScreen.h"

namespace levelgen {

// Everything the generator reads, from files only (no network): Debian's SCOWL lists, the
// word screen kept in content/wordscreen/ and the hand-kept list of words that are no targets.
class GeneratorInputs {
public:
    static constexpr int kMaxWordLength = 8;

    struct Paths {
        std::string words = "/usr/share/dict/scowl";
        std::string screen;      // content/wordscreen of the source tree
        std::string notTargets;  // tools/levelgen/not_targets.txt of the source tree
        std::string meanings;    // content/ of the source tree, where the meaning index lives
    };
    static Paths DefaultPaths(const std::string& sourceDir);

    // False with a message naming the file that could not be read.
    bool Load(const Paths& paths, std::string& error);

    // The whole catalogue for `seed`; the same inputs always give the same catalogue.
    bool Generate(std::uint64_t seed, const LevelGenerator::Shape& shape, Catalogue& out, std::string& error) const;

    // The catalogue as Generate makes it, then the daily pool after it from its own seed: the
    // pool shares no wheel with the catalogue, and the catalogue is the same with or without it.
    bool GenerateWithDaily(std::uint64_t seed, const LevelGenerator::Shape& shape, std::uint64_t dailySeed,
                           const LevelGenerator::DailyShape& dailyShape, Catalogue& out,
                           std::vector<GeneratedLevel>& daily, std::string& error) const;

    WordLists lists;
    lumora::WordScreen screen;
    WordSet notTargets;
    lumora::WordMeanings meanings;
};

}  // namespace levelgen
