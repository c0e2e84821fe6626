#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// A text file of lines sorted byte-wise, each "key\t...". Finds a line by binary search with
// positioned reads, so a lookup costs a few small reads and the file is never loaded whole.
class SortedLineFile {
public:
    SortedLineFile() = default;
    ~SortedLineFile();
    SortedLineFile(const SortedLineFile&) = delete;
    SortedLineFile& operator=(const SortedLineFile&) = delete;

    // False (with the reason in error) when the file is not a regular file or does not look
    // like lines of text (a line longer than any of ours). A pipe or a
    // device is refused without waiting on it.
    bool Open(const std::string& path, std::string& error);
    // False once a lookup met a line too long to be ours: the file is then left alone.
    bool IsOpen() const { return fd_ >= 0 && !broken_; }
    void Close();

    // The rest of the line after "key\t", or nothing when no line has that key.
    std::optional<std::string> Find(std::string_view key) const;

private:
    // The line that starts at or after offset: its start, and its text without the newline.
    bool LineAtOrAfter(std::int64_t offset, std::int64_t& start, std::string& line) const;

    bool LooksLikeLines(std::string& why) const;

    int fd_ = -1;
    std::int64_t size_ = 0;
    mutable bool broken_ = false;
};

}  // namespace lumora
