#pragma once
#include <string>
#include <vector>

namespace lumora::testing {

// The real `lumora` program run as a child process (started without a shell), its output
// captured in files.
class ChildProcess {
public:
    // Starts the program with these arguments and extra environment entries ("NAME=value");
    // stdout and stderr go to the given files.
    bool Start(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile,
               const std::vector<std::string>& env = {});
    // Waits for the end; the exit code, or 128 + signal when a signal ended it; -1 on timeout
    // (the child is then killed).
    int Wait(double timeoutSeconds);
    void Kill();  // SIGKILL, then reaped
    ~ChildProcess();

    // Runs to the end and returns the exit code, with both outputs read back.
    static int Run(const std::vector<std::string>& args, std::string& out, std::string& err,
                   const std::vector<std::string>& env = {}, double timeoutSeconds = 60);
    static std::string ReadFile(const std::string& path);
    static std::string Exe();

private:
    int pid_ = -1;
};

}  // namespace lumora::testing
