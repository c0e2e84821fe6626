#include "catalogue/LevelProgress.h"

#include <tuple>

#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {

LevelProgress::LevelProgress(const LevelsParser& parser)
    : LevelProgress(parser, SettingsStore::Get().GetInt(SettingsKeys::LastLevelSolved) == 1) {}

LevelProgress::LevelProgress(const LevelsParser& parser, bool finalSolved) : parser_(parser), finalSolved_(finalSolved) {}

bool LevelProgress::IsSolved(int pack, int world, int level) const {
    const auto at = std::make_tuple(pack, world, level);
    const auto last = std::make_tuple(parser_.lastUnlockedPack(), parser_.lastUnlockedWorld(), parser_.lastUnlockedLevel());
    if (at < last) return true;
    // The mark never moves past the final level, so only the flag says that one is done.
    return at == last && finalSolved_ &&
           last == std::make_tuple(LevelsParser::kFinalPack, LevelsParser::kFinalWorld, LevelsParser::kFinalLevel);
}

bool LevelProgress::IsCurrent(int pack, int world, int level) const {
    return std::make_tuple(pack, world, level) ==
               std::make_tuple(parser_.lastUnlockedPack(), parser_.lastUnlockedWorld(), parser_.lastUnlockedLevel()) &&
           !IsSolved(pack, world, level);
}

int LevelProgress::SolvedInWorld(int pack, int world) const {
    const int levels = parser_.LevelCount(pack, world);
    const auto at = std::make_tuple(pack, world);
    const auto last = std::make_tuple(parser_.lastUnlockedPack(), parser_.lastUnlockedWorld());
    if (at < last) return levels;
    if (at > last) return 0;
    int solved = parser_.lastUnlockedLevel();
    if (solved < levels && IsSolved(pack, world, solved)) ++solved;
    return solved < levels ? solved : levels;
}

int LevelProgress::SolvedInPack(int pack) const {
    int solved = 0;
    for (int w = 0; w < parser_.WorldCount(pack); ++w) solved += SolvedInWorld(pack, w);
    return solved;
}

int LevelProgress::LevelsInPack(int pack) const {
    int levels = 0;
    for (int w = 0; w < parser_.WorldCount(pack); ++w) levels += parser_.LevelCount(pack, w);
    return levels;
}

}  // namespace lumora
