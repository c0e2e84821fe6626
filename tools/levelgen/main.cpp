// levelgen: builds the game's level file from Debian's SCOWL word lists, screened by the
// profanity lists kept in content/wordscreen/.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CatalogueWriter.h"
#include "GeneratorInputs.h"
#include "LevelGenerator.h"
#include "WordListWriter.h"

namespace {

constexpr std::uint64_t kDefaultSeed = levelgen::LevelGenerator::kShippedSeed;

void Usage() {
    std::fprintf(stderr,
                 "usage: levelgen [--seed N] [--out FILE] [--daily-seed N] [--daily FILE] [--words DIR] [--screen DIR]\n"
                 "                [--not-targets FILE] [--meanings DIR]\n"
                 "       levelgen --word-list FILE [--words DIR] [--screen DIR] [--not-targets FILE] [--meanings DIR]\n"
                 "  --seed N            random seed (default %llu)\n"
                 "  --out FILE          level file to write (default content/Lexitome.xml)\n"
                 "  --daily-seed N      random seed of the daily pool (default %llu)\n"
                 "  --daily FILE        daily pool to write (default content/Daily.xml)\n"
                 "  --words DIR         SCOWL word lists (default /usr/share/dict/scowl)\n"
                 "  --screen DIR        word screen lists, *.words (default content/wordscreen)\n"
                 "  --not-targets FILE  words kept as extras only (default tools/levelgen/not_targets.txt)\n"
                 "  --meanings DIR      folder of the meaning index; targets need an entry (default content/)\n"
                 "  --word-list FILE    write only the game's word list for players' puzzles (content/Words.txt)\n",
                 static_cast<unsigned long long>(kDefaultSeed),
                 static_cast<unsigned long long>(levelgen::LevelGenerator::kDailySeed));
}

// Accepts plain decimal digits that fit 64 bits and leaves the seed untouched on failure.
bool ParseSeed(const std::string& text, std::uint64_t& seed) {
    // strtoull itself would skip leading spaces and accept a sign, turning "-1" into the largest
    // value, so anything but digits is refused first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    // strtoull sets errno on overflow but does not reset it on success, so a stale value would
    // make a good seed look bad. 18446744073709551616, one past the largest, is refused this way.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    seed = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = kDefaultSeed;
    std::uint64_t dailySeed = levelgen::LevelGenerator::kDailySeed;
    std::string out = std::string(LUMORA_SOURCE_DIR) + "/content/Lexitome.xml";
    std::string dailyOut = std::string(LUMORA_SOURCE_DIR) + "/content/Daily.xml";
    std::string wordList;  // set: write only the word list
    levelgen::GeneratorInputs::Paths paths = levelgen::GeneratorInputs::DefaultPaths(LUMORA_SOURCE_DIR);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "levelgen: %s needs a value\n", arg.c_str());
            Usage();
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--seed" || arg == "--daily-seed") {
            if (!ParseSeed(value, arg == "--seed" ? seed : dailySeed)) {
                std::fprintf(stderr, "levelgen: bad seed \"%s\"\n", value.c_str());
                return 2;
            }
        } else if (arg == "--out") {
            out = value;
        } else if (arg == "--daily") {
            dailyOut = value;
        } else if (arg == "--words") {
            paths.words = value;
        } else if (arg == "--screen") {
            paths.screen = value;
        } else if (arg == "--not-targets") {
            paths.notTargets = value;
        } else if (arg == "--meanings") {
            paths.meanings = value;
        } else if (arg == "--word-list") {
            wordList = value;
        } else {
            std::fprintf(stderr, "levelgen: unknown option %s\n", arg.c_str());
            Usage();
            return 2;
        }
    }

    std::string error;
    levelgen::GeneratorInputs inputs;
    // The word list needs no seed: it is the lists themselves, so it is made on its own.
    if (!wordList.empty()) {
        if (!inputs.Load(paths, error) || !levelgen::WordListWriter::WriteFile(inputs, wordList, error)) {
            std::fprintf(stderr, "levelgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("levelgen: wrote %s\n", wordList.c_str());
        return 0;
    }
    levelgen::Catalogue catalogue;
    std::vector<levelgen::GeneratedLevel> daily;
    if (!inputs.Load(paths, error) ||
        !inputs.GenerateWithDaily(seed, levelgen::LevelGenerator::Shape{}, dailySeed,
                                  levelgen::LevelGenerator::DailyShape{}, catalogue, daily, error) ||
        !levelgen::CatalogueWriter::WriteFile(catalogue, out, error) ||
        !levelgen::CatalogueWriter::WriteDailyFile(daily, levelgen::LevelGenerator::kDailyFirstDate, dailyOut,
                                                   error)) {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("levelgen: wrote %s (seed %llu) and %s (seed %llu)\n", out.c_str(),
                static_cast<unsigned long long>(seed), dailyOut.c_str(), static_cast<unsigned long long>(dailySeed));
    return 0;
}
