#include "app/desktop/CommandLine.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "catalogue/PuzzleCode.h"
#include "platform/PrintableText.h"

namespace lumora {

namespace {

// Succeeds only when the whole text is one number that fits an int: "", "+5", " 5" and "12x" all
// fail. A minus sign is accepted, so callers check the range themselves. After "12x" out already
// holds 12, so it must not be used on failure.
bool ParseCount(const std::string& v, int& out) {
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseSeconds(const std::string& v, float& out) {
    // Without this test an empty text would pass as 0, since strtof stops at its start, which is
    // also its end.
    if (v.empty()) return false;
    char* end = nullptr;
    out = std::strtof(v.c_str(), &end);
    // strtof also reads "inf" and "nan" and turns a number too large for a float into infinity;
    // isfinite refuses all three.
    return end == v.c_str() + v.size() && std::isfinite(out);
}

// "YYYY-MM-DD" of a real calendar date. The option table is also built into the manual-page
// tool, which links nothing of the engine, so the rule is spelled out here.
bool IsCalendarDate(const std::string& v) {
    // The fixed length and dash positions keep the three substr calls below in range.
    if (v.size() != 10 || v[4] != '-' || v[7] != '-') return false;
    int parts[3];
    const std::string fields[3] = {v.substr(0, 4), v.substr(5, 2), v.substr(8, 2)};
    // The digit test comes first because ParseCount takes a minus sign: "-123-01-05" has the right
    // length and dashes and would otherwise pass as the year -123.
    for (int i = 0; i < 3; ++i)
        if (fields[i].find_first_not_of("0123456789") != std::string::npos || !ParseCount(fields[i], parts[i]))
            return false;
    const int y = parts[0], m = parts[1], d = parts[2];
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be known to be 1 to 12 before it is used as an index below.
    if (m < 1 || m > 12 || d < 1) return false;
    // 2024 and 2000 are leap years, 1900 is not. So 2024-02-29 is held against 28 + 1 and passes,
    // while 2023-02-29 is held against 28 and fails.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

bool IsLumoraLink(const std::string& arg) {
    static const std::string scheme = "lumora:";
    if (arg.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(arg[i])) != scheme[i]) return false;
    return true;
}

// A code is read by the same rule wherever it comes from, and only its own form goes on.
bool TakePuzzleCode(CommandLine::Options& o, const std::string& code, std::string& error) {
    const PuzzleCode::Decoded decoded = PuzzleCode::Decode(code);
    if (!decoded.ok) {
        error = "needs a puzzle code such as LUM1-RTEPSRO-K (" + decoded.reason + ")";
        return false;
    }
    o.puzzleCode = PuzzleCode::Encode(decoded.letters);
    return true;
}

// Makes a row for an option without a value. The empty value name is what tells Parse to refuse
// "=" and Usage to print the name alone.
CommandLine::Option Switch(std::string name, std::string help, bool CommandLine::Options::*field) {
    return {std::move(name), "", std::move(help), [field](CommandLine::Options& o, const std::string&, std::string&) {
                o.*field = true;
                return true;
            }};
}

}  // namespace

const std::vector<CommandLine::Option>& CommandLine::Table() {
    static const std::vector<Option> table = {
        Switch("--headless", "run without a window (fixed 1/60 s frames)", &Options::headless),
        Switch("--demo", "show the engine demo scene", &Options::demo),
        {"--data-dir", "DIR", "keep saved progress in DIR instead of the default data directory",
         [](Options& o, const std::string& v, std::string& error) {
             if (v.empty()) {
                 error = "needs a directory";
                 return false;
             }
             o.dataDir = v;
             return true;
         }},
        Switch("--log", "print the diagnostic log to stderr (also LUMORA_LOG=1)", &Options::log),
        {"--renderer", "KIND", "auto, software or accelerated (also LUMORA_RENDERER; auto takes software "
                               "when OpenGL would run on a software rasteriser)",
         [](Options& o, const std::string& v, std::string& error) {
             if (v != "auto" && v != "software" && v != "accelerated") {
                 error = "needs auto, software or accelerated";
                 return false;
             }
             o.renderer = v;
             return true;
         }},
        {"--screenshot", "FILE", "write a PNG of the screen to FILE and quit (see --after)",
         [](Options& o, const std::string& v, std::string& error) {
             if (v.empty()) {
                 error = "needs a file name";
                 return false;
             }
             o.screenshot = v;
             return true;
         }},
        {"--after", "SECONDS", "game time before the screenshot is taken (default 0)",
         [](Options& o, const std::string& v, std::string& error) {
             if (!ParseSeconds(v, o.after) || o.after < 0 || o.after > kMaxAfterSeconds) {
                 error = "needs a number of seconds from 0 to " + std::to_string(int(kMaxAfterSeconds));
                 return false;
             }
             o.afterSet = true;
             return true;
         }},
        {"--screen", "WxH", "the screen's size in pixels: headless (default 1080x1920) or the window's first size",
         [](Options& o, const std::string& v, std::string& error) {
             const size_t x = v.find('x');
             int w = 0, h = 0;
             if (x == std::string::npos || !ParseCount(v.substr(0, x), w) || !ParseCount(v.substr(x + 1), h) ||
                 w < kMinScreenSide || h < kMinScreenSide || w > kMaxScreenSide || h > kMaxScreenSide) {
                 error = "needs a width and a height from " + std::to_string(kMinScreenSide) + " to " +
                         std::to_string(kMaxScreenSide) + " pixels, as 1080x2340";
                 return false;
             }
             o.screenWidth = w;
             o.screenHeight = h;
             return true;
         }},
        {"--frames", "N", "run N frames, then quit",
         [](Options& o, const std::string& v, std::string& error) {
             if (!ParseCount(v, o.frames) || o.frames < 1) {
                 error = "needs a whole number of frames, 1 or more";
                 return false;
             }
             return true;
         }},
        {"--autoplay", "N", "let the player bot play N levels (all when N is left out), then quit",
         [](Options& o, const std::string& v, std::string& error) {
             o.autoplay = true;
             o.autoplayLevels = 0;
             if (v.empty()) return true;
             if (!ParseCount(v, o.autoplayLevels) || o.autoplayLevels < 1) {
                 error = "needs a whole number of levels, 1 or more";
                 return false;
             }
             return true;
         },
         true},
        {"--level", "P,W,L", "start straight in level L of world W of pack P (0-based), as if chosen on the map",
         [](Options& o, const std::string& v, std::string& error) {
             int parts[3];
             size_t start = 0;
             for (int i = 0; i < 3; ++i) {
                 size_t comma = i < 2 ? v.find(',', start) : v.size();
                 if (comma == std::string::npos || !ParseCount(v.substr(start, comma - start), parts[i]) ||
                     parts[i] < 0) {
                     error = "needs three numbers 0 or more, as P,W,L";
                     return false;
                 }
                 start = comma + 1;
             }
             o.pack = parts[0];
             o.world = parts[1];
             o.level = parts[2];
             return true;
         }},
        {"--daily", "DATE", "start straight in the daily puzzle of DATE (YYYY-MM-DD)",
         [](Options& o, const std::string& v, std::string& error) {
             if (!IsCalendarDate(v)) {
                 error = "needs a real calendar date as YYYY-MM-DD";
                 return false;
             }
             o.daily = v;
             return true;
         }},
        {"--puzzle", "CODE", "start straight in the puzzle a friend made, from its code (also a lumora:CODE link)",
         TakePuzzleCode},
        {"--make-puzzle", "WORD", "make a puzzle from a word of 5 to 7 letters, print its code and exit "
                                  "(1 with the reason and a suggestion when the word makes none)",
         [](Options& o, const std::string& v, std::string& error) {
             if (v.empty()) {
                 error = "needs a word of 5 to 7 letters";
                 return false;
             }
             o.makePuzzle = v;
             return true;
         }},
        Switch("--offline", "behave as if there were no network connection", &Options::offline),
        {"--ads", "SOURCE", "which sponsored video source has a video: placement, network, both or none",
         [](Options& o, const std::string& v, std::string& error) {
             if (v != "placement" && v != "network" && v != "both" && v != "none") {
                 error = "needs placement, network, both or none";
                 return false;
             }
             o.ads = v;
             return true;
         }},
        {"--game-service", "MODE", "online (default) or offline: offline makes every sign-in fail",
         [](Options& o, const std::string& v, std::string& error) {
             if (v != "online" && v != "offline") {
                 error = "needs online or offline";
                 return false;
             }
             o.gameServiceOffline = v == "offline";
             return true;
         }},
        Switch("--analytics", "print the analytics events kept in the outbox, then exit", &Options::printAnalytics),
        Switch("--reminders", "print the pending reminder notification, then exit", &Options::printReminders),
        {"--check-content", "FILE",
         "check a level file (the shipped one when FILE is left out), print each problem with its position, "
         "then exit: 0 when clean, 1 with problems",
         [](Options& o, const std::string& v, std::string&) {
             o.checkContent = true;
             o.checkContentFile = v;
             return true;
         },
         true},
        {"--export-progress", "FILE", "write a copy of the saved progress to FILE (a backup to keep), then exit",
         [](Options& o, const std::string& v, std::string& error) {
             if (v.empty()) {
                 error = "needs a file name";
                 return false;
             }
             o.exportProgress = v;
             return true;
         }},
        {"--import-progress", "FILE",
         "show what the progress in FILE (from --export-progress or Export progress) would change, then exit; "
         "with --yes, replace the saved progress with it",
         [](Options& o, const std::string& v, std::string& error) {
             if (v.empty()) {
                 error = "needs a file name";
                 return false;
             }
             o.importProgress = v;
             return true;
         }},
        Switch("--yes", "confirm --import-progress: the saved progress is replaced", &Options::yes),
        Switch("--help", "show this help", &Options::help),
    };
    return table;
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result r;
    auto fail = [&r](std::string message) {
        r.ok = false;
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const Option* option = nullptr;
        for (const Option& o : Table())
            if (o.name == arg) option = &o;
        if (!option) {
            // The desktop entry hands a lumora: link over as it is.
            if (const std::string code = IsLumoraLink(args[i]) ? PuzzleCode::FromLink(args[i]) : "";
                !code.empty() && !inlineValue) {
                if (!r.options.puzzleCode.empty() || !r.options.linkRefused.empty())
                    return fail("give one puzzle code or link");
                // A link is clicked, not typed in a terminal: the game starts and says why.
                const PuzzleCode::Decoded decoded = PuzzleCode::Decode(code);
                if (decoded.ok) {
                    r.options.puzzleCode = PuzzleCode::Encode(decoded.letters);
                    r.options.puzzleFromLink = true;
                } else {
                    r.options.linkRefused = decoded.reason;
                }
                continue;
            }
            if (arg.rfind("-", 0) == 0) return fail("unknown option " + PrintableText::Of(arg));
            if (r.options.checkContent && !r.options.checkContentFile.empty())
                return fail("--check-content takes at most one file");
            return fail("unexpected argument " + PrintableText::Of(arg));
        }
        if (option->valueName.empty()) {
            if (inlineValue) return fail(arg + " takes no value");
        } else if (inlineValue && value.empty() && option->optionalValue) {
            // "--autoplay=" is not "--autoplay": an "=" promises a value, as for "--frames=".
            return fail(arg + " needs a value after \"=\" (" + option->valueName + ")");
        } else if (!inlineValue && option->optionalValue) {
            // The next argument is its value unless it is another option ("-1" is a bad value,
            // not an option).
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
        } else if (!inlineValue) {
            if (i + 1 >= args.size()) return fail(arg + " needs a value (" + option->valueName + ")");
            value = args[++i];
        }
        std::string why;
        if (!option->apply(r.options, value, why))
            return fail(arg + " " + why + ", got \"" + PrintableText::Of(value) + "\"");
    }
    if (r.options.help) return r;
    if (r.options.afterSet && r.options.screenshot.empty()) return fail("--after needs --screenshot FILE");
    if (!r.options.daily.empty() && r.options.pack >= 0) return fail("--daily and --level each choose the first board; give one");
    if (!r.options.puzzleCode.empty() && (!r.options.daily.empty() || r.options.pack >= 0))
        return fail("--puzzle chooses the first board, as --daily and --level do; give one");
    if (r.options.autoplay && r.options.demo) return fail("--autoplay plays the game; it cannot run with --demo");
    if (!r.options.exportProgress.empty() && !r.options.importProgress.empty())
        return fail("--export-progress and --import-progress each do one thing; give one");
    if (r.options.yes && r.options.importProgress.empty()) return fail("--yes confirms --import-progress FILE; give both");
    return r;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to leave out the program name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Usage(const std::string& program) {
    std::string out = "Usage: " + program + " [options]\n\nOptions:\n";
    for (const Option& o : Table()) {
        std::string value = o.optionalValue ? " [" + o.valueName + "]" : " " + o.valueName;
        std::string left = "  " + o.name + (o.valueName.empty() ? "" : value);
        // Help texts line up at column 26: "  --data-dir DIR" has 16 characters and gets 10
        // spaces. A left part of 26 or more is followed by two spaces instead, so it never runs
        // into its help.
        if (left.size() < 26) left.resize(26, ' ');
        else left += "  ";
        out += left + o.help + "\n";
    }
    return out;
}

}  // namespace lumora
