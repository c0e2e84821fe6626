#pragma once
#include <string>
#include <vector>

#include "catalogue/LevelParameters.h"

namespace lumora {

// A level that is not the catalogue's selection (the daily puzzle, a friend's puzzle): the level builder hands
// one to GameplayManager, which then plays its words on the same board and leaves the
// catalogue's progress, stars and unlocks alone. The source keeps what was found, so a player
// may leave and come back, or the game be killed, without losing a word.
class LevelSource {
public:
    virtual ~LevelSource() = default;

    // The board's header.
    virtual std::string Title() const = 0;
    // The level's lists (a plain level: no bonus letter).
    virtual void Fill(LevelParameters& parameters) = 0;
    // Words found on an earlier visit: shown found from the start, never paid again.
    virtual std::vector<std::string> FoundTargets() const = 0;
    virtual std::vector<std::string> FoundExtras() const = 0;
    // Called once the board is built.
    virtual void Started() = 0;
    // Each newly found word, kept at once.
    virtual void WordFound(const std::string& word, bool target) = 0;
    // A hint uncovered a letter of the target `word` before it was found.
    virtual void HintUsed(const std::string& word) { (void)word; }
    // Whether the board pays: a puzzle anyone can make pays neither coins nor the jar, so
    // codes cannot be farmed.
    virtual bool Pays() const { return true; }
    // The text "Share result" passes on: no letters, only how the puzzle went ("" for none).
    virtual std::string ResultText() { return ""; }
    // The last target was found: pays what solving pays and says so in a line for the
    // finished pop-up.
    virtual std::string Solved() = 0;
};

}  // namespace lumora
