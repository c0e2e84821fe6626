#pragma once
#include <cstdint>

namespace lumora {

class LevelsParser;
class SettingsStore;

// Every stored value checked at load against its type and range and, for the progress, against
// the catalogue. What can be derived is derived (the stars from the unlocked level, the level
// from the stars), what is out of range is clamped, the rest goes back to its default; each
// repair is written back and said in a warning naming the key and the value found.
class SavedProgressCheck {
public:
    // The counters and switches, which need no catalogue (before GlobalVariables reads them).
    // Returns the number of repairs.
    static int CheckCounters(SettingsStore& store);
    // The last unlocked level and the stars, against the loaded catalogue.
    static int CheckProgress(SettingsStore& store, const LevelsParser& parser);
    // The stars the first finish of every level before (pack, world, level) earned.
    static std::int64_t StarsBefore(const LevelsParser& parser, int pack, int world, int level);
};

}  // namespace lumora
