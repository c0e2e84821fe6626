#include "app/desktop/DesktopProgressFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "catalogue/ProgressBackup.h"
#include "platform/DateTime.h"
#include "platform/PrintableText.h"
#include "platform/Resources.h"

namespace lumora {

namespace fs = std::filesystem;

std::string DesktopProgressFiles::Folder() {
    const char* home = std::getenv("HOME");
    std::error_code ec;
    if (home && *home && fs::is_directory(home, ec)) return home;
    return Resources::DataDir();
}

std::string DesktopProgressFiles::Newest(const std::string& folder) {
    std::string best;
    fs::file_time_type bestTime{};
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("lumora-progress", 0) != 0 || it->path().extension() != ".txt") continue;
        std::error_code timeError;
        const fs::file_time_type time = fs::last_write_time(it->path(), timeError);
        if (timeError || !it->is_regular_file(timeError)) continue;
        if (best.empty() || time > bestTime) {
            best = it->path().string();
            bestTime = time;
        }
    }
    return best;
}

ProgressBackupPopUp::Files DesktopProgressFiles::Make() {
    ProgressBackupPopUp::Files files;
    files.keep = [](const std::string& text) {
        const std::string path = Folder() + "/lumora-progress-" + DateTime::Now().DateText() + ".txt";
        if (std::string why = ProgressBackup::WriteFile(path, text); !why.empty())
            return "Progress could not be saved to " + PrintableText::Of(path) + ": " + why + ".";
        return "Progress saved to " + PrintableText::Of(path) +
               ". Keep it safe; Import progress reads the newest such file from that folder.";
    };
    files.pick = [](std::function<void(const std::string&, const std::string&)> done) {
        const std::string path = Newest(Folder());
        if (path.empty()) return done("", "there is no lumora-progress*.txt in " + PrintableText::Of(Folder()));
        std::string text;
        const std::string why = ProgressBackup::ReadFile(path, text);
        done(text, why.empty() ? "" : PrintableText::Of(path) + ": " + why);
    };
    return files;
}

}  // namespace lumora
