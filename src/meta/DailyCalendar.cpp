#include "meta/DailyCalendar.h"

#include <algorithm>
#include <cstdint>

#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "meta/DailyRewards.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {

void DailyCalendar::Load() {
    SettingsStore& store = SettingsStore::Get();
    // Clamped while still 64 bits wide, so a negative or oversized stored number cannot turn into
    // a bogus int.
    streak_ = static_cast<int>(std::clamp<std::int64_t>(store.GetInt(SettingsKeys::DailyStreak), 0, INT32_MAX));
    hasLast_ = DateTime::FromDateText(store.GetString(SettingsKeys::DailyLastSolved), lastSolved_);
    if (!hasLast_) streak_ = 0;
    solvedDays_.clear();
    for (const std::string& day : LevelsParser::SplitList(store.GetString(SettingsKeys::DailySolvedDays)))
        if (DateTime d; DateTime::FromDateText(day, d)) solvedDays_.push_back(day);
}

bool DailyCalendar::RecordSolve(const DateTime& puzzleDate, const DateTime& today) {
    if (!puzzleDate.SameDay(today)) return false;  // another day's puzzle is practice
    if (hasLast_) {
        switch (DailyRewards::DecideDay(lastSolved_, today)) {
            case DailyRewards::DayChange::None:
                return false;
            case DailyRewards::DayChange::Advance:
                if (streak_ < INT32_MAX) ++streak_;  // an edited streak stops at the top
                break;
            case DailyRewards::DayChange::Restart:
                streak_ = 1;
                break;
        }
    } else {
        streak_ = 1;
    }
    hasLast_ = true;
    lastSolved_ = today;
    const std::string day = today.DateText();
    if (!SolvedOn(today)) solvedDays_.push_back(day);
    if (solvedDays_.size() > static_cast<std::size_t>(kKeptDays))
        solvedDays_.erase(solvedDays_.begin(), solvedDays_.end() - kKeptDays);
    std::string days;
    for (const std::string& d : solvedDays_) days += (days.empty() ? "" : ",") + d;

    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::DailyStreak, streak_);
    store.SetString(SettingsKeys::DailyLastSolved, day);
    store.SetString(SettingsKeys::DailySolvedDays, days);
    store.Save();
    return true;
}

// Solved on the 10th, the streak shows through the 11th and reads 0 from the 12th.
int DailyCalendar::ShownStreak(const DateTime& today) const {
    if (!hasLast_) return 0;
    // Solved today or yesterday (or, with the clock set back, "later"): the streak still stands.
    if (DateTime::CompareDate(today, lastSolved_) <= 0 || lastSolved_.NextDay().SameDay(today)) return streak_;
    return 0;
}

bool DailyCalendar::SolvedOn(const DateTime& date) const {
    return std::find(solvedDays_.begin(), solvedDays_.end(), date.DateText()) != solvedDays_.end();
}

}  // namespace lumora
