#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/CommandLine.h"
#include "catalogue/PuzzleCode.h"

using lumora::CommandLine;

namespace {

TEST(CommandLine, ReadsEveryOptionInBothForms) {
    // Both spellings are mixed on purpose: --data-dir and --after take the next argument, while
    // --screenshot and --frames carry theirs after an equals sign.
    auto r = CommandLine::Parse(std::vector<std::string>{"--headless", "--data-dir", "/tmp/d", "--log",
                                                         "--screenshot=shot.png", "--after", "1.5", "--frames=7",
                                                         "--demo"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.log);
    EXPECT_TRUE(r.options.demo);
    EXPECT_FALSE(r.options.help);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.screenshot, "shot.png");
    EXPECT_FLOAT_EQ(r.options.after, 1.5f);
    EXPECT_EQ(r.options.frames, 7);
}

TEST(CommandLine, ReadsTheGameOptions) {
    // The --level value is one argument split at its commas into pack, world and level, so
    // "6,3,15" gives 6, 3 and 15.
    auto r = CommandLine::Parse(std::vector<std::string>{"--level", "6,3,15", "--offline", "--ads=network",
                                                         "--game-service", "offline", "--analytics", "--reminders"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.pack, 6);
    EXPECT_EQ(r.options.world, 3);
    EXPECT_EQ(r.options.level, 15);
    EXPECT_TRUE(r.options.offline);
    EXPECT_EQ(r.options.ads, "network");
    EXPECT_TRUE(r.options.gameServiceOffline);
    EXPECT_TRUE(r.options.printAnalytics);
    EXPECT_TRUE(r.options.printReminders);
}

TEST(CommandLine, TheContentCheckTakesAtMostOneFile) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        // Holds the expected file when ok is true and the whole error text when it is false.
        std::string file;  // or the error
    };
    const Case cases[] = {
        {{"--check-content"}, true, ""},
        {{"--check-content", "mine.xml"}, true, "mine.xml"},
        {{"--check-content=mine.xml"}, true, "mine.xml"},
        {{"--check-content", "--log"}, true, ""},
        {{"--check-content", "a.xml", "b.xml"}, false, "--check-content takes at most one file"},
    };
    for (const Case& c : cases) {
        auto r = CommandLine::Parse(c.args);
        ASSERT_EQ(r.ok, c.ok) << c.args[0] << " " << r.error;
        if (!c.ok) {
            EXPECT_EQ(r.error, c.file);
            // A refused case has been fully checked by its error, so its options are not looked
            // at.
            continue;
        }
        EXPECT_TRUE(r.options.checkContent);
        EXPECT_EQ(r.options.checkContentFile, c.file);
    }
    EXPECT_NE(CommandLine::Usage("lumora").find("  --check-content [FILE]"), std::string::npos);
}

TEST(CommandLine, ReadsTheDailyDate) {
    // 2028 is a leap year, so 29 February is a real date; the rejection table holds the same day
    // in 2027.
    auto r = CommandLine::Parse(std::vector<std::string>{"--daily", "2028-02-29", "--headless"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.daily, "2028-02-29");
    EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{}).options.daily.empty());
}

TEST(CommandLine, NoArgumentsMeansTheDefaults) {
    auto r = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.options.headless);
    EXPECT_TRUE(r.options.screenshot.empty());
    EXPECT_EQ(r.options.frames, 0);
    // Pack 0 is a valid choice, so -1 marks that no level was asked for.
    EXPECT_EQ(r.options.pack, -1);
    EXPECT_TRUE(r.options.ads.empty());
}

TEST(CommandLine, RejectsBadInputWithAMessageNamingIt) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message, so the wording around it may change without breaking the
        // case.
        std::string mention;
    };
    // Value cases cover absent, empty, out of range and half-numeric input: "12abc" must fail as a
    // whole, not be read as 12. The --after cases name a screenshot too, because without one the
    // missing --screenshot would be a second reason to refuse them.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"stray"}, "unexpected argument stray"},
        {{"--data-dir"}, "--data-dir needs a value (DIR)"},
        {{"--data-dir="}, "--data-dir"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "12abc"}, "12abc"},
        {{"--frames", "-3"}, "--frames"},
        {{"--screenshot", "a.png", "--after", "-1"}, "--after"},
        {{"--screenshot", "a.png", "--after", "soon"}, "soon"},
        {{"--screenshot", "a.png", "--after", "inf"}, "--after"},
        {{"--after", "1"}, "--after needs --screenshot"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--level", "1,2"}, "--level"},
        {{"--level", "1,2,3,4"}, "1,2,3,4"},
        {{"--level", "1,-2,3"}, "--level"},
        {{"--level", "a,b,c"}, "a,b,c"},
        {{"--ads", "sometimes"}, "--ads"},
        {{"--daily", "2027-02-29"}, "2027-02-29"},
        {{"--daily", "2027-2-28"}, "YYYY-MM-DD"},
        {{"--daily"}, "--daily needs a value (DATE)"},
        {{"--game-service", "maybe"}, "--game-service"},
    };
    for (const Case& c : cases) {
        auto r = CommandLine::Parse(c.args);
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_NE(r.error.find(c.mention), std::string::npos) << "'" << r.error << "' lacks '" << c.mention << "'";
        // The message has to stay on a single line.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(CommandLine, UsageListsEveryOptionOfTheTable) {
    const std::string usage = CommandLine::Usage("lumora");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(usage.rfind("Usage: lumora", 0), 0u);
    for (const auto& option : CommandLine::Table()) {
        EXPECT_NE(usage.find(option.name), std::string::npos) << option.name;
        if (!option.valueName.empty()) {
            // Optional values are shown in brackets, as in "--autoplay [N]", and required ones
            // bare, as in "--data-dir DIR".
            std::string shown = option.name + (option.optionalValue ? " [" + option.valueName + "]" : " " + option.valueName);
            EXPECT_NE(usage.find(shown), std::string::npos) << shown;
        }
    }
}

TEST(CommandLine, HelpWinsOverOtherChecks) {
    // Without --help this list would be refused, since --after needs --screenshot.
    auto r = CommandLine::Parse(std::vector<std::string>{"--after", "2", "--help"});
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.options.help);
}

}  // namespace

TEST(CommandLine, PuzzleCodesComeByOptionOrLinkAndAreReadBeforeTheGameStarts) {
    const std::string code = lumora::PuzzleCode::Encode("rtepsro");
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string mention;  // the code taken, or a part of the error
    } cases[] = {
        {{"--puzzle", code}, true, code},
        {{"--puzzle=" + code}, true, code},
        {{"--puzzle", " lum1" + code.substr(4) + " "}, true, code},  // written out anew
        {{"lumora:" + code}, true, code},
        {{"LUMORA://" + code + "/", "--headless"}, true, code},
        {{"--puzzle", "LUM2-RTEPSRO-K"}, false, "newer Lumora"},
        {{"--puzzle", "LUM1-RTEPSRO-" + std::string(1, code.back() == 'A' ? 'B' : 'A')}, false, "mistake"},
        {{"lumora:LUM1-X"}, true, ""},  // the game starts and says why (see below)
        {{"lumora:" + code, "lumora:" + code}, false, "one puzzle code"},
        {{"--puzzle", code, "--daily", "2027-01-01"}, false, "give one"},
        {{"--make-puzzle"}, false, "--make-puzzle needs a value (WORD)"},
        {{"--make-puzzle", "planet"}, true, ""},
        {{"stray:" + code}, false, "unexpected argument"},
    };
    for (const Case& c : cases) {
        const auto r = CommandLine::Parse(c.args);
        EXPECT_EQ(r.ok, c.ok) << c.args[0] << ": " << r.error;
        if (c.ok) {
            if (!c.mention.empty()) {
                EXPECT_EQ(r.options.puzzleCode, c.mention) << c.args[0];
            }
        } else {
            EXPECT_NE(r.error.find(c.mention), std::string::npos) << r.error;
        }
    }
    EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--make-puzzle", "planet"}).options.makePuzzle, "planet");
    const auto damagedLink = CommandLine::Parse(std::vector<std::string>{"lumora:LUM1-X"});
    EXPECT_TRUE(damagedLink.options.puzzleCode.empty());
    EXPECT_NE(damagedLink.options.linkRefused.find("missing its letters"), std::string::npos) << damagedLink.options.linkRefused;
    EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{"lumora:" + code}).options.puzzleFromLink);
    EXPECT_FALSE(CommandLine::Parse(std::vector<std::string>{"--puzzle", code}).options.puzzleFromLink);
}
