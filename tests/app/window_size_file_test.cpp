/*
 * Checks that a window size survives a save and a load, and that unusable sizes are refused in
 * both directions. A missing file counts as a normal first run, while a malformed one gives a
 * reason and leaves the caller's size untouched.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/desktop/WindowSizeFile.h"
#include "support/TempDir.h"

using namespace lumora;

namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(WindowSizeFile, KeepsTheSizeBetweenRuns) {
    TempDir dir;
    const std::string path = dir.File(WindowSizeFile::kFileName);
    WindowSizeFile::Size size;
    // Starts non-empty so the check below proves that Load clears it.
    std::string error = "stale";
    EXPECT_FALSE(WindowSizeFile::Load(path, size, &error));
    EXPECT_EQ(error, "");  // the first run has no file, and that is no fault

    ASSERT_TRUE(WindowSizeFile::Save(path, {720, 1280}, &error)) << error;
    ASSERT_TRUE(WindowSizeFile::Load(path, size, &error)) << error;
    EXPECT_EQ(size.width, 720);
    EXPECT_EQ(size.height, 1280);
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());
    // A size out of range is not written over a good one.
    EXPECT_FALSE(WindowSizeFile::Save(path, {10, 10}, &error));
    ASSERT_TRUE(WindowSizeFile::Load(path, size, nullptr));
    EXPECT_EQ(size.width, 720);
}

TEST(WindowSizeFile, BadFilesAreRefusedWithAReason) {
    // Text that is not exactly two whole numbers "should hold" them; two readable numbers outside
    // the limits are "out of range". The twenty-digit width is too large to read as a number, so
    // it falls in the first group, unlike 99999.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "should hold"},
        {"wide tall\n", "should hold"},
        {"540\n", "should hold"},
        {"540 960 12\n", "should hold"},
        {"540x960\n", "should hold"},
        {"100 960\n", "out of range"},
        {"540 -960\n", "out of range"},
        {"99999 960\n", "out of range"},
        {"99999999999999999999 960\n", "should hold"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.File("window.txt");
        Write(path, c.text);
        WindowSizeFile::Size size{1, 1};
        std::string error;
        EXPECT_FALSE(WindowSizeFile::Load(path, size, &error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(size.width, 1) << "a refused file leaves the size alone";
    }
}

}  // namespace
