#pragma once
#include <string>
#include <vector>

namespace levelgen {

// The generated content, shaped like the level file: packs of worlds of levels.
struct GeneratedLevel {
    bool bonus = false;
    std::string letters;  // wheel letters in wheel order, one char each
    std::vector<std::string> words;
    std::vector<std::string> additionalWords;
    std::vector<std::string> solvedWords;  // bonus levels only
    std::string additionalLetters;         // bonus levels only: the one letter that joins later
};

struct GeneratedWorld {
    std::string title;
    int maxLetters = 0;
    std::vector<GeneratedLevel> levels;
};

struct GeneratedPack {
    std::string name;
    std::vector<GeneratedWorld> worlds;
};

struct Catalogue {
    std::vector<GeneratedPack> packs;
};

}  // namespace levelgen
