/*
 * Merges word files graded by size into one map, from which the queries judge a word by its size
 * and by whether it is spelling-neutral. Loading goes through Add, which settles duplicates.
 * Nothing clears the map, so repeated loads add up.
 */
#include "WordLists.h"

#include <fstream>

namespace levelgen {

const std::vector<int>& WordLists::Sizes() {
    static const std::vector<int> sizes{10, 20, 35, 40, 50, 55, 60};
    return sizes;
}

bool WordLists::IsPlainWord(const std::string& word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// Words with capitals, apostrophes or accents are dropped silently, as are sizes above the valid
// limit.
void WordLists::Add(const std::string& word, int size, bool neutral) {
    if (!IsPlainWord(word) || size > kValidMaxSize) return;
    auto [it, inserted] = words_.try_emplace(word, Entry{size, neutral});
    if (inserted) return;
    Entry& e = it->second;
    // A neutral listing outranks a variant one even when its size is larger: variant 20 followed
    // by neutral 50 ends as neutral 50. Between listings of the same kind the smaller size wins,
    // and a variant never changes a neutral entry.
    if (neutral && !e.neutral) {
        e.neutral = true;
        e.size = size;
    } else if (neutral == e.neutral && size < e.size) {
        e.size = size;
    }
}

bool WordLists::Load(const std::string& dir, std::string& error) {
    static const char* const kFamilies[] = {"english", "american", "british"};
    for (const char* family : kFamilies) {
        const bool neutral = std::string(family) == "english";
        for (int size : Sizes()) {
            const std::string path = dir + "/" + family + "-words." + std::to_string(size);
            std::ifstream in(path);
            if (!in) {
                if (!neutral) continue;  // variant lists are a bonus, not a requirement
                error = "cannot read word list " + path;
                return false;
            }
            std::string line;
            while (std::getline(in, line)) {
                // Lists with Windows line ends would otherwise lose every word, since IsPlainWord
                // rejects the '\r'.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                Add(line, size, neutral);
            }
        }
    }
    // Reached when the required files open but yield no plain word.
    if (words_.empty()) {
        error = "no words found in " + dir;
        return false;
    }
    return true;
}

const WordLists::Entry* WordLists::Find(const std::string& word) const {
    auto it = words_.find(word);
    return it == words_.end() ? nullptr : &it->second;
}

bool WordLists::IsCommon(const std::string& word) const {
    const Entry* e = Find(word);
    return e && e->neutral && e->size <= kCommonMaxSize;
}

bool WordLists::IsValid(const std::string& word) const {
    const Entry* e = Find(word);
    return e && e->size <= kValidMaxSize;
}

}  // namespace levelgen
