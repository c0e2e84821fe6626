/*
 * Locates the content folder and the player's data folder, and reads, writes and deletes files for
 * the rest of the program. Both folders are settled once per engine context, either by a setter or
 * by the first getter call, and then kept in a shared Dirs record. Content is searched for among
 * several candidates, while the data folder follows from the environment and is created when
 * needed. File helpers report failure through their return value, so callers must check it.
 */
#include "platform/Resources.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/EngineContext.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace lumora {

namespace {

// The flags, not the strings, tell whether a folder has been settled, so an explicitly set value
// is never replaced by a lookup.
struct Dirs {
    std::string content;
    bool contentSet = false;
    std::string data;
    bool dataSet = false;
};

Dirs& D() { return EngineContext::Current().Get<Dirs>(EngineContext::Part::Resources); }

bool IsDir(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// /proc/self/exe is Linux's link to the running program. When it cannot be read the result is
// empty, and ContentSearchPath then leaves out the folders next to the executable.
std::string ExeDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

#ifndef LUMORA_INSTALL_CONTENT_DIR
#define LUMORA_INSTALL_CONTENT_DIR ""
#endif

std::vector<std::string> SearchPath() {
    const char* env = std::getenv("LUMORA_CONTENT");
    return Resources::ContentSearchPath(env ? env : "", ExeDir(), LUMORA_INSTALL_CONTENT_DIR);
}

// The first folder of the search path that exists. With none, the last one, so that what then
// fails to load names the place the files were expected.
std::string FindContentDir() {
    const char* env = std::getenv("LUMORA_CONTENT");
    const std::vector<std::string> dirs = SearchPath();
    for (const std::string& dir : dirs) {
        if (IsDir(dir)) return dir;
        // A wrong LUMORA_CONTENT is reported but not fatal: the search goes on with the remaining
        // folders.
        if (env && dir == env) Log::Warning(std::string("LUMORA_CONTENT is not a directory: ") + env);
    }
    return dirs.empty() ? "content" : dirs.back();
}

// An empty HOME counts as unset; the user database is asked next, and the working folder is the
// last resort.
std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string DefaultDataDir() {
    // XDG asks for absolute paths only; a relative value is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/lumora";
    return HomeDir() + "/.local/share/lumora";
}

// write() may take fewer bytes than asked: if it takes 6 of 10, p moves on by 6 and the loop sends
// the other 4. A signal interruption is retried; after any other error errno is left for the
// caller to report.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// The folder is not checked here; ContentProblem reports one that does not exist.
void Resources::SetContentDir(const std::string& dir) {
    D().content = dir;
    D().contentSet = true;
}

const std::string& Resources::ContentDir() {
    Dirs& d = D();
    // The search runs once and even its fallback result is kept, so a change to LUMORA_CONTENT
    // after this has no effect on the folder used.
    if (!d.contentSet) {
        d.content = FindContentDir();
        d.contentSet = true;
    }
    return d.content;
}

std::vector<std::string> Resources::ContentSearchPath(const std::string& environment, const std::string& exeDir,
                                                      const std::string& installDir) {
    std::vector<std::string> dirs;
    // Used for comparison only: "/a/b/" and "/a/./b" both become "/a/b", so one folder spelled two
    // ways is listed once, in the spelling that came first.
    auto normal = [](const std::string& dir) {
        fs::path p = fs::path(dir).lexically_normal();
        return p.has_filename() ? p : p.parent_path();
    };
    auto add = [&](const std::string& dir) {
        if (dir.empty()) return;
        for (const std::string& d : dirs)
            if (normal(d) == normal(dir)) return;
        dirs.push_back(dir);
    };
    // The order of these calls is the search priority. For an executable in /opt/g/bin the middle
    // two are /opt/g/bin/content and /opt/g/share/lumora.
    add(environment);
    if (!exeDir.empty()) {
        add((fs::path(exeDir) / "content").string());
        add((fs::path(exeDir).parent_path() / "share" / "lumora").lexically_normal().string());
    }
    add(installDir);
    return dirs;
}

std::string Resources::ContentProblem() {
    // Checks the disk on each call, so a folder that vanished after it was chosen is reported too.
    if (IsDir(ContentDir())) return {};
    std::string tried;
    for (const std::string& dir : SearchPath()) tried += (tried.empty() ? "" : ", ") + dir;
    return "the game's content folder is missing; looked in " + (tried.empty() ? std::string("no folder") : tried) +
           " (reinstall the game, or set LUMORA_CONTENT to its content folder)";
}

std::string Resources::ContentPath(const std::string& file) { return ContentDir() + "/" + file; }

std::optional<std::string> Resources::LoadText(const std::string& file) { return ReadFile(ContentPath(file)); }

// Call this before the first DataDir(), which would otherwise already have created the default
// folder.
void Resources::SetDataDir(const std::string& dir) {
    // Kept absolute: paths handed to other programs (a shared file) must not depend on our
    // working folder.
    std::error_code abs;
    const fs::path full = dir.empty() ? fs::path(dir) : fs::absolute(dir, abs);
    D().data = abs ? dir : full.lexically_normal().string();
    // DataPath adds its own '/', so "/tmp/x/" is kept as "/tmp/x". The size test spares the root
    // folder "/".
    if (D().data.size() > 1 && D().data.back() == '/') D().data.pop_back();
    D().dataSet = true;
    std::error_code ec;
    fs::create_directories(D().data, ec);
    if (ec) Log::Warning("Cannot create the data directory " + D().data + ": " + ec.message());
}

const std::string& Resources::DataDir() {
    Dirs& d = D();
    // Creation is tried once; if it fails the path is still returned, and later writes into it
    // report their own errors.
    if (!d.dataSet) {
        d.data = DefaultDataDir();
        d.dataSet = true;
        std::error_code ec;
        fs::create_directories(d.data, ec);
        if (ec) Log::Warning("Cannot create the data directory " + d.data + ": " + ec.message());
    }
    return d.data;
}

std::string Resources::DataPath(const std::string& file) { return DataDir() + "/" + file; }

bool Resources::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> Resources::ReadFile(const std::string& path, std::size_t maxBytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Only a regular file: a folder, a device (/dev/zero) or a pipe would fail or never end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // O_NONBLOCK keeps open() from waiting for a writer when the path is a pipe; the fstat check
    // then turns it away.
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file");
    }
    // Refuses an oversized file before reading any of it. A file of exactly maxBytes passes.
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close() may overwrite errno, so the read error is saved first.
            const int err = errno;
            ::close(fd);
            return fail(std::strerror(err));
        }
        if (n == 0) break;
        // The size from fstat is not enough: a file can grow while it is read, and files under
        // /proc report 0.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (error) error->clear();
    return data;
}

bool Resources::WriteFile(const std::string& path, const std::string& data) {
    static std::atomic<unsigned> counter{0};
    // A new file of our own, never an existing one and never through a link planted at its
    // name (which would send the write elsewhere); a stale name left by a kill is skipped.
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        // The process id and the counter keep names apart between processes and threads. The file
        // sits beside its target because rename() cannot cross file systems.
        tmp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken is worth another try; other errors would repeat.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Log::Warning("Cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    // close() stands first so that it runs even when the write failed; the other way round, &&
    // would skip it and leak the descriptor.
    ok = (::close(fd) == 0) && ok;
    // rename() replaces the target in one step: readers see the old file or the new one, never a
    // mixture.
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        Log::Warning("Cannot write " + path + ": " + std::strerror(savedErrno ? savedErrno : errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string dir = fs::path(path).has_parent_path() ? fs::path(path).parent_path().string() : ".";
    // The new file is already in place, so failing to sync the folder does not change the result.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Resources::DeleteFile(const std::string& path) {
    std::error_code ec;
    // A missing file sets no error, so it counts as deleted.
    fs::remove(path, ec);
    if (ec) Log::Warning("Cannot delete " + path + ": " + ec.message());
    return !ec;
}

}  // namespace lumora
