#pragma once
#include <string>
#include <vector>

#include "platform/services/ShareBridge.h"

namespace lumora {

// The share sheet on a desktop: there are no apps to send to, so the attached picture or link
// is opened with the system opener (started without a shell) and the intent is logged.
class DesktopShareBridge : public ShareBridge {
public:
    void StartActivity(const ShareIntent& intent) override;
    std::string NextStep() const override { return "Send it from its folder."; }
    std::string FolderAction() const override { return "Open folder"; }
    // The file's folder in the file manager; the game stays in front until the player asks.
    void OpenFolderOf(const std::string& file) override;

    // What the opener is given for each stream: a "file://" stream gives its path when it names
    // an existing regular file by an absolute path; a link gives its desktop address. Empty:
    // refused.
    static std::string OpenTarget(const std::string& stream);
    // One line describing an intent, for the log.
    static std::string Describe(const ShareIntent& intent);

    const std::vector<ShareIntent>& started() const { return started_; }

private:
    std::vector<ShareIntent> started_;
};

}  // namespace lumora
