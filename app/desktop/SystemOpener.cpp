#include "app/desktop/SystemOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    // The opener's start is reported through a pipe that closes by itself when the program
    // starts: an error number arriving on it means there is no such program.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::Warning(std::string("Cannot start the system opener: ") + std::strerror(errno));
        return false;
    }
    // The middle process exits at once, so the opener never lingers as a zombie of the game.
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        Log::Warning("Cannot start the system opener");
        return false;
    }
    if (child == 0) {
        close(report[0]);
        const pid_t opener = fork();
        if (opener == 0) {
            execvp(argv[0], argv.data());
            const int err = errno;
            if (write(report[1], &err, sizeof err) < 0) {}
            _exit(127);
        }
        if (opener < 0) {
            const int err = errno;
            if (write(report[1], &err, sizeof err) < 0) {}
        }
        _exit(0);
    }
    close(report[1]);
    int err = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &err, sizeof err);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got == static_cast<ssize_t>(sizeof err)) {
        Log::Warning("Cannot open it: the system opener " + args[0] + " could not be started (" + std::strerror(err) + ")");
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace lumora
