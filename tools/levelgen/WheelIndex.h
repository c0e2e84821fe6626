#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "WordSet.h"
#include "WordLists.h"
#include "catalogue/WordMeanings.h"
#include "catalogue/WordScreen.h"

namespace levelgen {

// An anagram index over the usable words: answers "which words can be spelled from these
// letters" by looking up every sub-multiset of the letters.
class WheelIndex {
public:
    static constexpr int kMinWordLength = 3;

    // Words the screen allows only as extras, words in `notTargets` (optional) and words with no
    // entry in `meanings` (optional: a target's meaning card must have something to say) stay
    // valid extra words but never become targets; words it rules out as extras are left out.
    WheelIndex(const WordLists& lists, const lumora::WordScreen& screen, int maxLength,
               const WordSet* notTargets = nullptr, const lumora::WordMeanings* meanings = nullptr);

    struct Spellable {
        std::vector<std::string> common;  // common words, sorted
        std::vector<std::string> other;   // the remaining valid words, sorted
        bool blockedAnagram = false;      // a word never accepted, 4+ letters, hides in the letters
    };
    // `key` is a sorted letter multiset (see KeyOf).
    Spellable Find(const std::string& key) const;

    // Sorted keys of the given length that spell at least one common word of that length.
    const std::vector<std::string>& PangramKeys(int length) const;

    // Smallest SCOWL size of a word (0 for unknown words).
    int SizeOf(const std::string& word) const;

    static std::string KeyOf(const std::string& word);
    // True when `word` can be spelled from the multiset `key`, each letter used once.
    static bool Spells(const std::string& key, const std::string& word);

private:
    const WordLists& lists_;
    std::unordered_map<std::string, std::vector<std::string>> common_;
    std::unordered_map<std::string, std::vector<std::string>> other_;
    std::unordered_set<std::string> blockedKeys_;
    std::map<int, std::vector<std::string>> pangramKeys_;
};

}  // namespace levelgen
