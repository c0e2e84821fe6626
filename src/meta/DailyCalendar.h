#pragma once
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace lumora {

// The daily puzzle's streak and the days it was solved on, kept in the settings store. A solve
// counts when the puzzle is the one of the clock's day, by the daily reward's calendar rule:
// the exact next day lengthens the streak, a later day starts it again at one, the same day or
// (clock set back) an earlier one counts nothing and pays nothing.
class DailyCalendar {
public:
    static constexpr int kKeptDays = 366;

    // Reads the stored streak; a stored date that cannot be read counts as none.
    void Load();

    // The puzzle of `puzzleDate` was solved with the clock at `today`. True when the solve
    // counted (the streak grew or started over; the day is marked and everything flushed).
    bool RecordSolve(const DateTime& puzzleDate, const DateTime& today);

    // The streak as the player sees it on `today`: nothing once a whole day went by unsolved.
    int ShownStreak(const DateTime& today) const;
    bool SolvedOn(const DateTime& date) const;

    int streak() const { return streak_; }

private:
    int streak_ = 0;
    bool hasLast_ = false;
    DateTime lastSolved_;
    std::vector<std::string> solvedDays_;  // YYYY-MM-DD, oldest first
};

}  // namespace lumora
