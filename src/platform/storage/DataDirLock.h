#pragma once
#include <string>

namespace lumora {

// One running game per data folder: a lock on a file in the folder, held until the process
// ends (the system drops it even after a kill), so a second window cannot write stale progress
// over the first's.
class DataDirLock {
public:
    // Takes the lock on `dir`; false with a reason a player can act on when another process
    // holds it. A folder where no lock file can be made is not refused (there is nothing to
    // share then): the reason is set and true returned.
    static bool Acquire(const std::string& dir, std::string* reason);
    static void Release();
    static bool held();
};

}  // namespace lumora
