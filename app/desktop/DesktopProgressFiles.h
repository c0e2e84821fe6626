#pragma once
#include <string>

#include "scenes/ProgressBackupPopUp.h"

namespace lumora {

// Export and Import progress on the desktop, with no file dialog to ask through: Export writes
// lumora-progress-YYYY-MM-DD.txt into the home folder (the data folder when there is no home),
// Import reads the newest lumora-progress*.txt there. `lumora --import-progress FILE` takes any file.
class DesktopProgressFiles {
public:
    static ProgressBackupPopUp::Files Make();
    static std::string Folder();
    // The newest backup in `folder`, or "" when there is none.
    static std::string Newest(const std::string& folder);
};

}  // namespace lumora
