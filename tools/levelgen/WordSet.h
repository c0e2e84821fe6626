#pragma once
#include <set>
#include <string>

namespace levelgen {

// A hand-kept set of words (not_targets.txt): one lower-case word per line, '#' starts a comment.
class WordSet {
public:
    bool Load(const std::string& path, std::string& error);
    // Parses the file's text; `origin` names it in error messages.
    bool Parse(const std::string& text, const std::string& origin, std::string& error);

    bool Contains(const std::string& word) const { return words_.count(word) != 0; }
    const std::set<std::string>& Words() const { return words_; }

private:
    std::set<std::string> words_;
};

}  // namespace levelgen
