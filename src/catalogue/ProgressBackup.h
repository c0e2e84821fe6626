#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lumora {

class SettingsStore;

// A copy of the saved progress the player keeps (Export progress / Import progress). The file is
// plain UTF-8 text, one line each:
//
//   lumora progress 1                 the format and its version
//   KEY=i:NUMBER                      an integer setting
//   KEY=t:TEXT                        a text setting; '%', '=', line ends and control bytes
//                                     written as %XX
//   check=HHHHHHHHHHHHHHHH            FNV-1a (64-bit) of every byte before this line, in hex
//
// Keys are letters, digits and '_' (at most 64), each once. An imported file is outside input:
// it is screened whole (size, line count, UTF-8, escapes, number ranges, the progress keys'
// ranges) before anything in the store changes, and refused with the reason otherwise.
class ProgressBackup {
public:
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMaxFileBytes = 256u << 10;
    static constexpr std::size_t kMaxSettings = 1024;
    static constexpr std::size_t kMaxKeyChars = 64;
    static constexpr std::size_t kMaxTextBytes = 16u << 10;

    struct Value {
        bool isInt = true;
        std::int64_t i = 0;
        std::string s;
        bool operator==(const Value&) const = default;
    };
    using Settings = std::map<std::string, Value>;

    // What the player sees of a progress: enough to say what an import changes.
    struct Summary {
        std::int64_t stars = 0, coins = 0, streak = 0;
        std::int64_t pack = 0, world = 0, level = 0;
    };

    // The store's settings as the file's text (values of a broken shape are left out).
    static std::string Export(const SettingsStore& store);
    static Settings Read(const SettingsStore& store);
    // "" when the text is a sound backup (and `out` holds it), else why it is refused.
    static std::string Parse(const std::string& text, Settings& out);
    static Summary Summarise(const Settings& settings);
    // One line per figure that differs, "Stars: 118 -> 31"; empty when nothing would change.
    static std::vector<std::string> Changes(const Summary& now, const Summary& incoming);
    // True when the import would take away stars, coins, streak or move the position back.
    static bool MovesBack(const Summary& now, const Summary& incoming);
    // Replaces every setting of the store with the backup's, in one durable save; false (and the
    // store as it was on the disk) when the disk refused it.
    static bool Apply(SettingsStore& store, const Settings& settings);

    // File helpers for the desktop and the browser: written whole or not at all; read through the
    // regular-file screen. "" on success, else why.
    static std::string WriteFile(const std::string& path, const std::string& text);
    static std::string ReadFile(const std::string& path, std::string& text);
};

}  // namespace lumora
