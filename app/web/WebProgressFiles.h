#pragma once

#include "scenes/ProgressBackupPopUp.h"

namespace lumora {

// Export and Import progress in the browser: Export downloads lumora-progress-YYYY-MM-DD.txt,
// Import opens the browser's file picker; the chosen file is copied into the page's own file
// system and read through the same screen as on the desktop.
class WebProgressFiles {
public:
    static ProgressBackupPopUp::Files Make();
    static constexpr const char* kPickedFile = "/tmp/lumora-import.txt";
};

}  // namespace lumora
