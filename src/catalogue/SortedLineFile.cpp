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

}  // namespace

SortedLineFile::~SortedLineFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool SortedLineFile::Open(const std::string& path, std::string& error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
            if (line.size() > kLongestLine) return false;
        }
        position += got;
    }
    return inLine && start < size_;
}

std::optional<std::string> SortedLineFile::Find(std::string_view key) const {
    if (fd_ < 0 || key.empty()) return std::nullopt;
    // Invariant: every line starting before lo has a key below the one sought; no line that
    // starts at or after hi needs to be looked at.
    std::int64_t lo = 0, hi = size_;
    std::string line;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        std::int64_t start = 0;
        if (!LineAtOrAfter(mid, start, line) || start >= hi) {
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
