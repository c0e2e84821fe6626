// What can sit where the daily pool or the meaning index belongs (a folder, a pipe, a device, a
// huge or hostile file): refused at once with a reason, never a crash, a hang or a flood of
// memory. Pipes and devices are the desktop's: these stay out of the browser build's tests.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/DailyPool.h"
#include "catalogue/SortedLineFile.h"
#include "catalogue/WordMeanings.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

std::string Pool(int puzzles, const std::string& first = "2027-02-27") {
    std::string xml = "<daily first=\"" + first + "\">";
    for (int i = 0; i < puzzles; ++i)
        xml += "<puzzle><letters>t,e,a</letters><words>ate,eat,tea</words></puzzle>";
    return xml + "</daily>";
}

class ContentFileInPlace : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempDir dir;
};

// The pool loads at every start: what is in its place must be refused quickly, whole, and with
// a reason, never crash, hang or eat memory.
TEST_F(ContentFileInPlace, HostileFilesInTheDailyPoolsPlaceAreRefused) {
    namespace fs = std::filesystem;
    const std::string good = Pool(2);
    const std::string head = "<daily first=\"2027-01-01\"><puzzle><letters>t,e,a</letters><words>";
    const std::string tail = "</words></puzzle></daily>";
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const std::string& f) { fs::create_directory(f); }, "folder"},
        {"a fifo", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const std::string& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
        {"a huge file", [&](const std::string& f) {
             std::ofstream(f) << good;
             fs::resize_file(f, 200u << 20);  // sparse: no disk taken
         }, "larger than"},
        {"a 7 MB word", [&](const std::string& f) { std::ofstream(f) << head << std::string(7u << 20, 'a') << tail; },
         "longer than"},
        {"text that is not UTF-8", [&](const std::string& f) { std::ofstream(f) << head << "t\xC3(a" << tail; },
         "not UTF-8"},
        {"an overlong form", [&](const std::string& f) { std::ofstream(f) << head << "t\xC0\xAF" "a" << tail; },
         "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(std::string("Daily-") + std::to_string(&c - cases.data()) + ".xml");
        c.make(file);
        DailyPool pool;
        EXPECT_FALSE(pool.Load(file));
        EXPECT_FALSE(pool.loaded());
        EXPECT_NE(pool.loadError().find(file), std::string::npos) << pool.loadError();
        EXPECT_NE(pool.loadError().find(c.says), std::string::npos) << pool.loadError();
    }
}

// What can sit in an index's place: refused at open, at once, never waited on; a file that
// turns out to be no file of lines only in a lookup switches itself off.
TEST_F(ContentFileInPlace, APipeADeviceOrAFileWithoutLinesIsRefusedWithoutWaiting) {
    namespace fs = std::filesystem;
    const std::string fifo = dir.File("fifo.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string zero = dir.File("zero.txt");
    fs::create_symlink("/dev/zero", zero);
    const std::string flat = dir.File("flat.txt");
    std::ofstream(flat, std::ios::binary) << "a\tb\n";
    fs::resize_file(flat, 256u << 20);  // sparse: one long line of NULs after the first
    struct Case {
        std::string path, says;
    };
    for (const Case& c : {Case{fifo, "not a regular file"}, Case{zero, "not a regular file"}, Case{flat, "longer than"}}) {
        SortedLineFile file;
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(file.Open(c.path, error)) << c.path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_FALSE(file.IsOpen());
    }

    // Lines that pass the probes at open but hide a long one between two of them.
    std::string text;
    char key[8];
    for (int i = 0; i < 100000; ++i) {
        std::snprintf(key, sizeof key, "k%06d", i);
        text += std::string(key) + "\t" + (i == 46875 ? std::string(4200, 'y') : "x") + "\n";
    }
    SortedLineFile file;
    std::string error;
    ASSERT_TRUE(file.Open(Write("lines.txt", text), error)) << error;
    EXPECT_EQ(file.Find("k000001").value_or("?"), "x");
    EXPECT_FALSE(file.Find("k046875").has_value());
    EXPECT_FALSE(file.IsOpen()) << "a damaged index stays in use";
    EXPECT_FALSE(file.Find("k000001").has_value());

    // A pipe for either file of the meanings turns both off.
    fs::create_directory(dir.File("content"));
    std::ofstream(dir.File("content/Meanings.txt")) << "tea\tnoun\t1\tn\ta drink\n";
    ASSERT_EQ(mkfifo(dir.File("content/MeaningsExceptions.txt").c_str(), 0644), 0);
    WordMeanings meanings;
    EXPECT_FALSE(meanings.Open(dir.File("content"), error));
    EXPECT_NE(error.find("MeaningsExceptions.txt"), std::string::npos) << error;
    EXPECT_FALSE(meanings.IsOpen());
    EXPECT_FALSE(meanings.Find("tea").has_value());
}

}  // namespace
}  // namespace lumora
