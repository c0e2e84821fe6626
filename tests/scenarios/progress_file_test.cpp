// Export progress and Import progress from the command line: a played progress carried to a new
// folder whole, and every file that must not be imported refused with its reason, the progress
// left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "scenarios/ChildProcess.h"
#include "support/TempDir.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

int Lumora(const std::vector<std::string>& args, std::string& out, std::string& err) {
    return ChildProcess::Run(args, out, err);
}

// The progress of a folder as its export reads (the check line holds all of it).
std::string ProgressOf(const std::string& data, const std::string& file) {
    std::string out, err;
    if (Lumora({"--export-progress", file, "--data-dir", data}, out, err) != 0) return "export failed: " + err;
    return ChildProcess::ReadFile(file);
}

TEST(ProgressFile, APlayedProgressMovesToAnotherFolderWhole) {
    TempDir root;
    const std::string home = root.File("home"), other = root.File("other");
    std::string out, err;
    ASSERT_EQ(Lumora({"--headless", "--autoplay", "3", "--data-dir", home}, out, err), 0) << err;
    ASSERT_EQ(Lumora({"--export-progress", root.File("backup.txt"), "--data-dir", home}, out, err), 0) << err;
    EXPECT_NE(out.find("Progress written to " + root.File("backup.txt")), std::string::npos) << out;
    ASSERT_EQ(Lumora({"--headless", "--autoplay", "1", "--data-dir", other}, out, err), 0) << err;

    // Without --yes it only says what would change.
    const std::string before = ProgressOf(other, root.File("before.txt"));
    EXPECT_EQ(Lumora({"--import-progress", root.File("backup.txt"), "--data-dir", other}, out, err), 1);
    EXPECT_NE(out.find("Stars: "), std::string::npos) << out;
    EXPECT_NE(out.find("Position: pack 1, world 1, level 2 -> pack 1, world 1, level 4"), std::string::npos) << out;
    EXPECT_NE(out.find("Run again with --yes"), std::string::npos) << out;
    EXPECT_EQ(ProgressOf(other, root.File("still.txt")), before);

    ASSERT_EQ(Lumora({"--import-progress", root.File("backup.txt"), "--yes", "--data-dir", other}, out, err), 0) << err;
    EXPECT_EQ(ProgressOf(other, root.File("after.txt")), ChildProcess::ReadFile(root.File("backup.txt")));

    // Back again: the older progress is named as a step back before it is taken.
    EXPECT_EQ(Lumora({"--import-progress", root.File("before.txt"), "--data-dir", other}, out, err), 1);
    EXPECT_NE(out.find("This moves your progress BACK"), std::string::npos) << out;

    // The game plays on from the imported progress.
    ASSERT_EQ(Lumora({"--headless", "--autoplay", "1", "--log", "--data-dir", other}, out, err), 0) << err;
    EXPECT_NE(err.find("autoplay: finished level 0/0/3"), std::string::npos) << err;
}

TEST(ProgressFile, AFileThatMustNotBeImportedChangesNothing) {
    TempDir root;
    const std::string data = root.File("data");
    std::string out, err;
    ASSERT_EQ(Lumora({"--headless", "--autoplay", "2", "--data-dir", data}, out, err), 0) << err;
    const std::string good = ProgressOf(data, root.File("good.txt"));
    std::string damaged = good;
    damaged[damaged.find("Stars=i:") + 8] = '7';
    std::ofstream(root.File("damaged.txt")) << damaged;
    fs::create_directory(root.File("folder.txt"));
    ASSERT_EQ(mkfifo(root.File("pipe.txt").c_str(), 0644), 0);
    struct Case {
        const char* what;
        std::string file, says;
    };
    const Case cases[] = {
        {"damaged", root.File("damaged.txt"), "its check does not match"},
        {"missing", root.File("none.txt"), "No such file"},
        {"a folder", root.File("folder.txt"), "it is a folder"},
        {"a pipe", root.File("pipe.txt"), "it is not a regular file"},
        {"a device", "/dev/zero", "it is not a regular file"},
        {"cut short", root.File("short.txt"), "it has no check line"},
    };
    std::ofstream(root.File("short.txt")) << good.substr(0, good.size() / 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lumora({"--import-progress", c.file, "--yes", "--data-dir", data}, out, err), 1);
        EXPECT_NE(err.find("cannot import " + c.file + ": " + c.says), std::string::npos) << err;
        EXPECT_NE(err.find("nothing was changed"), std::string::npos) << err;
        EXPECT_EQ(ProgressOf(data, root.File("now.txt")), good);
    }
    // A running game holds the folder: no import under it.
    ChildProcess game;
    ASSERT_TRUE(game.Start({"--headless", "--data-dir", data}, root.File("o"), root.File("e")));
    for (int i = 0; i < 500 && ChildProcess::ReadFile(root.File("e")).empty() && !fs::exists(data + "/lumora.lock"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Lumora({"--import-progress", root.File("good.txt"), "--yes", "--data-dir", data}, out, err), 1);
    EXPECT_NE(err.find("another Lumora is already running"), std::string::npos) << err;
}

}  // namespace
}  // namespace lumora::testing
