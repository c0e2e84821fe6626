/*
 * Reads words from a file or a string into one set, stopping at the first malformed line. Load
 * hands the whole text to Parse, with the path as the origin for messages. Words read before an
 * error stay in the set, and further calls add to it.
 */
#include "WordSet.h"

#include <fstream>
#include <sstream>

#include "WordLists.h"

namespace levelgen {

bool WordSet::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read word file " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

bool WordSet::Parse(const std::string& text, const std::string& origin, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        // Comments go before trimming, so "  cat # pet" becomes "cat" and a line holding just a
        // comment counts as blank.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        const std::string word = line.substr(first, last - first + 1);
        // A typo here would silently let a word through, so refuse anything odd.
        if (!WordLists::IsPlainWord(word)) {
            error = origin + ":" + std::to_string(number) + ": not a lower-case word: \"" + word + "\"";
            return false;
        }
        words_.insert(word);
    }
    return true;
}

}  // namespace levelgen
