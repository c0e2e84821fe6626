#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DateTime.h"

namespace lumora {

class MenuManager;
class SceneObject;
class Text;

// The menu's daily puzzle pop-up "PopUpDaily": this month's calendar with the solved days
// marked and today ringed, the streak, and "Play" for today's puzzle (or a note that it is
// solved). Refreshed each time it opens.
class DailyCalendarPanel : public Behaviour {
public:
    static constexpr const char* kName = "PopUpDaily";
    static constexpr int kCells = 42;  // six weeks of seven days

    // Builds the pop-up under `popUps`, hidden; its "Play" opens today's puzzle.
    static DailyCalendarPanel* Build(SceneObject& popUps, MenuManager* menus);

    // Fills the month of `today` from the daily puzzle's calendar, then opens the pop-up.
    void Open();
    void Refresh(const DateTime& today);

    Text* month = nullptr;
    Text* streak = nullptr;
    Text* note = nullptr;
    SceneObject* play = nullptr;
    std::vector<SceneObject*> cells;  // "Day0".."Day41", Monday first
    MenuManager* menus = nullptr;
};

}  // namespace lumora
