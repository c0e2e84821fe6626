#pragma once
#include <string>

#include "GeneratorInputs.h"

namespace levelgen {

// The game's own copy of the word lists, for the puzzles players make: one line per set of
// letters ("key\tword word..."), sorted by key so the game can binary-search it in place. A
// word the generator would take as a target carries its tier digit (0 everyday, 1 common,
// 2 less common); a bare word is valid only as an extra. Words the screen keeps out of the jar
// are left out altogether.
class WordListWriter {
public:
    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 7;  // the largest wheel a player's word makes
    static constexpr const char* kHeader = "#lumora-words\t1";

    static std::string ToText(const GeneratorInputs& inputs);
    static bool WriteFile(const GeneratorInputs& inputs, const std::string& path, std::string& error);
};

}  // namespace levelgen
