#include "level/JarWordList.h"

#include <algorithm>

#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {
// Empty pieces are dropped: "sun,,moon," gives two words, and an empty string gives none.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (comma > start) out.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

void Store(const std::vector<std::string>& words) {
    std::string list;
    for (const std::string& w : words) list += (list.empty() ? "" : ",") + w;
    SettingsStore::Get().SetString(SettingsKeys::JarWords, list);
}
}  // namespace

std::vector<std::string> JarWordList::InJar() {
    std::vector<std::string> words = Split(SettingsStore::Get().GetString(SettingsKeys::JarWords));
    // The count is the truth: words a level took back on leaving are past it.
    const size_t count = static_cast<size_t>(std::max(0, GlobalVariables::bonusWordsCollected()));
    if (words.size() > count) words.resize(count);
    return words;
}

void JarWordList::Remember(const std::string& word) {
    std::vector<std::string> words = Split(SettingsStore::Get().GetString(SettingsKeys::JarWords));
    const size_t before = static_cast<size_t>(std::max(0, GlobalVariables::bonusWordsCollected() - 1));
    if (words.size() > before) words.resize(before);
    words.push_back(word);
    Store(words);
}

void JarWordList::Forget() { Store({}); }

void JarWordList::Show(bool anyWords, int collected, int required, int coins, bool claimed, bool fillsHere) {
    if (!countText) return;
    const int more = std::max(0, required - collected);
    const std::string reward = std::to_string(coins) + " coins";
    std::string line;
    if (claimed)
        line = "Paid! " + std::to_string(more) + " more words fill the next jar for " + reward + ".";
    else if (more == 0)
        line = "The jar is full: claim your " + reward + "!";
    else if (!fillsHere)
        line = "Extra words in this puzzle fill no jar.";
    else
        line = std::to_string(more) + (more == 1 ? " more word" : " more words") + " for " + reward + ".";
    countText->text = line + (anyWords ? " Tap a word to see what it means." : "");
}

}  // namespace lumora
