#pragma once
#include <string>
#include <vector>

namespace lumora {

// The word lists of the level being played, as LevelsParser::SetLevelParameters fills them.
// The gameplay controller owns the real lists and copies these in; `isBonus` carries its
// class-wide flag in and out (the parser only ever sets it, never clears it).
struct LevelParameters {
    std::vector<std::string> targetWords;
    std::vector<std::string> offeredLetters;
    std::vector<std::string> offeredBonusLetters;
    std::vector<std::string> additionalWords;
    std::vector<std::string> solvedWords;
    bool isBonus = false;
};

}  // namespace lumora
