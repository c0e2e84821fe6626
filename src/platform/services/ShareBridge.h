#pragma once
#include <string>

#include "platform/services/ShareIntent.h"

namespace lumora {

class ShareBridge {
public:
    virtual ~ShareBridge() = default;
    virtual void StartActivity(const ShareIntent& intent) = 0;
    // What the player sees next, in a few words ("" when the system says it for itself).
    virtual std::string NextStep() const { return ""; }
    // Where the platform shows a shared file's folder instead of a share sheet: the toast's
    // button label for it ("" when there is none), and opening the folder of `file`.
    virtual std::string FolderAction() const { return ""; }
    virtual void OpenFolderOf(const std::string& file) { (void)file; }
    // The whole line said once a picture at `path` was handed on, for a device whose picture
    // is not a file the player can find by its path ("" for the usual "Picture saved to ...").
    virtual std::string SharedLine(const std::string& /*path*/) const { return ""; }
};

}  // namespace lumora
