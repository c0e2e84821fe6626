#pragma once
#include <map>
#include <string>
#include <vector>

namespace meanings {

// One headword as the game shows it: the part of speech with the most tagged senses, and the
// first definitions of that part of speech (WordNet lists senses most frequent first).
struct Entry {
    std::string partOfSpeech;  // "noun", "verb", "adjective", "adverb"
    int taggedSenses = 0;      // how often the word was seen in WordNet's tagged texts
    std::string partsOfSpeech; // every part of speech the word has: n, v, a, r
    std::vector<std::string> definitions;
};

// Reads WordNet 3.0's dictionary files (index.*, data.*, *.exc) as Debian's wordnet-base ships
// them. Proper-name senses ("Drew", the financier) are skipped: a word game asks for words.
class WordNetReader {
public:
    explicit WordNetReader(std::string dictDir);

    // Headwords of 2..maxLength letters a-z, with at most maxDefinitions definitions each.
    bool ReadEntries(std::size_t maxLength, std::size_t maxDefinitions, std::map<std::string, Entry>& out,
                     std::string& error) const;
    // inflected form -> base forms, from the four exception lists, in file order.
    bool ReadExceptions(std::map<std::string, std::vector<std::string>>& out, std::string& error) const;

private:
    std::string dictDir_;
};

}  // namespace meanings
