#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SortedLineFile.h"

namespace lumora {

// What the meaning card shows for a word.
struct WordMeaning {
    std::string headword;      // the base form that was found ("mouse" for "mice")
    std::string partOfSpeech;  // "noun", "verb", "adjective" or "adverb"
    std::vector<std::string> definitions;  // one or two, most common sense first
};

// Looks words up in the shipped meaning index (made from WordNet by tools/meanings). Inflected
// forms find their base through WordNet's own morphology: its exception lists ("drew" -> "draw")
// and its suffix rules ("wraps" -> "wrap"). Every lookup is a binary search over the files.
class WordMeanings {
public:
    static constexpr const char* kIndexFile = "Meanings.txt";
    static constexpr const char* kExceptionsFile = "MeaningsExceptions.txt";

    // Opens both files from a content folder; false (with the reason) when either is missing
    // or not a file of lines; then neither is open.
    bool Open(const std::string& contentDir, std::string& error);
    // False too once a lookup found either file damaged: meanings are off from then on.
    bool IsOpen() const { return index_.IsOpen() && exceptions_.IsOpen(); }

    // Nothing when the word (or its base form) has no entry.
    std::optional<WordMeaning> Find(std::string_view word) const;

private:
    struct Record {
        WordMeaning meaning;
        int taggedSenses = 0;
        std::string partsOfSpeech;  // letters n, v, a, r
    };
    std::optional<Record> Read(const std::string& word) const;

    SortedLineFile index_;
    SortedLineFile exceptions_;
};

}  // namespace lumora
