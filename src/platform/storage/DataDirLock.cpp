#include "platform/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace lumora {

namespace {
int g_fd = -1;
std::string g_dir;

std::string Refusal(const std::string& file, const std::string& what) {
    return "cannot lock the data folder: " + file + " " + what +
           "; without the lock two games could write over each other's progress (fix or remove it, or "
           "start with another --data-dir)";
}

// Why a lock file cannot be opened, in the player's words.
std::string OpenProblem(const std::string& file, int err) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return Refusal(file, "is a symbolic link");
        if (S_ISDIR(st.st_mode)) return Refusal(file, "is a folder");
        if (!S_ISREG(st.st_mode)) return Refusal(file, "is not a regular file");
    }
    return Refusal(file, std::string("cannot be opened (") + std::strerror(err) + ")");
}
}  // namespace

bool DataDirLock::Acquire(const std::string& dir, std::string* reason) {
    Release();
    const std::string file = dir + "/lumora.lock";
    // The first start makes the folder, so the lock is there before anything is saved.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(dir, ec))) std::filesystem::create_directories(dir, ec);
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    // A lock file we may not write is still a lock: flock needs only a descriptor.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | flags);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        const bool present = ::lstat(file.c_str(), &st) == 0;
        // No lock file and no way to make one: no game can save in this folder either.
        const bool noFolder = (err == ENOENT || err == ENOTDIR) && !std::filesystem::is_directory(dir, ec);
        if (!present && (noFolder || ((err == EACCES || err == EROFS) && ::access(dir.c_str(), W_OK) != 0))) {
            if (reason) *reason = "cannot make the lock file " + file + ": " + std::strerror(err);
            return true;
        }
        if (reason) *reason = OpenProblem(file, err);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (reason) *reason = Refusal(file, "is not a regular file");
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK) {
            if (reason) *reason = Refusal(file, std::string("cannot be locked (") + std::strerror(err) + ")");
            return false;
        }
        if (reason)
            *reason = "another Lumora is already running with the data folder " + dir +
                      "; close it first (or start this one with another --data-dir)";
        return false;
    }
    g_fd = fd;
    g_dir = dir;
    if (reason) reason->clear();
    return true;
}

void DataDirLock::Release() {
    if (g_fd >= 0) ::close(g_fd);
    g_fd = -1;
    g_dir.clear();
}

bool DataDirLock::held() { return g_fd >= 0; }

const std::string& DataDirLock::dir() { return g_dir; }

}  // namespace lumora
