#include "catalogue/WordMeanings.h"

#include <array>
#include <cstdlib>

namespace lumora {
namespace {

constexpr std::size_t kLongestWord = 32;

// WordNet's suffix rules, per part of speech, in its own order.
struct SuffixRule {
    // A base counts only if its record lists this letter among its parts of speech.
    char partOfSpeech;
    std::string_view suffix;
    // Put in place of the suffix: "ing" with "e" turns "making" into "make".
    std::string_view ending;
};
constexpr std::array<SuffixRule, 20> kSuffixRules{{
    {'n', "s", ""},    {'n', "ses", "s"}, {'n', "xes", "x"}, {'n', "zes", "z"}, {'n', "ches", "ch"},
    {'n', "shes", "sh"}, {'n', "men", "man"}, {'n', "ies", "y"},
    {'v', "s", ""},    {'v', "ies", "y"}, {'v', "es", "e"},  {'v', "es", ""},  {'v', "ed", "e"},
    {'v', "ed", ""},   {'v', "ing", "e"}, {'v', "ing", ""},
    {'a', "er", ""},   {'a', "est", ""},  {'a', "er", "e"},  {'a', "est", "e"},
}};

// Empty fields are kept, so later fields do not shift; text without a tab comes back as one part.
std::vector<std::string> SplitTabs(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find('\t', start);
        parts.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

}  // namespace

bool WordMeanings::Open(const std::string& contentDir, std::string& error) {
    if (index_.Open(contentDir + "/" + kIndexFile, error) && exceptions_.Open(contentDir + "/" + kExceptionsFile, error))
        return true;
    index_.Close();
    exceptions_.Close();
    return false;
}

std::optional<WordMeanings::Record> WordMeanings::Read(const std::string& word) const {
    const std::optional<std::string> rest = index_.Find(word);
    if (!rest) return std::nullopt;
    // pos \t tagged senses \t parts of speech \t definition [\t definition]
    std::vector<std::string> fields = SplitTabs(*rest);
    // Fewer than four fields means there is no definition, and the word counts as not found.
    if (fields.size() < 4) return std::nullopt;
    Record record;
    record.meaning.headword = word;
    record.meaning.partOfSpeech = fields[0];
    // Non-numeric text reads as 0, which ranks the record lowest.
    record.taggedSenses = std::atoi(fields[1].c_str());
    record.partsOfSpeech = fields[2];
    record.meaning.definitions.assign(fields.begin() + 3, fields.end());
    return record;
}

std::optional<WordMeaning> WordMeanings::Find(std::string_view word) const {
    if (!IsOpen() || word.empty() || word.size() > kLongestWord) return std::nullopt;
    std::string key;
    for (char c : word) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return std::nullopt;
        key.push_back(c);
    }

    // The word itself and every base form morphology gives; the most often seen wins, and the
    // word itself wins a tie ("saw" reads as "see", "news" stays "news").
    std::optional<Record> best = Read(key);
    const auto consider = [&best](std::optional<Record> candidate) {
        if (candidate && (!best || candidate->taggedSenses > best->taggedSenses)) best = std::move(candidate);
    };
    if (const std::optional<std::string> base = exceptions_.Find(key)) consider(Read(*base));
    for (const SuffixRule& rule : kSuffixRules) {
        if (key.size() <= rule.suffix.size() || !key.ends_with(rule.suffix)) continue;
        const std::string base = key.substr(0, key.size() - rule.suffix.size()) + std::string(rule.ending);
        std::optional<Record> candidate = Read(base);
        if (candidate && candidate->partsOfSpeech.find(rule.partOfSpeech) != std::string::npos) consider(std::move(candidate));
    }
    if (!best || !IsOpen()) return std::nullopt;
    return std::move(best->meaning);
}

}  // namespace lumora
