#pragma once
#include <map>
#include <string>
#include <vector>

namespace lumora {

// The word screen every level must pass: the profanity lists kept in content/wordscreen/
// (one `NAME.words` file a list). A word the grid shows (target or solved word) may stand in
// no list at all; a word the jar accepts (extra word) may be listed only with a rating below
// sure. Used by the content check and by the level generator, so both judge alike.
//
// File format: one entry a line, optionally followed by a tab and a rating 0 (maybe),
// 1 (likely) or 2 (sure); an entry without a rating counts as sure. Lines whose first
// non-blank character is '#' are comments. Entries are lower case and matched exactly.
class WordScreen {
public:
    static constexpr const char* kFolder = "wordscreen";  // inside the content folder
    static constexpr const char* kExtension = ".words";
    static constexpr int kSure = 2;
    static constexpr int kUnrated = -1;

    enum class Use {
        Target,  // target words and solved words: shown in the grid
        Extra,   // extra words: accepted for the bonus words jar
    };

    // Reads every *.words file of `dir`, in name order. False with a message when the folder
    // holds none or a file cannot be read or is malformed.
    bool Load(const std::string& dir, std::string& error);
    // Adds one list's text; `name` is how problems name the list.
    bool AddList(const std::string& name, const std::string& text, std::string& error);

    // The lists that rule `word` out for `use`, in list order; empty when the word may be used.
    std::vector<std::string> RuledOutBy(const std::string& word, Use use) const;
    bool Allows(const std::string& word, Use use) const { return RuledOutBy(word, use).empty(); }
    // True when any list names the word, at any rating.
    bool Lists(const std::string& word) const { return entries_.count(word) != 0; }

    // Every entry that may not even be an extra word, sorted: a wheel should not spell one.
    std::vector<std::string> NeverAccepted() const;
    const std::vector<std::string>& ListNames() const { return names_; }
    bool Empty() const { return names_.empty(); }

    // What a report may print of a listed word: its first letter, the rest starred ("s****").
    static std::string Masked(const std::string& word);

private:
    struct Listing {
        int list = 0;             // index into names_
        int rating = kUnrated;
    };
    static bool RulesOut(const Listing& listing, Use use);
    bool Parse(const std::string& name, const std::string& origin, const std::string& text, std::string& error);

    std::vector<std::string> names_;
    std::map<std::string, std::vector<Listing>> entries_;
};

}  // namespace lumora
