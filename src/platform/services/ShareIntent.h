#pragma once
#include <string>
#include <utility>
#include <vector>

namespace lumora {

// A share intent built as data: action, type, extras and streams, shown through a chooser.
struct ShareIntent {
    std::string action = "android.intent.action.SEND";
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras;  // EXTRA_SUBJECT, EXTRA_TEXT, ...
    std::vector<std::string> streams;                         // "file://..." addresses
    // The streams went in as a list (the file shares); false: one stream (the link share).
    bool streamsAsList = false;
    // Shown through the system's app chooser titled chooserTitle; false: sent directly.
    bool useChooser = false;
    std::string chooserTitle;
};

}  // namespace lumora
