#pragma once
#include <functional>
#include <string>
#include <vector>

namespace lumora {

// The options of the `lumora` program. To add one: a field in Options and a row in Table().
class CommandLine {
public:
    struct Options {
        bool headless = false;
        bool demo = false;
        bool log = false;
        std::string renderer;    // "", "auto", "software" or "accelerated"
        bool help = false;
        std::string dataDir;     // empty: the default data directory
        std::string screenshot;  // empty: none
        float after = 0;         // game seconds before the screenshot
        bool afterSet = false;
        int frames = 0;          // 0: run until quit
        int screenWidth = 0, screenHeight = 0;  // --screen WxH; 0: the default size
        bool autoplay = false;   // the player bot plays
        int autoplayLevels = 0;  // levels it plays; 0: all
        int pack = -1, world = -1, level = -1;  // --level P,W,L (0-based); -1: not given
        std::string daily;       // --daily YYYY-MM-DD; empty: not given
        bool offline = false;    // no network connection
        std::string ads;         // "", "placement", "network", "both" or "none"
        bool gameServiceOffline = false;
        bool printAnalytics = false;  // print the analytics outbox and exit
        bool printReminders = false;  // print the pending reminder and exit
        bool checkContent = false;    // check a level file, print its problems and exit
        std::string checkContentFile;  // empty: the shipped level file
        std::string makePuzzle;  // --make-puzzle WORD: print the puzzle's code and exit
        std::string puzzleCode;  // --puzzle CODE or a lumora: link, the code as written out anew
        bool puzzleFromLink = false;  // the code came in a link: a refusal is shown in the game
        std::string linkRefused;      // why a link's code cannot be played (the game says so)
        std::string exportProgress;  // --export-progress FILE: write a backup and exit
        std::string importProgress;  // --import-progress FILE: show what it changes (and with --yes, import)
        bool yes = false;            // --yes: the import may go ahead
    };
    // Longest wait --after accepts: a screenshot an hour in is already more than any use needs.
    static constexpr float kMaxAfterSeconds = 3600;
    // A --screen side: small enough to show the game, no larger than a screenshot needs.
    static constexpr int kMinScreenSide = 100;
    static constexpr int kMaxScreenSide = 8192;

    struct Option {
        std::string name;       // "--data-dir"
        std::string valueName;  // "DIR"; empty for a switch
        std::string help;
        // Stores the value; false with a message (without the option name) when it is bad.
        std::function<bool(Options&, const std::string& value, std::string& error)> apply;
        // The value may be left out ("--autoplay" or "--autoplay 5"); apply then gets "".
        bool optionalValue = false;
    };
    static const std::vector<Option>& Table();

    struct Result {
        bool ok = true;
        std::string error;  // one line, for the user
        Options options;
    };
    // Arguments after the program name. Accepts "--name value" and "--name=value".
    static Result Parse(const std::vector<std::string>& args);
    static Result Parse(int argc, const char* const* argv);
    static std::string Usage(const std::string& program);
};

}  // namespace lumora
