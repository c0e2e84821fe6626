#pragma once
#include <string>

namespace lumora {

// Read-only answers about what the page shows, for the browser tests (and a curious player's
// console: lumora.probe("state")). It never acts: the tests press and swipe with the browser's
// own pointer. Points are canvas pixels from the top left; answers are JSON.
//   state          the scene, the open menu and pop-up, whether a curtain blocks clicks,
//                  stars, coins, the selected level, whether its finished pop-up is up and what its toast says
//   object PATH    where an object is, whether it is shown and whether a press there reaches
//                  it. PATH starts with an object's name; each further step is a child's name
//                  or its index ("WorldPacksHolder/0/0/1")
//   layout         the canvas's size, the safe area and the insets the game lays out with, and
//                  every button a player can reach (one in a scroll view gives the view's box)
//   words          the level's words not found yet
//   swipe WORD     a pointer path that spells the word on the wheel; [] when it cannot
class WebProbe {
public:
    static std::string Answer(const std::string& query);
};

}  // namespace lumora
