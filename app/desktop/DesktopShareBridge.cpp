/*
 * Records and logs a share intent, then passes its streams one by one to the system opener.
 * OpenTarget reduces a stream to a path or an address, with an empty string meaning refusal. A
 * refused stream or a failed open is logged and the loop goes on, so the remaining streams still
 * get their turn.
 */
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
    // Kept before anything is opened, so started() lists requests, not successes.
    started_.push_back(intent);
    Log::Message("Share: " + Describe(intent));
    for (const std::string& stream : intent.streams) {
        const std::string target = OpenTarget(stream);
        if (target.empty()) {
            Log::Warning("Nothing to open for the shared stream " + stream);
            continue;
        }
        if (!SystemOpener::Open(target)) Log::Warning("The shared file " + target + " could not be opened");
    }
}

}  // namespace lumora
