#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumora {

class WordScreen;

// Checks a level file for everything the game trusts it to be: the catalogue's shape, the final
// level's position, well-formed lists, spellable words, bonus-level elements, feasible bonus
// cells and words a family game never shows (the word screen; a listed word is named by its
// first letter only). The game itself never validates the file; this runs at build and test time.
class ContentCheck {
public:
    struct Problem {
        int pack = -1;  // -1: not tied to a pack (or world, or level)
        int world = -1;
        int level = -1;
        std::string message;
    };

    static constexpr int kPacks = 7;
    static constexpr int kWorldsPerPack = 4;
    static constexpr int kLevelsPerWorld = 16;

    // An empty screen checks everything but the words' decency.
    static std::vector<Problem> Check(const std::string& xmlText, const WordScreen& screen);

    // "(p, w, l) message", with "-" for positions a problem is not tied to.
    static std::string Format(const Problem& problem);

    // Checks a file against the word screen in `screenDir` (default: the shipped one) and prints
    // every problem; the exit code: 0 when clean, 1 otherwise (also when the screen is unreadable).
    static int Run(const std::string& path, std::ostream& out);
    static int Run(const std::string& path, const std::string& screenDir, std::ostream& out);
};

}  // namespace lumora
