/*
 * Keeps a flock on a file in the data folder through the descriptor in g_fd, whose closing drops
 * it.
 */
#include "platform/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumora {

namespace {
int g_fd = -1;
}

bool DataDirLock::Acquire(const std::string& dir, std::string* reason) {
    // Must come first: flock would refuse a second open of the same file even within this process.
    Release();
    const std::string file = dir + "/lumora.lock";
    // Without O_CLOEXEC an exec'd child would inherit the descriptor and keep the lock alive.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (reason) *reason = "cannot make the lock file " + file + ": " + std::strerror(errno);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        // Only EWOULDBLOCK means another holder; other errors return true with held() false.
        if (err != EWOULDBLOCK) {
            if (reason) *reason = "cannot lock " + file + ": " + std::strerror(err);
            return true;
        }
        if (reason)
            *reason = "another Lumora is already running with the data folder " + dir +
                      "; close it first (or start this one with another --data-dir)";
        return false;
    }
    g_fd = fd;
    if (reason) reason->clear();
    return true;
}

void DataDirLock::Release() {
    // The lock file itself stays in the folder.
    if (g_fd >= 0) ::close(g_fd);
    g_fd = -1;
}

bool DataDirLock::held() { return g_fd >= 0; }

}  // namespace lumora
