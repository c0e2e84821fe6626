#pragma once
#include <map>
#include <string>
#include <vector>

namespace levelgen {

// The SCOWL word lists, reduced to plain lower-case words. Every word remembers the
// smallest list size it appears in, and whether it came from the spelling-neutral
// "english" lists or only from an american/british variant list.
class WordLists {
public:
    static constexpr int kCommonMaxSize = 35;  // targets come from lists up to this size
    static constexpr int kValidMaxSize = 60;   // extra words from lists up to this size

    struct Entry {
        int size = 0;          // smallest list size holding the word
        bool neutral = false;  // found in an english-words.NN list
    };

    // Reads the *-words.NN lists of `dir` up to kValidMaxSize. Only the spelling-neutral
    // english lists are required; returns false with a message when one cannot be read.
    bool Load(const std::string& dir, std::string& error);

    // Adds one list's entries directly; used by Load and by small test fixtures.
    void Add(const std::string& word, int size, bool neutral);

    bool IsCommon(const std::string& word) const;  // neutral, size <= 35
    bool IsValid(const std::string& word) const;   // any list, size <= 60
    const Entry* Find(const std::string& word) const;
    const std::map<std::string, Entry>& Words() const { return words_; }

    static bool IsPlainWord(const std::string& word);  // ^[a-z]+$
    static const std::vector<int>& Sizes();

private:
    std::map<std::string, Entry> words_;
};

}  // namespace levelgen
