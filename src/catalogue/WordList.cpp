#include "catalogue/WordList.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace lumora {

std::string WordList::KeyOf(const std::string& word) {
    std::string key = word;
    std::sort(key.begin(), key.end());
    return key;
}

bool WordList::IsPlainWord(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool WordList::Open(const std::string& path, std::string& error) {
    // The first line names the format: a list of another layout would give wrong puzzles.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        const std::string expected = std::string(kHeader) + "\n";
        std::string head(expected.size(), '\0');
        const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
        ::close(fd);
        if (got != static_cast<ssize_t>(head.size()) || head != expected) {
            error = path + ": not a word list of this version of the game";
            return false;
        }
    }
    return file_.Open(path, error);
}

std::vector<WordList::Word> WordList::WithLetters(const std::string& letters) const {
    std::vector<Word> out;
    if (!IsPlainWord(letters) || letters.size() > static_cast<std::size_t>(kMaxLength)) return out;
    const std::string key = KeyOf(letters);
    const std::optional<std::string> line = file_.Find(key);
    if (!line) return out;
    std::size_t start = 0;
    while (start <= line->size()) {
        std::size_t end = line->find(' ', start);
        if (end == std::string::npos) end = line->size();
        std::string item = line->substr(start, end - start);
        start = end + 1;
        Word word;
        if (!item.empty() && item.back() >= '0' && item.back() <= '2') {
            word.tier = item.back() - '0';
            item.pop_back();
        }
        // A damaged line gives nothing rather than a word of other letters.
        if (!IsPlainWord(item) || KeyOf(item) != key) continue;
        word.text = std::move(item);
        out.push_back(std::move(word));
    }
    return out;
}

std::optional<WordList::Word> WordList::Find(const std::string& word) const {
    for (Word& w : WithLetters(word))
        if (w.text == word) return std::move(w);
    return std::nullopt;
}

std::vector<WordList::Word> WordList::SpelledFrom(const std::string& letters) const {
    std::vector<Word> out;
    if (!IsPlainWord(letters) || letters.size() > static_cast<std::size_t>(kMaxLength)) return out;
    const std::string key = KeyOf(letters);
    const int n = static_cast<int>(key.size());
    std::string sub;
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) < kMinLength) continue;
        // Equal letters only as a prefix of their run, so each set of letters is asked once.
        bool canonical = true;
        for (int i = 1; i < n && canonical; ++i)
            if ((mask >> i & 1) && !(mask >> (i - 1) & 1) && key[i] == key[i - 1]) canonical = false;
        if (!canonical) continue;
        sub.clear();
        for (int i = 0; i < n; ++i)
            if (mask >> i & 1) sub.push_back(key[i]);
        for (Word& w : WithLetters(sub)) out.push_back(std::move(w));
    }
    std::sort(out.begin(), out.end(), [](const Word& a, const Word& b) { return a.text < b.text; });
    return out;
}

}  // namespace lumora
