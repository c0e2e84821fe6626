/*
 * Gathers word lists into one map from each entry to the lists that name it, and tells which of
 * them forbid a word for a given use. Load and AddList both go through Parse, which collects a
 * list in a local map and merges it only after its last line has passed, so a refused list adds
 * nothing. A list's position in names_ is its id in every Listing, so that order must not change
 * afterwards. Queries look a word up exactly as given and leave the verdict to RulesOut.
 */
#include "catalogue/WordScreen.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace lumora {

namespace {

// A typo in a hand-kept list would silently let a word through, so odd entries are refused.
std::string EntryFault(const std::string& entry) {
    // Tested first because front() and back() need a character; a line such as a tab followed by
    // "2" gets here with an empty entry.
    if (entry.empty()) return "empty entry";
    if (entry.front() == ' ' || entry.back() == ' ') return "entry with spaces around it";
    for (char c : entry)
        if (c >= 'A' && c <= 'Z') return "entry with capitals (entries are lower case)";
    return "";
}

}  // namespace

bool WordScreen::Load(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // The ec overloads report a folder error through ec instead of throwing, so the loop stops and
    // the test below turns it into a message.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == kExtension && it->is_regular_file()) files.push_back(it->path());
    if (ec) {
        error = "cannot read the word screen folder " + dir + ": " + ec.message();
        return false;
    }
    if (files.empty()) {
        error = "no word lists (*" + std::string(kExtension) + ") in " + dir;
        return false;
    }
    std::sort(files.begin(), files.end());  // the same lists in the same order on every machine
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot read word list " + file.string();
            return false;
        }
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Lists merged before a bad file stay in place when this returns false.
        if (!Parse(file.stem().string(), file.string(), text, error)) return false;
    }
    return true;
}

bool WordScreen::AddList(const std::string& name, const std::string& text, std::string& error) {
    return Parse(name, name, text, error);
}

bool WordScreen::Parse(const std::string& name, const std::string& origin, const std::string& text,
                       std::string& error) {
    const int list = static_cast<int>(names_.size());
    std::map<std::string, int> ratings;
    size_t start = 0;
    // Blank and comment lines count too, so the number in a message is the line's real place in
    // the text.
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Load opens files in binary, so a Windows line end leaves its '\r' here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;

        std::string entry = line;
        int rating = kUnrated;
        if (size_t tab = line.find('\t'); tab != std::string::npos) {
            entry = line.substr(0, tab);
            const std::string value = line.substr(tab + 1);
            if (value.size() != 1 || value[0] < '0' || value[0] > '0' + kSure) {
                error = origin + ":" + std::to_string(number) + ": rating \"" + value + "\" is not 0, 1 or 2";
                return false;
            }
            rating = value[0] - '0';
        }
        if (const std::string fault = EntryFault(entry); !fault.empty()) {
            error = origin + ":" + std::to_string(number) + ": " + fault;
            return false;
        }
        // Listed twice in one list: the stricter listing holds.
        auto [it, inserted] = ratings.emplace(entry, rating);
        // kUnrated is the strictest but also the smallest value, so a plain max would lose it: 0
        // then 2 gives 2, while 1 then unrated gives unrated.
        if (!inserted && it->second != kUnrated) it->second = rating == kUnrated ? kUnrated : std::max(it->second, rating);
    }
    names_.push_back(name);
    // The local map holds an entry once, so a list adds one Listing per word, and appending keeps
    // listings in list order for RuledOutBy.
    for (const auto& [entry, rating] : ratings) entries_[entry].push_back({list, rating});
    return true;
}

bool WordScreen::RulesOut(const Listing& listing, Use use) {
    // For an extra word, ratings 0 and 1 pass while 2 and unrated do not; unrated is -1, so the
    // kSure comparison alone would let it through.
    return use == Use::Target || listing.rating == kUnrated || listing.rating >= kSure;
}

std::vector<std::string> WordScreen::RuledOutBy(const std::string& word, Use use) const {
    std::vector<std::string> lists;
    auto it = entries_.find(word);
    if (it == entries_.end()) return lists;
    for (const Listing& listing : it->second)
        if (RulesOut(listing, use)) lists.push_back(names_[static_cast<size_t>(listing.list)]);
    return lists;
}

std::vector<std::string> WordScreen::NeverAccepted() const {
    std::vector<std::string> words;
    for (const auto& [entry, listings] : entries_)
        if (std::any_of(listings.begin(), listings.end(), [](const Listing& l) { return RulesOut(l, Use::Extra); }))
            words.push_back(entry);
    return words;
}

std::string WordScreen::Masked(const std::string& word) {
    if (word.empty()) return word;
    // Keep the whole first character of a UTF-8 text, star the rest.
    size_t first = 1;
    while (first < word.size() && (static_cast<unsigned char>(word[first]) & 0xC0) == 0x80) ++first;
    // Counts characters, not bytes: a byte whose top bits are 10 continues a character, so "caña"
    // becomes "c***" although it has five bytes.
    size_t rest = 0;
    for (size_t i = first; i < word.size(); ++i)
        if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) ++rest;
    return word.substr(0, first) + std::string(rest, '*');
}

}  // namespace lumora
