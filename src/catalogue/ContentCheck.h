#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumora {

// Checks a level file for everything the game trusts it to be: the catalogue's shape, the final
// level's position, well-formed lists, spellable words, bonus-level elements and feasible bonus
// cells. The game itself never validates the file; this runs at build and test time.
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

    static std::vector<Problem> Check(const std::string& xmlText);

    // "(p, w, l) message", with "-" for positions a problem is not tied to.
    static std::string Format(const Problem& problem);

    // Checks a file and prints every problem; the exit code: 0 when clean, 1 otherwise.
    static int Run(const std::string& path, std::ostream& out);
};

}  // namespace lumora
