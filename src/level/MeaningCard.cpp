#include "level/MeaningCard.h"

#include <algorithm>
#include <cctype>

#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

WordMeanings& Index() {
    // Built on first use and shared by all cards.
    static WordMeanings meanings;
    return meanings;
}

std::string Upper(std::string s) {
    // toupper is undefined for negative values, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

bool MeaningCard::OpenMeanings(const std::string& contentDir, std::string& error) {
    if (Index().IsOpen()) return true;
    return Index().Open(contentDir, error);
}

const WordMeanings& MeaningCard::Meanings() { return Index(); }

MeaningCard::Lines MeaningCard::Describe(const std::string& w) {
    Lines lines;
    lines.title = Upper(w);
    const std::optional<WordMeaning> found = Index().IsOpen() ? Index().Find(w) : std::nullopt;
    // A missing or damaged index (a lookup may find it so) says so instead of "no meaning".
    if (!Index().IsOpen()) {
        lines.definitions = "No meanings available";
        return lines;
    }
    if (!found || found->definitions.empty()) {
        lines.definitions = "No meaning found for this word.";
        return lines;
    }
    lines.partOfSpeech = found->partOfSpeech;
    if (!found->headword.empty() && found->headword != w) lines.partOfSpeech += ", a form of \"" + found->headword + "\"";
    const std::size_t n = std::min<std::size_t>(found->definitions.size(), 2);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) lines.definitions += "\n";
        lines.definitions += (n > 1 ? std::to_string(i + 1) + ". " : "") + found->definitions[i];
    }
    return lines;
}

void MeaningCard::Show(const std::string& w) {
    const Lines lines = Describe(w);
    if (word) word->text = lines.title;
    if (partOfSpeech) partOfSpeech->text = lines.partOfSpeech;
    if (definitions) definitions->text = lines.definitions;
    gameObject->SetActive(true);
    gameObject->SetAsLastSibling();
}

void MeaningCard::Hide() { gameObject->SetActive(false); }

bool MeaningCard::shown() const { return gameObject->activeSelf(); }

}  // namespace lumora
