// `lumora --daily DATE`: the program opens that date's puzzle and reports it to the outbox.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/ChildProcess.h"
#include "support/TempDir.h"

namespace lumora::testing {
namespace {

TEST(DailyOption, OpensTheDatesPuzzleAndTellsTheOutbox) {
    // Both runs share this folder: the first leaves its events there and the second, with
    // --analytics, prints them.
    TempDir data;
    ASSERT_FALSE(data.path.empty());
    std::string out, err;
    ASSERT_EQ(ChildProcess::Run({"--headless", "--frames", "120", "--data-dir", data.path, "--daily", "2027-02-28"}, out,
                                err),
              0)
        << err;
    ASSERT_EQ(ChildProcess::Run({"--analytics", "--data-dir", data.path}, out, err), 0) << err;
    // A new folder has no earlier daily puzzles, so the streak is 0.
    EXPECT_NE(out.find("app DailyPuzzleStarted Date:string=\"2027-02-28\" Streak:int64=0"), std::string::npos) << out;
    // The same date as one number: 2027 * 10000 + 2 * 100 + 28 = 20270228.
    EXPECT_NE(out.find("engine DailyPuzzleStarted Date:int32=20270228"), std::string::npos) << out;
    EXPECT_EQ(out.find("LevelSelected"), std::string::npos) << "no catalogue level was opened";
}

}  // namespace
}  // namespace lumora::testing
