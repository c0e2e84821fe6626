#pragma once
#include "catalogue/GameSession.h"
#include <string>
#include <vector>

#include "catalogue/DailyPool.h"
#include "level/LevelSource.h"
#include "meta/DailyCalendar.h"
#include "platform/Behaviour.h"
#include "platform/DateTime.h"

namespace lumora {

// The daily puzzle: one puzzle of the shipped pool for each calendar day, played on the level's
// board. Keeps each puzzle's found words in the settings store as they are found, pays the daily
// bonus for the day's puzzle and keeps the streak; never touches the catalogue's progress,
// stars or unlocks. One instance lives for the whole run.
class DailyPuzzle : public Behaviour, public LevelSource {
public:
    static constexpr const char* kObjectName = "DailyPuzzle";
    static constexpr int kBonusCoins = 25;
    // Puzzles whose found words are kept (the latest ones played).
    static constexpr int kKeptPuzzles = 8;

    static DailyPuzzle*& instance() { return GameSession::Current().dailyPuzzle; }

    // Creation: loads the pool from the content folder and the calendar from the store. A pool
    // that cannot be read leaves the daily puzzle unavailable (error() says why).
    void Awake() override;
    ~DailyPuzzle() override;

    // Loads another pool (tests; Awake uses the shipped one).
    bool LoadPool(const std::string& path);
    bool available() const { return pool_.loaded(); }
    const std::string& error() const { return pool_.loadError(); }
    const DailyPool& pool() const { return pool_; }

    // Makes the puzzle of `date` the next level to play; false when no pool is loaded.
    bool Choose(const DateTime& date);
    // The level builder's hand-down: the chosen puzzle as the board's source (once), or null
    // when none was chosen since (the board then plays the catalogue's selection).
    static LevelSource* TakeChosen();
    // Whether the latest board was the daily puzzle: leaving it goes back to its calendar.
    bool lastBoardWasDaily() const { return lastBoardWasDaily_; }

    const DateTime& date() const { return date_; }
    int index() const { return pool_.IndexFor(date_); }
    DailyCalendar& calendar() { return calendar_; }
    // Whether the puzzle of `date` was solved (kept among the latest puzzles).
    bool IsSolved(const DateTime& date) const;

    // --- LevelSource ---
    std::string Title() const override;
    void Fill(LevelParameters& parameters) override;
    std::vector<std::string> FoundTargets() const override;
    std::vector<std::string> FoundExtras() const override;
    void Started() override;
    void WordFound(const std::string& word, bool target) override;
    void HintUsed(const std::string& word) override;
    std::string Solved() override;

    // The text "Share result" copies for the chosen date's puzzle: words found of all, hints,
    // the streak and a line of squares per word; no letters.
    std::string ResultText() override;

private:
    struct Record {
        std::string date;  // YYYY-MM-DD
        std::vector<std::string> targets, extras;
        bool solved = false;
        std::vector<std::string> hinted;  // targets a hint helped
        int hints = 0;
    };
    std::vector<Record> ReadRecords() const;
    void WriteRecords(const std::vector<Record>& records) const;
    Record Current() const;
    // Stores `record` as the latest one and flushes.
    void Keep(const Record& record) const;

    DailyPool pool_;
    DailyCalendar calendar_;
    DateTime date_;
    bool chosen_ = false;
    bool lastBoardWasDaily_ = false;
    // The board showed today's puzzle when it started: a solve after midnight still counts
    // for the puzzle's own day.
    bool startedAsToday_ = false;
};

}  // namespace lumora
