#pragma once
#include "catalogue/GameSession.h"
#include <string>
#include <vector>

#include "catalogue/FriendPuzzleBuilder.h"
#include "level/LevelSource.h"
#include "platform/Behaviour.h"

namespace lumora {

// Puzzles players make from a word and pass on by code, played on the level's board. Keeps each
// puzzle's found words, the hints and which words a hint helped, in the settings store as they
// happen; pays no coins, no jar and no stars, so codes cannot be farmed. One instance lives for
// the whole run; the word list is opened the first time a puzzle is made or opened.
class FriendPuzzle : public Behaviour, public LevelSource {
public:
    static constexpr const char* kObjectName = "FriendPuzzles";
    static constexpr int kKeptPuzzles = 50;

    static FriendPuzzle*& instance() { return GameSession::Current().friendPuzzle; }

    struct Record {
        std::string code;
        std::vector<std::string> targets;  // found, in the order found
        std::vector<std::string> extras;
        std::vector<std::string> hinted;   // targets a hint helped
        int hints = 0;
        bool solved = false;
        int total = 0;  // the puzzle's target words
    };

    void Awake() override;
    ~FriendPuzzle() override;

    // The builder, its word list opened on first use; null (and why in error) without it.
    const FriendPuzzleBuilder* Builder(std::string& error);
    // Opens the word list and screen of another content folder (tests).
    bool OpenWords(const std::string& contentDir, std::string& error);

    // The puzzle of a player's word, with its code or the reason it cannot be made.
    FriendPuzzleBuilder::Result Make(const std::string& word);
    // Makes the puzzle of `code` the next level to play; false with the reason when the code is
    // refused.
    bool Choose(const std::string& code, std::string& reason);
    // The level builder's hand-down: the chosen puzzle as the board's source (once).
    static LevelSource* TakeChosen();

    const std::string& code() const { return code_; }
    // Why a clicked link's code was refused, for the menu to say once ("" when none).
    std::string refusedLink;
    const FriendLevel& level() const { return level_; }
    // Played puzzles, latest first.
    std::vector<Record> Played() const;
    // The text "Share result" copies for the puzzle of `code`; empty when it was never played.
    std::string ResultText(const std::string& code);

    // --- LevelSource ---
    std::string Title() const override;
    void Fill(LevelParameters& parameters) override;
    std::vector<std::string> FoundTargets() const override;
    std::vector<std::string> FoundExtras() const override;
    void Started() override {}
    void WordFound(const std::string& word, bool target) override;
    void HintUsed(const std::string& word) override;
    bool Pays() const override { return false; }
    std::string ResultText() override { return ResultText(code_); }
    std::string Solved() override;

private:
    static std::vector<Record> ReadRecords();
    static void WriteRecords(const std::vector<Record>& records);
    Record Current() const;
    void Keep(const Record& record) const;

    FriendPuzzleBuilder builder_;
    bool triedWords_ = false;
    std::string wordsError_;
    std::string code_;
    FriendLevel level_;
    bool chosen_ = false;
};

}  // namespace lumora
