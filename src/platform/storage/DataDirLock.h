#pragma once
#include <string>

namespace lumora {

// One running game per data folder: a lock on a file in the folder, held until the process
// ends (the system drops it even after a kill, so a lock left by a dead game never blocks).
class DataDirLock {
public:
    // Takes the lock on `dir`. False with a reason naming the lock file when another game holds
    // it, or when the lock cannot be taken at all (the lock file is a folder or a link, the file
    // system cannot lock): two games on one folder would write over each other's progress.
    // Only a folder no one can write to is let through (nothing can be saved there anyway):
    // true, with the reason set as a warning.
    static bool Acquire(const std::string& dir, std::string* reason);
    static void Release();
    static bool held();
    static const std::string& dir();  // the folder of the held lock ("" when none)
};

}  // namespace lumora
