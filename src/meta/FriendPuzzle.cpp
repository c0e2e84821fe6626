#include "meta/FriendPuzzle.h"

#include <algorithm>

#include "catalogue/LevelsParser.h"
#include "catalogue/PuzzleCode.h"
#include "catalogue/PuzzleResultText.h"
#include "catalogue/SettingsKeys.h"
#include "meta/KeptRecords.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {


namespace {

// Only plain words survive a stored list: whatever else is there was not written by us.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    for (std::string& w : LevelsParser::SplitList(text))
        if (WordList::IsPlainWord(w) && w.size() <= 16) out.push_back(std::move(w));
    return out;
}

bool SmallCount(const std::string& text) {
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

void FriendPuzzle::Awake() { instance() = this; }

FriendPuzzle::~FriendPuzzle() {
    if (instance() == this) instance() = nullptr;
}

const FriendPuzzleBuilder* FriendPuzzle::Builder(std::string& error) {
    // Tried again until it opens: in a browser the list arrives after the game has started.
    if (!builder_.IsOpen() && !builder_.Open(Resources::ContentDir(), wordsError_) && !triedWords_)
        Log::Warning("Players' puzzles cannot be built yet: " + wordsError_);
    triedWords_ = true;
    if (!builder_.IsOpen()) {
        error = "The game's word list is missing (" + wordsError_ + ").";
        return nullptr;
    }
    return &builder_;
}

bool FriendPuzzle::OpenWords(const std::string& contentDir, std::string& error) {
    triedWords_ = true;
    const bool ok = builder_.Open(contentDir, error);
    wordsError_ = ok ? "" : error;
    return ok;
}

FriendPuzzleBuilder::Result FriendPuzzle::Make(const std::string& word) {
    FriendPuzzleBuilder::Result r;
    const FriendPuzzleBuilder* builder = Builder(r.reason);
    return builder ? builder->FromWord(word) : r;
}

bool FriendPuzzle::Choose(const std::string& code, std::string& reason) {
    const FriendPuzzleBuilder* builder = Builder(reason);
    if (!builder) return false;
    FriendPuzzleBuilder::Result r = builder->FromCode(code);
    if (!r.ok) {
        reason = r.reason;
        return false;
    }
    code_ = r.code;
    level_ = std::move(r.level);
    chosen_ = true;
    return true;
}

LevelSource* FriendPuzzle::TakeChosen() {
    if (!instance() || !instance()->chosen_) return nullptr;
    instance()->chosen_ = false;
    return instance();
}

// --- kept puzzles ---

std::vector<FriendPuzzle::Record> FriendPuzzle::ReadRecords() {
    std::vector<Record> records;
    const std::string text = SettingsStore::Get().GetString(SettingsKeys::FriendPuzzles);
    for (const std::vector<std::string>& fields : KeptRecords::Split(text)) {
        // A record we cannot read is dropped rather than trusted.
        if (fields.size() != 7 || !PuzzleCode::Decode(fields[0]).ok || !SmallCount(fields[1]) || !SmallCount(fields[5]))
            continue;
        Record r;
        r.code = fields[0];
        r.total = std::stoi(fields[1]);
        r.targets = Words(fields[2]);
        r.extras = Words(fields[3]);
        r.hinted = Words(fields[4]);
        r.hints = std::stoi(fields[5]);
        r.solved = fields[6] == "1";
        records.push_back(std::move(r));
    }
    return records;
}

void FriendPuzzle::WriteRecords(const std::vector<Record>& records) {
    std::string text;
    for (const Record& r : records)
        text += (text.empty() ? "" : ";") + r.code + "|" + std::to_string(r.total) + "|" +
                KeptRecords::JoinWords(r.targets) + "|" + KeptRecords::JoinWords(r.extras) + "|" +
                KeptRecords::JoinWords(r.hinted) + "|" + std::to_string(r.hints) + "|" + (r.solved ? "1" : "0");
    SettingsStore& store = SettingsStore::Get();
    store.SetString(SettingsKeys::FriendPuzzles, text);
    store.Save();
}

FriendPuzzle::Record FriendPuzzle::Current() const {
    for (Record& r : ReadRecords())
        if (r.code == code_) return r;
    Record fresh;
    fresh.code = code_;
    fresh.total = static_cast<int>(level_.targets.size());
    return fresh;
}

void FriendPuzzle::Keep(const Record& record) const {
    std::vector<Record> records = ReadRecords();
    records.erase(std::remove_if(records.begin(), records.end(), [&](const Record& r) { return r.code == record.code; }),
                  records.end());
    records.push_back(record);
    if (records.size() > static_cast<std::size_t>(kKeptPuzzles))
        records.erase(records.begin(), records.end() - kKeptPuzzles);
    WriteRecords(records);
}

std::vector<FriendPuzzle::Record> FriendPuzzle::Played() const {
    std::vector<Record> records = ReadRecords();
    std::reverse(records.begin(), records.end());
    return records;
}

std::string FriendPuzzle::ResultText(const std::string& code) {
    for (const Record& r : ReadRecords()) {
        if (r.code != code) continue;
        PuzzleResultText::Played played;
        played.heading = "Lumora friend puzzle " + code;
        if (code == code_) {
            played.targets = level_.targets;
        } else if (std::string error; const FriendPuzzleBuilder* builder = Builder(error)) {
            played.targets = builder->FromCode(code).level.targets;
        }
        played.found = r.targets;
        played.hinted = r.hinted;
        played.hints = r.hints;
        return PuzzleResultText::Of(played);
    }
    return "";
}

// --- the board's source ---

std::string FriendPuzzle::Title() const { return "Friend puzzle"; }

void FriendPuzzle::Fill(LevelParameters& parameters) {
    parameters.targetWords = level_.targets;
    parameters.offeredLetters.clear();
    for (char c : level_.letters) parameters.offeredLetters.emplace_back(1, c);
    parameters.additionalWords = level_.extras;
    parameters.solvedWords = {""};
    parameters.offeredBonusLetters.clear();
    parameters.isBonus = false;
}

std::vector<std::string> FriendPuzzle::FoundTargets() const { return Current().targets; }

std::vector<std::string> FriendPuzzle::FoundExtras() const { return Current().extras; }

void FriendPuzzle::WordFound(const std::string& word, bool target) {
    Record record = Current();
    std::vector<std::string>& list = target ? record.targets : record.extras;
    if (Contains(list, word)) return;
    list.push_back(word);
    Keep(record);
}

void FriendPuzzle::HintUsed(const std::string& word) {
    Record record = Current();
    ++record.hints;
    if (!Contains(record.hinted, word)) record.hinted.push_back(word);
    Keep(record);
}

std::string FriendPuzzle::Solved() {
    Record record = Current();
    const bool again = record.solved;
    record.solved = true;
    Keep(record);
    return again ? "Solved again! Friend puzzles pay no coins." : "Solved! Friend puzzles pay no coins.";
}

}  // namespace lumora
