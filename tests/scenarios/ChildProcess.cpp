/*
 * Runs the program with fork and execv and collects its exit code and its output files. Start
 * keeps the child's process id in pid_; Wait and Kill set it back to -1 once the child is reaped,
 * so the destructor cannot signal an id the system has since given to another process. Run goes
 * through the whole cycle in a temporary folder.
 */
#include "scenarios/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TempDir.h"

namespace lumora::testing {

std::string ChildProcess::Exe() { return LUMORA_EXE; }

bool ChildProcess::Start(const std::vector<std::string>& args, const std::string& outFile,
                         const std::string& errFile, const std::vector<std::string>& env) {
    std::vector<std::string> argv = {Exe()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // raw points into the strings of argv, so argv must not change or go away before execv.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) dup2(out, 1);
        if (err >= 0) dup2(err, 2);
        for (const std::string& e : env) {
            // Split at the first '=': "A=b=c" sets A to "b=c". An entry without '=' is skipped.
            const size_t eq = e.find('=');
            if (eq != std::string::npos) setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        execv(raw[0], raw.data());
        // Reached only when execv failed. Start has already returned true in the parent, so the
        // failure shows up as exit code 127 from Wait. _exit skips the exit handlers inherited
        // from the test process.
        _exit(127);
    }
    return true;
}

int ChildProcess::Wait(double timeoutSeconds) {
    if (pid_ <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            // A child ended by SIGKILL (9) gives 137.
            if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
            return -1;
        }
        if (r < 0) return -1;
        if (std::chrono::steady_clock::now() > end) {
            Kill();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ChildProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    // Reaps the child, which would otherwise stay as a zombie.
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

ChildProcess::~ChildProcess() { Kill(); }

std::string ChildProcess::ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int ChildProcess::Run(const std::vector<std::string>& args, std::string& out, std::string& err,
                      const std::vector<std::string>& env, double timeoutSeconds) {
    TempDir dir;
    if (dir.path.empty()) return -1;
    ChildProcess child;
    int code = -1;
    // The outputs are read even after a timeout, so a failed test can show what was printed.
    if (child.Start(args, dir.File("out"), dir.File("err"), env)) code = child.Wait(timeoutSeconds);
    out = ReadFile(dir.File("out"));
    err = ReadFile(dir.File("err"));
    return code;
}

}  // namespace lumora::testing
