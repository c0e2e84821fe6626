/*
 * Files usable words under their sorted letters, so that anagrams share one key, and answers a
 * wheel query by looking up the sub-multisets of its letters. Words fit to be targets and words
 * that are merely extras go to separate tables, and the first kind alone supplies wheel keys. The
 * word lists are held by reference and must outlive the index.
 */
#include "WheelIndex.h"

#include <algorithm>
#include <array>

namespace levelgen {

std::string WheelIndex::KeyOf(const std::string& word) {
    std::string key = word;
    std::sort(key.begin(), key.end());
    return key;
}

bool WheelIndex::Spells(const std::string& key, const std::string& word) {
    std::array<int, 26> counts{};
    // The letters of the key are not range-checked as those of the word are, so the key must hold
    // a to z and nothing else.
    for (char c : key) ++counts[c - 'a'];
    for (char c : word)
        if (c < 'a' || c > 'z' || --counts[c - 'a'] < 0) return false;
    return true;
}

WheelIndex::WheelIndex(const WordLists& lists, const lumora::WordScreen& screen, int maxLength,
                       const WordSet* notTargets, const lumora::WordMeanings* meanings)
    : lists_(lists) {
    using Use = lumora::WordScreen::Use;
    for (const auto& [word, entry] : lists.Words()) {
        const int length = static_cast<int>(word.size());
        if (length < kMinWordLength || length > maxLength || !screen.Allows(word, Use::Extra)) continue;
        const std::string key = KeyOf(word);
        if (lists.IsCommon(word) && screen.Allows(word, Use::Target) && !(notTargets && notTargets->Contains(word)) &&
            !(meanings && !meanings->Find(word))) {
            common_[key].push_back(word);
            // Anagrams push the same key again ("eat" and "tea" both give "aet"); the sort and
            // unique pass below leaves one.
            auto& keys = pangramKeys_[length];
            keys.push_back(key);
        } else {
            other_[key].push_back(word);
        }
    }
    for (auto& [length, keys] : pangramKeys_) {
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    }
    // Players try whatever the letters spell, so a wheel should not even hide such a word.
    for (const std::string& word : screen.NeverAccepted())
        if (word.size() >= 4 && WordLists::IsPlainWord(word)) blockedKeys_.insert(KeyOf(word));
}

// Tries each non-empty choice of letter positions as a bit mask, so the work doubles with every
// added letter. The key must be sorted: the letters picked from it are then sorted too and match
// the stored keys directly.
WheelIndex::Spellable WheelIndex::Find(const std::string& key) const {
    Spellable out;
    const int n = static_cast<int>(key.size());
    std::string sub;
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) < kMinWordLength) continue;
        // Take equal letters only as a prefix of their run, so each sub-multiset comes once.
        bool canonical = true;
        // With key "eest", first e + s + t is kept, but second e + s + t is dropped because the
        // equal letter before it was skipped. Without this, "set" would be listed twice.
        for (int i = 1; i < n && canonical; ++i)
            if ((mask >> i & 1) && !(mask >> (i - 1) & 1) && key[i] == key[i - 1]) canonical = false;
        if (!canonical) continue;
        sub.clear();
        for (int i = 0; i < n; ++i)
            if (mask >> i & 1) sub.push_back(key[i]);
        if (auto it = common_.find(sub); it != common_.end())
            out.common.insert(out.common.end(), it->second.begin(), it->second.end());
        if (auto it = other_.find(sub); it != other_.end())
            out.other.insert(out.other.end(), it->second.begin(), it->second.end());
        if (blockedKeys_.count(sub)) out.blockedAnagram = true;
    }
    // Matches arrive in mask order, so sorting gives callers a stable alphabetical list.
    std::sort(out.common.begin(), out.common.end());
    std::sort(out.other.begin(), out.other.end());
    return out;
}

const std::vector<std::string>& WheelIndex::PangramKeys(int length) const {
    static const std::vector<std::string> none;
    auto it = pangramKeys_.find(length);
    return it == pangramKeys_.end() ? none : it->second;
}

int WheelIndex::SizeOf(const std::string& word) const {
    const WordLists::Entry* e = lists_.Find(word);
    return e ? e->size : 0;
}

}  // namespace levelgen
