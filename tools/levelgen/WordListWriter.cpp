#include "WordListWriter.h"

#include <fstream>
#include <map>
#include <vector>

#include "WheelIndex.h"

namespace levelgen {

namespace {

// The same tiers the generator ranks targets by.
char TierDigit(int size) { return size <= 10 ? '0' : size <= 20 ? '1' : '2'; }

}  // namespace

std::string WordListWriter::ToText(const GeneratorInputs& inputs) {
    using Use = lumora::WordScreen::Use;
    std::map<std::string, std::vector<std::string>> byKey;  // ordered: bytewise key order
    for (const auto& [word, entry] : inputs.lists.Words()) {
        const int length = static_cast<int>(word.size());
        if (length < kMinLength || length > kMaxLength || !inputs.screen.Allows(word, Use::Extra)) continue;
        std::string item = word;
        // The generator's target rule, word for word (WheelIndex).
        if (inputs.lists.IsCommon(word) && inputs.screen.Allows(word, Use::Target) && !inputs.notTargets.Contains(word) &&
            inputs.meanings.Find(word))
            item.push_back(TierDigit(entry.size));
        byKey[WheelIndex::KeyOf(word)].push_back(std::move(item));
    }
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, words] : byKey) {
        out += key;
        char sep = '\t';
        for (const std::string& w : words) {  // already in word order: the lists' map is sorted
            out.push_back(sep);
            out += w;
            sep = ' ';
        }
        out.push_back('\n');
    }
    return out;
}

bool WordListWriter::WriteFile(const GeneratorInputs& inputs, const std::string& path, std::string& error) {
    const std::string text = ToText(inputs);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace levelgen
