#include "catalogue/SortedLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumora {
namespace {

constexpr std::size_t kChunk = 512;      // one read covers a typical line
constexpr std::size_t kLongestLine = 4096;  // a longer line means the file is not ours
constexpr int kProbes = 16;  // places checked at open for a line start nearby

}  // namespace

SortedLineFile::~SortedLineFile() { Close(); }

void SortedLineFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    broken_ = false;
}

bool SortedLineFile::Open(const std::string& path, std::string& error) {
    if (fd_ >= 0) ::close(fd_);
    broken_ = false;
    // Non-blocking: a pipe in the file's place would otherwise hold the start until written to.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path + ": not a regular file";
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    size_ = info.st_size;
    if (std::string why; !LooksLikeLines(why)) {
        error = path + ": " + why;
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

bool SortedLineFile::LooksLikeLines(std::string& why) const {
    if (size_ == 0) return true;
    // Every stretch of the file must reach a line start soon, or each lookup would read far.
    std::int64_t start = 0;
    std::string line;
    for (int i = 0; i < kProbes; ++i) {
        const std::int64_t at = size_ / kProbes * i;
        LineAtOrAfter(at, start, line);
        if (broken_) {
            why = "holds a line longer than " + std::to_string(kLongestLine) + " bytes";
            return false;
        }
    }
    return true;
}

bool SortedLineFile::LineAtOrAfter(std::int64_t offset, std::int64_t& start, std::string& line) const {
    // Step back one byte so that a line starting exactly at offset is found, then skip to the
    // first line start.
    std::int64_t position = offset;
    bool atStart = position == 0;
    if (!atStart) --position;
    char buffer[kChunk];
    line.clear();
    bool inLine = atStart;
    start = atStart ? 0 : -1;
    while (position < size_) {
        const ssize_t got = ::pread(fd_, buffer, sizeof buffer, position);
        if (got <= 0) return false;
        for (ssize_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (!inLine) {
                if (c == '\n') {
                    inLine = true;
                    start = position + i + 1;
                }
                continue;
            }
            if (c == '\n') return true;
            line.push_back(c);
            if (line.size() > kLongestLine) {
                broken_ = true;
                return false;
            }
        }
        position += got;
        // No line start within a line's length: this is not a file of our lines.
        if (!inLine && position - offset > static_cast<std::int64_t>(kLongestLine) + 1) {
            broken_ = true;
            return false;
        }
    }
    return inLine && start < size_;
}

std::optional<std::string> SortedLineFile::Find(std::string_view key) const {
    if (!IsOpen() || key.empty()) return std::nullopt;
    // Invariant: every line starting before lo has a key below the one sought; no line that
    // starts at or after hi needs to be looked at.
    std::int64_t lo = 0, hi = size_;
    std::string line;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        std::int64_t start = 0;
        if (!LineAtOrAfter(mid, start, line) || start >= hi) {
            if (broken_) return std::nullopt;
            hi = mid;
            continue;
        }
        const std::string_view lineKey = std::string_view(line).substr(0, line.find('\t'));
        if (lineKey == key) return line.size() > key.size() ? line.substr(key.size() + 1) : std::string();
        if (lineKey < key)
            lo = start + static_cast<std::int64_t>(line.size()) + 1;
        else
            hi = mid;
    }
    return std::nullopt;
}

}  // namespace lumora
