// meaningsgen: turns Debian's WordNet files into the game's compact, sorted meaning index.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "meanings/WordNetReader.h"

namespace {

constexpr std::size_t kLongestWord = 8;  // wheels have at most seven letters; one to spare
constexpr std::size_t kDefinitionsPerWord = 2;

void Usage() {
    std::fprintf(stderr,
                 "usage: meaningsgen [--wordnet DIR] [--extra FILE] [--out DIR]\n"
                 "  --wordnet DIR  WordNet dictionary files (default /usr/share/wordnet)\n"
                 "  --extra FILE   our own entries for words WordNet leaves out\n"
                 "                 (default tools/meanings/function_words.txt)\n"
                 "  --out DIR      where Meanings.txt and MeaningsExceptions.txt go (default content/)\n");
}

// Adds "word<TAB>part of speech<TAB>definition" lines for words WordNet has no entry for.
bool AddOwnEntries(const std::string& path, std::map<std::string, meanings::Entry>& entries, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and # lines are skipped, so the number in an error matches the line
        // in the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t first = line.find('\t');
        // With no first tab, second becomes npos as well, so the one check below rejects lines
        // with no tab and lines with a single tab. Searching from first + 1 regardless would wrap
        // npos to 0 and start over at the beginning of the line.
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) {
            error = path + ":" + std::to_string(number) + ": expected word, part of speech and definition";
            return false;
        }
        const std::string word = line.substr(0, first);
        // An existing entry wins, which is why this must run after ReadEntries. It also means the
        // first of two lines for the same word is kept.
        if (entries.count(word)) continue;
        // taggedSenses stays 0 and partsOfSpeech stays empty, so the record is written as word,
        // part of speech, 0, an empty column, then the definition.
        meanings::Entry entry;
        entry.partOfSpeech = line.substr(first + 1, second - first - 1);
        entry.definitions.push_back(line.substr(second + 1));
        entries[word] = std::move(entry);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string wordnet = "/usr/share/wordnet";
    std::string out = std::string(LUMORA_SOURCE_DIR) + "/content";
    std::string extra = std::string(LUMORA_SOURCE_DIR) + "/tools/meanings/function_words.txt";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        // Every option takes a value, so an option in last place is refused just like an unknown
        // one.
        if (i + 1 >= argc || (arg != "--wordnet" && arg != "--out" && arg != "--extra")) {
            Usage();
            return 2;
        }
        (arg == "--wordnet" ? wordnet : arg == "--out" ? out : extra) = argv[++i];
    }

    const meanings::WordNetReader reader(wordnet);
    std::map<std::string, meanings::Entry> entries;
    std::map<std::string, std::vector<std::string>> exceptions;
    std::string error;
    // Stops at the first step that fails, so error holds that step's message and no output file
    // has been opened or truncated yet.
    if (!reader.ReadEntries(kLongestWord, kDefinitionsPerWord, entries, error) ||
        !reader.ReadExceptions(exceptions, error) || !AddOwnEntries(extra, entries, error)) {
        std::fprintf(stderr, "meaningsgen: %s\n", error.c_str());
        return 1;
    }

    // Both files are sorted byte-wise, one record a line, so the game finds a word by a binary
    // search over the file without loading it.
    std::ofstream index(out + "/Meanings.txt", std::ios::binary | std::ios::trunc);
    // The map iterates in std::string order, which gives the byte-wise sorting. Definitions come
    // last because their number varies.
    for (const auto& [word, entry] : entries) {
        index << word << '\t' << entry.partOfSpeech << '\t' << entry.taggedSenses << '\t' << entry.partsOfSpeech;
        for (const std::string& definition : entry.definitions) index << '\t' << definition;
        index << '\n';
    }
    std::ofstream irregular(out + "/MeaningsExceptions.txt", std::ios::binary | std::ios::trunc);
    std::size_t kept = 0;
    for (const auto& [inflected, bases] : exceptions) {
        // Inflected forms may run to 11 letters, three more than a headword.
        if (inflected.size() > kLongestWord + 3 || inflected.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
            continue;
        for (const std::string& base : bases) {
            // Only a base with its own record is useful to a lookup. For bases x and y where only
            // y is in entries, the line names y, and the break keeps it to one line per form.
            if (base == inflected || !entries.count(base)) continue;
            irregular << inflected << '\t' << base << '\n';
            ++kept;
            break;
        }
    }
    // Closing flushes the buffers, so a late write error shows in the check below, as does a
    // failed open.
    index.close();
    irregular.close();
    if (!index || !irregular) {
        std::fprintf(stderr, "meaningsgen: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("meaningsgen: %zu words, %zu irregular forms\n", entries.size(), kept);
    return 0;
}
