#pragma once
#include <string>

#include "platform/services/ShareBridge.h"

namespace lumora {

// Sharing from the page: a picture goes to the phone's share sheet (the Web Share API, with the
// PNG as a file) where the browser can send files that way, and is downloaded otherwise; a
// link goes to the share sheet, or onto the clipboard.
class WebShareBridge : public ShareBridge {
public:
    enum class Way { None, ShareSheet, Download, Clipboard, Failed };

    void StartActivity(const ShareIntent& intent) override;
    std::string NextStep() const override;
    std::string SharedLine(const std::string& path) const override;

    Way lastWay() const { return last_; }

private:
    Way last_ = Way::None;
};

}  // namespace lumora
