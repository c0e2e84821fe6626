// Export and Import progress on the desktop: the kept file lands in the home folder and Import
// reads the newest one back; with none there it says where it looked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/desktop/DesktopProgressFiles.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

class HomeFolder {
public:
    explicit HomeFolder(const std::string& home) {
        if (const char* old = std::getenv("HOME")) saved_ = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~HomeFolder() { setenv("HOME", saved_.c_str(), 1); }

private:
    std::string saved_;
};

TEST(DesktopProgressFiles, TheKeptFileIsTheOneImportReads) {
    TempDir home;
    HomeFolder use(home.path);
    const ProgressBackupPopUp::Files files = DesktopProgressFiles::Make();
    std::string text = "?", error = "?";
    files.pick([&](const std::string& t, const std::string& e) { text = t, error = e; });
    EXPECT_NE(error.find("there is no lumora-progress*.txt in " + home.path), std::string::npos) << error;

    const std::string said = files.keep("lumora progress 1\ncheck=0\n");
    EXPECT_NE(said.find("Progress saved to " + home.path + "/lumora-progress-"), std::string::npos) << said;
    // An older backup beside it is passed over.
    std::ofstream(home.File("lumora-progress-old.txt")) << "older";
    std::filesystem::last_write_time(home.File("lumora-progress-old.txt"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    files.pick([&](const std::string& t, const std::string& e) { text = t, error = e; });
    EXPECT_EQ(error, "");
    EXPECT_EQ(text, "lumora progress 1\ncheck=0\n");
}

}  // namespace
}  // namespace lumora
