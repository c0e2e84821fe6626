#include "meta/DailyPuzzle.h"

#include <algorithm>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/PuzzleResultText.h"
#include "catalogue/SettingsKeys.h"
#include "meta/KeptRecords.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/storage/SettingsStore.h"
#include "services/GameAnalytics.h"

namespace lumora {


namespace {

// Indexed with the month minus one, so the date must hold a month from 1 to 12 when the title is
// asked for.
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A list field of a record: "" is no words at all here.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    for (std::string& w : LevelsParser::SplitList(text))
        if (!w.empty()) out.push_back(std::move(w));
    return out;
}

std::string Days(int n) { return std::to_string(n) + (n == 1 ? " day" : " days"); }

}  // namespace

void DailyPuzzle::Awake() {
    instance() = this;
    if (!LoadPool(Resources::ContentPath(DailyPool::kFile)))
        Log::Warning("No daily puzzle this run: " + pool_.loadError());
    calendar_.Load();
}

DailyPuzzle::~DailyPuzzle() {
    if (instance() == this) instance() = nullptr;
}

bool DailyPuzzle::LoadPool(const std::string& path) { return pool_.Load(path); }

// The time of day is cleared because the choice means a whole calendar day. Without a pool, the
// earlier date and choice stay as they were.
bool DailyPuzzle::Choose(const DateTime& date) {
    if (!available()) return false;
    date_ = date;
    date_.hour = date_.minute = date_.second = 0;
    chosen_ = true;
    return true;
}

LevelSource* DailyPuzzle::TakeChosen() {
    if (!instance()) return nullptr;
    instance()->lastBoardWasDaily_ = instance()->chosen_;
    if (!instance()->chosen_) return nullptr;
    instance()->chosen_ = false;
    return instance();
}

// --- kept words: records "DATE|targets|extras|S", and "|hinted|hints" after them once a hint
// was used, latest last, separated by ';' ---

std::vector<DailyPuzzle::Record> DailyPuzzle::ReadRecords() const {
    std::vector<Record> records;
    const std::string text = SettingsStore::Get().GetString(SettingsKeys::DailyProgress);
    for (const std::vector<std::string>& fields : KeptRecords::Split(text)) {
        DateTime d;
        // A record we cannot read is dropped rather than trusted.
        if ((fields.size() != 4 && fields.size() != 6) || !DateTime::FromDateText(fields[0], d)) continue;
        Record record{fields[0], Words(fields[1]), Words(fields[2]), fields[3] == "1", {}, 0};
        if (fields.size() == 6) {
            const std::string& hints = fields[5];
            if (hints.empty() || hints.size() > 4 || hints.find_first_not_of("0123456789") != std::string::npos) continue;
            record.hinted = Words(fields[4]);
            record.hints = std::stoi(hints);
        }
        records.push_back(std::move(record));
    }
    return records;
}

void DailyPuzzle::WriteRecords(const std::vector<Record>& records) const {
    std::string text;
    for (const Record& r : records)
        text += (text.empty() ? "" : ";") + r.date + "|" + KeptRecords::JoinWords(r.targets) + "|" +
                KeptRecords::JoinWords(r.extras) + "|" + (r.solved ? "1" : "0") +
                (r.hints > 0 ? "|" + KeptRecords::JoinWords(r.hinted) + "|" + std::to_string(r.hints) : "");
    SettingsStore& store = SettingsStore::Get();
    store.SetString(SettingsKeys::DailyProgress, text);
    store.Save();
}

DailyPuzzle::Record DailyPuzzle::Current() const {
    const std::string day = date_.DateText();
    for (const Record& r : ReadRecords())
        if (r.date == day) return r;
    return Record{day, {}, {}, false, {}, 0};
}

// Removing the old record before appending keeps one per date and moves a replayed puzzle to the
// end. A ninth puzzle pushes out the one played longest ago.
void DailyPuzzle::Keep(const Record& record) const {
    std::vector<Record> records = ReadRecords();
    records.erase(std::remove_if(records.begin(), records.end(), [&](const Record& r) { return r.date == record.date; }),
                  records.end());
    records.push_back(record);
    if (records.size() > static_cast<std::size_t>(kKeptPuzzles))
        records.erase(records.begin(), records.end() - kKeptPuzzles);
    WriteRecords(records);
}

bool DailyPuzzle::IsSolved(const DateTime& date) const {
    const std::string day = date.DateText();
    for (const Record& r : ReadRecords())
        if (r.date == day) return r.solved;
    // Reached when the puzzle has no record, as after it was pushed out; the calendar remembers
    // more days, but only solves that counted.
    return calendar_.SolvedOn(date);
}

// --- the board's source ---

std::string DailyPuzzle::Title() const { return std::string("Daily ") + kMonths[date_.month - 1] + " " + std::to_string(date_.day); }

void DailyPuzzle::Fill(LevelParameters& parameters) { pool_.Fill(index(), parameters); }

std::vector<std::string> DailyPuzzle::FoundTargets() const { return Current().targets; }

std::vector<std::string> DailyPuzzle::FoundExtras() const { return Current().extras; }

void DailyPuzzle::Started() {
    startedAsToday_ = date_.SameDay(DateTime::Now());
    if (GameAnalytics::instance())
        GameAnalytics::instance()->DailyPuzzleEvent("DailyPuzzleStarted", date_.DateText(),
                                                  calendar_.ShownStreak(DateTime::Now()));
}

void DailyPuzzle::WordFound(const std::string& word, bool target) {
    Record record = Current();
    std::vector<std::string>& list = target ? record.targets : record.extras;
    if (std::find(list.begin(), list.end(), word) != list.end()) return;
    list.push_back(word);
    // The jar's count goes with the extra word it holds, so a kill keeps both or neither.
    if (!target) SettingsStore::Get().SetInt(SettingsKeys::BonusWordsCollected, GlobalVariables::bonusWordsCollected());
    Keep(record);
}

void DailyPuzzle::HintUsed(const std::string& word) {
    Record record = Current();
    ++record.hints;
    if (std::find(record.hinted.begin(), record.hinted.end(), word) == record.hinted.end()) record.hinted.push_back(word);
    Keep(record);
}

std::string DailyPuzzle::ResultText() {
    PuzzleResultText::Played played;
    played.heading = "Lumora daily " + date_.DateText();
    LevelParameters parameters;
    pool_.Fill(index(), parameters);
    played.targets = parameters.targetWords;
    const Record record = Current();
    played.found = record.targets;
    played.hinted = record.hinted;
    played.hints = record.hints;
    played.streak = calendar_.ShownStreak(DateTime::Now());
    return PuzzleResultText::Of(played);
}

std::string DailyPuzzle::Solved() {
    const DateTime now = DateTime::Now();
    // Begun as today's puzzle and finished after midnight: it counts for the day it was begun
    // on, so the streak and the bonus are not lost to the clock.
    const bool pastMidnight = startedAsToday_ && DateTime::CompareDate(now, date_) > 0;
    const DateTime today = pastMidnight ? date_ : now;
    Record record = Current();
    if (record.solved) return "Already solved. Streak: " + Days(calendar_.ShownStreak(today));
    record.solved = true;
    Keep(record);
    const bool counted = calendar_.RecordSolve(date_, today);
    if (counted) GlobalVariables::AddCoins(kBonusCoins);
    const int streak = calendar_.ShownStreak(today);
    if (GameAnalytics::instance()) GameAnalytics::instance()->DailyPuzzleEvent("DailyPuzzleSolved", date_.DateText(), streak);
    if (counted) return "Daily bonus +" + std::to_string(kBonusCoins) + ". Streak: " + Days(streak);
    if (!date_.SameDay(today)) return "Solved! Only today's puzzle pays the daily bonus.";
    return "Solved! Today's bonus was already paid.";
}

}  // namespace lumora
