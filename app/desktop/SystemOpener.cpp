#include "app/desktop/SystemOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"

namespace lumora {

namespace {
SystemOpener::Launcher& Installed() {
    static SystemOpener::Launcher launcher;
    return launcher;
}
}  // namespace

std::vector<std::string> SystemOpener::Command(const std::string& target) { return {"xdg-open", target}; }

void SystemOpener::SetLauncher(Launcher launcher) { Installed() = std::move(launcher); }

bool SystemOpener::Open(const std::string& target) {
    if (target.empty() || target[0] == '-') {
        Log::Warning("Not opening \"" + target + "\"");
        return false;
    }
    const std::vector<std::string> argv = Command(target);
    return Installed() ? Installed()(argv) : Spawn(argv);
}

bool SystemOpener::Spawn(const std::vector<std::string>& args) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The middle process exits at once, so the opener never lingers as a zombie of the game.
    const pid_t child = fork();
    if (child < 0) {
        Log::Warning("Cannot start the system opener");
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            execvp(argv[0], argv.data());
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace lumora
