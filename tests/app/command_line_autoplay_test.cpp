/*
 * Runs CommandLine::Parse over argument lists with --autoplay alone, before another option, with a
 * separate count and with a joined one, then checks that the usage text shows the count in
 * brackets.
 */
#include <gtest/gtest.h>

#include "app/desktop/CommandLine.h"

using lumora::CommandLine;

namespace {

// "--autoplay" takes its count only when one follows; another option after it is not a count.
TEST(CommandLineAutoplay, TheLevelCountIsOptional) {
    struct Case {
        std::vector<std::string> args;
        // Zero is what a missing count reads as, so autoplay itself has to be checked through its
        // own flag.
        int levels;
        bool headless;
    } cases[] = {
        {{"--autoplay"}, 0, false},
        {{"--autoplay", "--headless"}, 0, true},
        {{"--headless", "--autoplay", "5"}, 5, true},
        {{"--autoplay=3", "--headless"}, 3, true},
    };
    for (const Case& c : cases) {
        CommandLine::Result r = CommandLine::Parse(c.args);
        ASSERT_TRUE(r.ok) << c.args[0] << ": " << r.error;
        EXPECT_TRUE(r.options.autoplay);
        EXPECT_EQ(r.options.autoplayLevels, c.levels) << c.args.size();
        EXPECT_EQ(r.options.headless, c.headless) << c.args.size();
    }
    EXPECT_FALSE(CommandLine::Parse(std::vector<std::string>{"--headless"}).options.autoplay);
    EXPECT_NE(CommandLine::Usage("lumora").find("--autoplay [N]"), std::string::npos);
}

}  // namespace
