#include "app/web/WebShareBridge.h"

#include <emscripten.h>

#include "platform/Log.h"

namespace lumora {

namespace {

const std::string kFileScheme = "file://";

// 1: the share sheet, 2: a download, 3: the clipboard, 0: nothing could take it.
EM_JS(int, ShareFile, (const char* path, const char* type, const char* title, const char* text), {
    return lumoraShareFile(UTF8ToString(path), UTF8ToString(type), UTF8ToString(title), UTF8ToString(text));
});
EM_JS(int, ShareLink, (const char* url, const char* title, const char* text), {
    return lumoraShareLink(UTF8ToString(url), UTF8ToString(title), UTF8ToString(text));
});

std::string Extra(const ShareIntent& intent, const std::string& key) {
    for (const auto& [k, v] : intent.extras)
        if (k.size() >= key.size() && k.compare(k.size() - key.size(), key.size(), key) == 0) return v;
    return "";
}

}  // namespace

void WebShareBridge::StartActivity(const ShareIntent& intent) {
    const std::string title = Extra(intent, "SUBJECT"), text = Extra(intent, "TEXT");
    last_ = Way::Failed;
    for (const std::string& stream : intent.streams) {
        int way = 0;
        if (stream.compare(0, kFileScheme.size(), kFileScheme) == 0)
            way = ShareFile(stream.substr(kFileScheme.size()).c_str(), intent.type.c_str(), title.c_str(), text.c_str());
        else
            way = ShareLink(stream.c_str(), title.c_str(), text.c_str());
        last_ = way == 1 ? Way::ShareSheet : way == 2 ? Way::Download : way == 3 ? Way::Clipboard : Way::Failed;
        if (last_ == Way::Failed) Log::Warning("Nothing in this browser could take the shared " + stream);
    }
}

std::string WebShareBridge::NextStep() const {
    switch (last_) {
        case Way::ShareSheet: return "Choose where to send it.";
        case Way::Download: return "Find it in your downloads.";
        case Way::Clipboard: return "Paste it where you like.";
        default: return "";
    }
}

std::string WebShareBridge::SharedLine(const std::string&) const {
    switch (last_) {
        case Way::ShareSheet: return "Picture ready to share. " + NextStep();
        case Way::Download: return "Picture downloaded. " + NextStep();
        case Way::Clipboard: return "Link copied. " + NextStep();
        case Way::Failed: return "The picture could not be shared in this browser.";
        default: return "";
    }
}

}  // namespace lumora
