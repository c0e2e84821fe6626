/*
 * Assembles a share request as an intent and passes it to the platform's share bridge. Share and
 * ShareMultiple both end in ShareAndroid, which has BuildIntent fill the intent and then starts it
 * if a bridge exists. Nothing is kept between calls, and callers get no result back.
 */
#include "services/NativeShare.h"

#include "platform/Log.h"
#include "platform/services/Services.h"

namespace lumora {

void NativeShare::Share(const std::string& body, const std::string& filePath, const std::string& url,
                        const std::string& subject, const std::string& mimeType, bool chooser,
                        const std::string& chooserText) {
    // Even a single file goes as a one-element list, so streamsAsList is set for it unless a link
    // takes its place.
    ShareAndroid(body, subject, url, std::vector<std::string>{filePath}, mimeType, chooser, chooserText);
}

void NativeShare::ShareMultiple(const std::string& body, const std::vector<std::string>& filePaths,
                                const std::string& url, const std::string& subject, const std::string& mimeType,
                                bool chooser, const std::string& chooserText) {
    ShareAndroid(body, subject, url, filePaths, mimeType, chooser, chooserText);
}

ShareIntent NativeShare::BuildIntent(const std::string& body, const std::string& subject, const std::string& url,
                                     const std::optional<std::vector<std::string>>& filePaths,
                                     const std::string& mimeType, bool chooser, const std::string& chooserText) {
    ShareIntent intent;
    intent.action = kActionSend;
    intent.type = mimeType;
    intent.extras.emplace_back(kExtraSubject, subject);
    intent.extras.emplace_back(kExtraText, body);
    if (!url.empty()) {
        // A link goes as the one stream; any file paths are then left out.
        intent.streams.push_back(url);
    } else if (filePaths) {
        for (const std::string& path : *filePaths) intent.streams.push_back("file://" + path);
        intent.streamsAsList = true;
    }
    intent.useChooser = chooser;
    // Without the chooser the title is dropped, whatever chooserText holds.
    if (chooser) intent.chooserTitle = chooserText;
    return intent;
}

void NativeShare::ShareAndroid(const std::string& body, const std::string& subject, const std::string& url,
                               const std::optional<std::vector<std::string>>& filePaths, const std::string& mimeType,
                               bool chooser, const std::string& chooserText) {
    ShareIntent intent = BuildIntent(body, subject, url, filePaths, mimeType, chooser, chooserText);
    ShareBridge* bridge = Services::Get().share;
    if (!bridge) {
        Log::Message("No share sheet on this device");
        return;
    }
    bridge->StartActivity(intent);
}

}  // namespace lumora
