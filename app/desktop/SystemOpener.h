#pragma once
#include <functional>
#include <string>
#include <vector>

namespace lumora {

// Starts the system opener ("xdg-open <target>") as its own process, directly and never through
// a shell, so nothing in a file name or address can run as a command.
class SystemOpener {
public:
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    // False (and a warning) when the process could not be started.
    static bool Open(const std::string& target);
    static std::vector<std::string> Command(const std::string& target);
    // Tests record the commands instead of starting them; nullptr restores the real launcher.
    static void SetLauncher(Launcher launcher);
    // The real launcher: false (and a warning) when the program does not exist or cannot start.
    static bool Spawn(const std::vector<std::string>& argv);
};

}  // namespace lumora
