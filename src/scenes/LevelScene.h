#pragma once
#include <string>

namespace lumora {

class Scene;
struct DateTime;

// The gameplay scene "Level": the board, the wheel, the pop-ups and the curtain, with the
// controllers wired to them.
void BuildLevelScene(Scene& scene);

// Opens the level at (pack, world, level) as if it had been chosen on the map: the selection is
// set and "Level" loads behind the curtain. False, with a one-line reason, when the catalogue
// has no such level.
bool StartLevelAt(int pack, int world, int level, std::string* error = nullptr);

// Opens the daily puzzle of `date` on the board behind the curtain. False, with a one-line
// reason, when there is no daily pool.
bool StartDailyPuzzle(const DateTime& date, std::string* error = nullptr);
// Opens the puzzle of a friend's code on the board behind the curtain. False, with the reason
// the code was refused.
bool StartFriendPuzzle(const std::string& code, std::string* error = nullptr);

}  // namespace lumora
