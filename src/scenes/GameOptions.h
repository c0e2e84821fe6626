#pragma once
#include <string>

namespace lumora {

// How the game starts.
struct GameOptions {
    std::string startScene;  // "" starts at the intro; any registered scene name otherwise
    // A selection to start with (0-based, all three or none); without a start scene the game
    // then opens "Level" at it.
    int pack = -1, world = -1, level = -1;
    // A date (YYYY-MM-DD) whose daily puzzle the game opens straight away; "" for none.
    std::string dailyDate;
    // A friend's puzzle code the game opens straight away; "" for none.
    std::string puzzleCode;
    // The code came in a link someone clicked: a refusal opens the game with the reason shown
    // in the friend puzzles pop-up instead of ending it.
    bool puzzleFromLink = false;
    std::string puzzleRefused;  // a link's code already refused: the reason to show
    std::string productSettings;  // "" reads content/product.cfg
};

}  // namespace lumora
