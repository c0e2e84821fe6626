// The set-up scripts' installer on a machine whose package manager is busy: it waits a bounded
// time on apt's own lock timeout and, when it gives up, names the lock instead of blaming rights.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "scenarios/ChildProcess.h"
#include "support/TempDir.h"

namespace lumora::testing {
namespace {

void Script(const std::string& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
}

TEST(PackageInstall, ABusyPackageManagerIsWaitedForAndNamedWhenItStaysBusy) {
    TempDir dir;
    const std::string bin = dir.File("bin");
    ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
    // Stand-ins: root, a missing package, and an apt-get whose lock another program holds.
    Script(bin + "/id", "echo 0");
    Script(bin + "/dpkg-query", "exit 1");
    Script(bin + "/flock", "exit 1");
    Script(bin + "/apt-get", "echo \"$@\" >> " + dir.File("calls") +
                                 "\necho 'E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 "
                                 "(unattended-upgr)' >&2\nexit 100");
    const std::string command = "PATH=" + bin + ":/usr/bin:/bin LUMORA_APT_LOCK_WAIT=7 bash -c 'source " +
                                std::string(LUMORA_SOURCE_DIR) + "/scripts/apt.sh; ensure_packages some-package' >" +
                                dir.File("out") + " 2>" + dir.File("err");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string out = ChildProcess::ReadFile(dir.File("out"));
    const std::string err = ChildProcess::ReadFile(dir.File("err"));
    const std::string calls = ChildProcess::ReadFile(dir.File("calls"));
    EXPECT_NE(calls.find("-o DPkg::Lock::Timeout=7"), std::string::npos) << calls;
    EXPECT_NE(out.find("The package manager is busy"), std::string::npos) << out;
    EXPECT_NE(err.find("stayed busy for 7 s"), std::string::npos) << err;
    EXPECT_NE(err.find("Could not get lock /var/lib/dpkg/lock-frontend"), std::string::npos) << err;
    EXPECT_EQ(err.find("this takes root or sudo"), std::string::npos) << err;
    EXPECT_NE(err.find("sudo apt-get install some-package"), std::string::npos) << err;
}

}  // namespace
}  // namespace lumora::testing
