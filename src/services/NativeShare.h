#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ShareBridge.h"

namespace lumora {

// The bridge to the system share sheet: turns a request into a "send" intent and starts it,
// through the app chooser or directly.
class NativeShare {
public:
    static constexpr const char* kActionSend = "android.intent.action.SEND";
    static constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
    static constexpr const char* kExtraText = "android.intent.extra.TEXT";

    static void Share(const std::string& body, const std::string& filePath, const std::string& url,
                      const std::string& subject, const std::string& mimeType, bool chooser,
                      const std::string& chooserText);
    static void ShareMultiple(const std::string& body, const std::vector<std::string>& filePaths,
                              const std::string& url, const std::string& subject, const std::string& mimeType,
                              bool chooser, const std::string& chooserText);
    // `filePaths` absent: no file list at all.
    static void ShareAndroid(const std::string& body, const std::string& subject, const std::string& url,
                             const std::optional<std::vector<std::string>>& filePaths, const std::string& mimeType,
                             bool chooser, const std::string& chooserText);
    // The intent ShareAndroid starts.
    static ShareIntent BuildIntent(const std::string& body, const std::string& subject, const std::string& url,
                                   const std::optional<std::vector<std::string>>& filePaths,
                                   const std::string& mimeType, bool chooser, const std::string& chooserText);
};

}  // namespace lumora
