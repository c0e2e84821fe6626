#pragma once
#include <optional>
#include <string>
#include <vector>

#include "catalogue/SortedLineFile.h"

namespace lumora {

// The game's word list for players' puzzles (content/Words.txt, made by the level generator):
// one line per set of letters, "key\tword word...", the key being the word's letters sorted.
// A word with a trailing tier digit may be a target (0 everyday, 1 common, 2 less common); a
// bare word is valid as an extra only. Read by binary search, never loaded whole.
class WordList {
public:
    static constexpr const char* kFile = "Words.txt";
    static constexpr const char* kHeader = "#lumora-words\t1";
    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 7;

    struct Word {
        std::string text;
        int tier = -1;  // -1: extra only
        bool target() const { return tier >= 0; }
        bool operator==(const Word&) const = default;
    };

    // False (with the reason) when the file is missing or is not a word list of this version.
    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return file_.IsOpen(); }

    // The words made of exactly these letters (any order), in word order.
    std::vector<Word> WithLetters(const std::string& letters) const;
    std::optional<Word> Find(const std::string& word) const;
    // Every word of 3 or more letters spelled from `letters`, each letter used at most once,
    // in word order. Empty when `letters` is not 1 to 7 letters a to z.
    std::vector<Word> SpelledFrom(const std::string& letters) const;

    static std::string KeyOf(const std::string& word);
    static bool IsPlainWord(const std::string& word);  // a to z only, not empty

private:
    SortedLineFile file_;
};

}  // namespace lumora
