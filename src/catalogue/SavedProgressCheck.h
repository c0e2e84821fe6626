#pragma once
#include <cstddef>
#include <cstdint>

namespace lumora {

class LevelsParser;
class SettingsStore;
struct DateTime;

// Every stored value checked at load against its type and range and, for the progress, against
// the catalogue. What can be derived is derived (the stars from the unlocked level, the level
// from the stars), what is out of range is clamped, the rest goes back to its default; each
// repair is written back and said in a warning naming the key and the value found.
class SavedProgressCheck {
public:
    // The counters and switches, which need no catalogue (before GlobalVariables reads them).
    // Returns the number of repairs.
    static int CheckCounters(SettingsStore& store);
    // The daily puzzle's keys against `today`: a streak no int holds, a last-solved or solved
    // day that is no date or lies after today (a clock once set ahead would block every bonus
    // until then), more solved days than a year, found words far beyond any puzzle's.
    // CheckCounters runs it with the clock's today.
    static int CheckDaily(SettingsStore& store, const DateTime& today);
    // The found words of the daily puzzles a store may keep: a few puzzles' worth.
    static constexpr std::size_t kMaxDailyProgressBytes = 16u << 10;
    // The last unlocked level and the stars, against the loaded catalogue.
    static int CheckProgress(SettingsStore& store, const LevelsParser& parser);
    // The stars the first finish of every level before (pack, world, level) earned.
    static std::int64_t StarsBefore(const LevelsParser& parser, int pack, int world, int level);
};

}  // namespace lumora
