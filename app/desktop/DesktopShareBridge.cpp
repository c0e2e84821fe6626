#include "app/desktop/DesktopShareBridge.h"

#include <sys/stat.h>

#include "platform/Log.h"
#include "app/desktop/DesktopSystemServices.h"
#include "app/desktop/SystemOpener.h"

namespace lumora {

namespace {
const std::string kFileScheme = "file://";
}

std::string DesktopShareBridge::OpenTarget(const std::string& stream) {
    if (stream.compare(0, kFileScheme.size(), kFileScheme) == 0) {
        const std::string path = stream.substr(kFileScheme.size());
        struct stat st {};
        if (path.empty() || path[0] != '/' || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
        return path;
    }
    // A bare path without the file scheme ends up here and comes back empty.
    return DesktopSystemServices::DesktopAddress(stream);
}

std::string DesktopShareBridge::Describe(const ShareIntent& intent) {
    std::string line = intent.action + " type=" + intent.type;
    for (const auto& [key, value] : intent.extras) line += " " + key + "=\"" + value + "\"";
    for (const auto& s : intent.streams) line += " stream=" + s;
    if (intent.useChooser) line += " chooser=\"" + intent.chooserTitle + "\"";
    return line;
}

void DesktopShareBridge::StartActivity(const ShareIntent& intent) {
    started_.push_back(intent);
    Log::Message("Share: " + Describe(intent));
    for (const std::string& stream : intent.streams) {
        const std::string target = OpenTarget(stream);
        if (target.empty()) {
            Log::Warning("Nothing to open for the shared stream " + stream);
            continue;
        }
        // A picture waits in its folder (the toast offers it); only a link opens at once.
        if (stream.compare(0, kFileScheme.size(), kFileScheme) == 0) continue;
        if (!SystemOpener::Open(target)) Log::Warning("The shared link " + target + " could not be opened");
    }
}

void DesktopShareBridge::OpenFolderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        Log::Warning("The folder " + folder + " is not there to open");
        return;
    }
    if (!SystemOpener::Open(folder)) Log::Warning("The folder " + folder + " could not be opened");
}

}  // namespace lumora
