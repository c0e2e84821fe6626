// The shipped meaning index is what the generator makes from the installed WordNet, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "meanings/WordNetReader.h"

namespace {

// Returns the whole file as raw bytes; binary mode keeps line endings untouched, which a byte for
// byte comparison needs. A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MeaningsIndex, ShippedFilesMatchTheGenerator) {
    const std::string generator = std::string(MEANINGSGEN_EXE);
    // The process id in the folder name keeps test runs going on at the same time from writing
    // into each other's output.
    const std::string out = (std::filesystem::temp_directory_path() / ("meanings_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(out);
    const std::string command = generator + " --out " + out + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string content = std::string(LUMORA_SOURCE_DIR) + "/content/";
    for (const char* name : {"Meanings.txt", "MeaningsExceptions.txt"}) {
        const std::string made = Slurp(out + "/" + name);
        // Without this floor two unreadable files would both read as empty and compare equal
        // below.
        EXPECT_GT(made.size(), 1000u) << name;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files in full on a
        // mismatch.
        EXPECT_TRUE(made == Slurp(content + name)) << name << " is stale: rebuild it with build/meaningsgen";
    }
    std::filesystem::remove_all(out);
}

TEST(MeaningsIndex, ReaderSaysWhichFolderIsMissing) {
    const meanings::WordNetReader reader("/nonexistent/wordnet");
    std::map<std::string, meanings::Entry> entries;
    std::string error;
    EXPECT_FALSE(reader.ReadEntries(8, 2, entries, error));
    // The message has to carry the folder that was tried as well as the text "wordnet-base".
    EXPECT_NE(error.find("/nonexistent/wordnet"), std::string::npos);
    EXPECT_NE(error.find("wordnet-base"), std::string::npos);
}

}  // namespace
