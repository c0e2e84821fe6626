/*
 * Turns WordNet's database files into short definitions and into a table from inflected forms to
 * base forms. For each index line with a usable lemma, the reader follows the listed byte offsets
 * into the matching data file, drops senses that are proper names and trims the glosses. Results
 * of the four parts of speech are merged per lemma, so the order in which the files are read
 * matters. Both readers add to the caller's map without clearing it, and on failure what was added
 * so far remains there.
 */
#include "meanings/WordNetReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace meanings {
namespace {

struct PartOfSpeech {
    const char* file;
    const char* name;
    char letter;
};
// The file part completes the names index.*, data.* and *.exc. The row order is also the order of
// letters in partsOfSpeech.
constexpr std::array<PartOfSpeech, 4> kParts{
    {{"noun", "noun", 'n'}, {"verb", "verb", 'v'}, {"adj", "adjective", 'a'}, {"adv", "adverb", 'r'}}};

// Refuses single letters and whatever is not purely a to z, which also removes WordNet's
// multi-word lemmas, joined by underscores.
bool IsGameWord(const std::string& word, std::size_t maxLength) {
    if (word.size() < 2 || word.size() > maxLength) return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The definition part of a gloss: examples follow it in quotes after "; ".
std::string Definition(const std::string& gloss) {
    std::string text = gloss;
    // A gloss such as: a small cat; "he fed the cat" is cut to: a small cat.
    const std::size_t example = text.find("; \"");
    if (example != std::string::npos) text.resize(example);
    if (!text.empty() && text.front() == '"') text.clear();  // a gloss made only of examples
    while (!text.empty() && (text.back() == ' ' || text.back() == ';' || text.back() == '\n')) text.pop_back();
    constexpr std::size_t kLongest = 160;
    if (text.size() > kLongest) {
        // Searching back from position 157 leaves room for the three dots, so the result stays
        // within 160 characters. Text with no space there is cut in mid-word.
        std::size_t cut = text.rfind(' ', kLongest - 3);
        if (cut == std::string::npos) cut = kLongest - 3;
        text = text.substr(0, cut) + "...";
    }
    for (char& c : text)
        if (c == '\t') c = ' ';
    return text;
}

struct Synset {
    bool properName = true;  // every spelling of the lemma in the synset is capitalised
    std::string definition;
};

// Reads the synset at a byte offset of data.<pos> and tells whether the lemma is spelled there
// as a common word.
bool ReadSynset(std::ifstream& data, long offset, const std::string& lemma, Synset& out) {
    // One stream serves all lookups in a part of speech, so flags left by a read that reached the
    // end of the file are cleared before seeking.
    data.clear();
    data.seekg(offset);
    std::string line;
    if (!std::getline(data, line)) return false;
    std::istringstream fields(line);
    std::string synsetOffset, lexFile, type, countHex;
    fields >> synsetOffset >> lexFile >> type >> countHex;
    // WordNet writes this count in hexadecimal: "0a" means ten words. Read as decimal, it would
    // leave most of them unchecked.
    const int wordCount = static_cast<int>(std::strtol(countHex.c_str(), nullptr, 16));
    out.properName = true;
    for (int i = 0; i < wordCount; ++i) {
        std::string word, lexId;
        fields >> word >> lexId;
        const std::size_t marker = word.find('(');  // adjective position markers: "big(a)"
        if (marker != std::string::npos) word.resize(marker);
        // One lower-case spelling is enough. For the lemma "turkey", a synset listing just
        // "Turkey" stays a proper name, while one listing "turkey" does not.
        if (Lower(word) == lemma && !std::isupper(static_cast<unsigned char>(word[0]))) out.properName = false;
    }
    const std::size_t bar = line.find(" | ");
    out.definition = bar == std::string::npos ? std::string() : Definition(line.substr(bar + 3));
    return true;
}

}  // namespace

WordNetReader::WordNetReader(std::string dictDir) : dictDir_(std::move(dictDir)) {}

bool WordNetReader::ReadEntries(std::size_t maxLength, std::size_t maxDefinitions, std::map<std::string, Entry>& out,
                                std::string& error) const {
    for (const PartOfSpeech& part : kParts) {
        std::ifstream index(dictDir_ + "/index." + part.file);
        // Offsets in the index count bytes, so the data file is opened in binary to keep line-end
        // translation from shifting them.
        std::ifstream data(dictDir_ + "/data." + part.file, std::ios::binary);
        if (!index || !data) {
            error = "cannot read " + dictDir_ + "/index." + part.file + " or data." + part.file +
                    " (install the Debian package wordnet-base)";
            return false;
        }
        std::string line;
        while (std::getline(index, line)) {
            if (line.empty() || line[0] == ' ') continue;  // the licence header
            std::istringstream fields(line);
            std::string lemma, pos;
            int synsetCount = 0, pointerCount = 0;
            fields >> lemma >> pos >> synsetCount >> pointerCount;
            if (!IsGameWord(lemma, maxLength)) continue;
            // The number of pointer symbols varies by lemma; they must be read past so that the
            // next fields are the sense counts and then the offsets.
            for (int i = 0; i < pointerCount; ++i) {
                std::string pointer;
                fields >> pointer;
            }
            int senseCount = 0, tagged = 0;
            fields >> senseCount >> tagged;
            Entry entry;
            entry.partOfSpeech = part.name;
            entry.taggedSenses = tagged;
            // The limit counts definitions kept, not senses read, so a skipped proper name or
            // empty gloss lets a later sense take its place.
            for (int i = 0; i < synsetCount && entry.definitions.size() < maxDefinitions; ++i) {
                long offset = 0;
                fields >> offset;
                Synset synset;
                if (!ReadSynset(data, offset, lemma, synset)) {
                    error = std::string("bad synset offset in data.") + part.file + " for " + lemma;
                    return false;
                }
                if (!synset.properName && !synset.definition.empty()) entry.definitions.push_back(synset.definition);
            }
            if (entry.definitions.empty()) continue;
            auto found = out.find(lemma);
            // The letters gathered so far are saved first because replacing the entry below would
            // lose them. A noun with 2 tagged senses followed by a verb with 5 ends with the
            // verb's definitions and the letters "nv".
            std::string parts = found == out.end() ? std::string() : found->second.partsOfSpeech;
            parts += part.letter;
            // Parts of speech come noun, verb, adjective, adverb: a tie keeps the earlier one.
            if (found == out.end() || entry.taggedSenses > found->second.taggedSenses) out[lemma] = std::move(entry);
            out[lemma].partsOfSpeech = parts;
        }
    }
    return true;
}

// Maps each irregular form to its bases, noun file first. All four files are required.
bool WordNetReader::ReadExceptions(std::map<std::string, std::vector<std::string>>& out, std::string& error) const {
    for (const PartOfSpeech& part : kParts) {
        std::ifstream list(dictDir_ + "/" + part.file + ".exc");
        if (!list) {
            error = "cannot read " + dictDir_ + "/" + part.file + ".exc";
            return false;
        }
        std::string line;
        while (std::getline(list, line)) {
            std::istringstream fields(line);
            std::string inflected, base;
            fields >> inflected;
            // A line may name several bases: "axes ax axis" gives "axes" both "ax" and "axis". The
            // search below keeps a pair repeated in another file from being stored twice.
            while (fields >> base) {
                auto& bases = out[inflected];
                if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
            }
        }
    }
    return true;
}

}  // namespace meanings
