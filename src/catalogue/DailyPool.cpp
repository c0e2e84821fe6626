#include "catalogue/DailyPool.h"

#include <optional>

#include "catalogue/LevelFileScreen.h"
#include "catalogue/LevelsParser.h"
#include "platform/Resources.h"

namespace lumora {

bool DailyPool::Fail(const std::string& message) {
    puzzles_.clear();
    loadError_ = message;
    return false;
}

bool DailyPool::Load(const std::string& path) {
    // The same screen as the level file: a folder, a pipe, a device or a huge file is refused
    // before a byte of it is read.
    std::string why;
    const std::optional<std::string> text = Resources::ReadFile(path, LevelFileScreen::kMaxFileBytes, &why);
    if (!text) return Fail(path + ": cannot be read (" + why + ")");
    return LoadFromText(*text, path);
}

bool DailyPool::LoadFromText(const std::string& text, const std::string& fileName) {
    puzzles_.clear();
    loadError_.clear();
    if (std::string bad = LevelFileScreen::CheckText(text); !bad.empty()) return Fail(fileName + ": refused, " + bad);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return Fail(fileName + ": " + parsed.description() + " at offset " + std::to_string(parsed.offset));
    if (std::string bad = LevelFileScreen::CheckDocument(doc); !bad.empty()) return Fail(fileName + ": refused, " + bad);
    pugi::xml_node root = doc.child("daily");
    if (!root) return Fail(fileName + ": no <daily> element");
    if (!DateTime::FromDateText(root.attribute("first").value(), first_))
        return Fail(fileName + ": the first date \"" + root.attribute("first").value() + "\" is not YYYY-MM-DD");
    std::vector<Puzzle> read;
    for (pugi::xml_node node : root.children("puzzle")) {
        Puzzle p;
        p.letters = LevelsParser::SplitList(node.child_value("letters"));
        p.words = LevelsParser::SplitList(node.child_value("words"));
        p.extras = LevelsParser::SplitList(node.child_value("additional_words"));
        if (p.letters.size() < 2 || p.words.empty() || p.words.front().empty())
            return Fail(fileName + ": puzzle " + std::to_string(read.size()) + " has no letters or no words");
        read.push_back(std::move(p));
    }
    if (read.empty()) return Fail(fileName + ": no puzzles");
    puzzles_ = std::move(read);
    return true;
}

int DailyPool::IndexFor(const DateTime& date) const {
    if (puzzles_.empty()) return 0;
    const long long n = static_cast<long long>(puzzles_.size());
    const long long days = date.DayNumber() - first_.DayNumber();
    // The remainder of a negative number is negative in C++, hence the added n. With 10 puzzles,
    // day -3 gives -3, then 7, then 7; day 23 gives 3, then 13, then 3.
    return static_cast<int>(((days % n) + n) % n);
}

int DailyPool::LetterCount(int index) const {
    if (index < 0 || index >= Count()) return 0;
    return static_cast<int>(puzzles_[static_cast<std::size_t>(index)].letters.size());
}

void DailyPool::Fill(int index, LevelParameters& parameters) const {
    if (index < 0 || index >= Count()) return;
    const Puzzle& p = puzzles_[static_cast<std::size_t>(index)];
    parameters.targetWords = p.words;
    parameters.offeredLetters = p.letters;
    parameters.additionalWords = p.extras;
    // One empty entry, the same shape SplitList gives for a level without solved words.
    parameters.solvedWords = {""};
    parameters.offeredBonusLetters.clear();
    parameters.isBonus = false;
}

}  // namespace lumora
