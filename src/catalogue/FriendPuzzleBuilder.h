#pragma once
#include <set>
#include <string>
#include <vector>

#include "catalogue/WordList.h"
#include "catalogue/WordScreen.h"

namespace lumora {

// A puzzle a player makes from a word and passes on by its code: the same rules the level
// generator keeps (everyday words with a meaning as targets, every other valid word an extra,
// the word screen on every word), built from the letters alone so that a friend's game,
// given the code, builds exactly the same level.
struct FriendLevel {
    std::string letters;               // wheel order, lower case
    std::vector<std::string> targets;  // grid order: shorter first, as the level file lists them
    std::vector<std::string> extras;   // word order
    bool operator==(const FriendLevel&) const = default;
};

class FriendPuzzleBuilder {
public:
    static constexpr int kMinLetters = 5;
    static constexpr int kMaxLetters = 7;
    static constexpr int kMinTargets = 3;
    static constexpr int kMaxTargets = 10;

    struct Result {
        bool ok = false;
        FriendLevel level;
        std::string code;
        std::string reason;      // one short line when !ok
        std::string suggestion;  // a word that does make a puzzle, upper case ("" when none found)
    };

    // Opens the word list and the screen of a content folder; false with the reason.
    bool Open(const std::string& contentDir, std::string& error);
    // The same from a given list and screen (tests, tools).
    bool Open(const std::string& wordListPath, WordScreen screen, std::string& error);
    bool IsOpen() const { return list_.IsOpen(); }

    // The puzzle of a player's word: the word's letters in a wheel order that reads no target.
    Result FromWord(const std::string& typed) const;
    // The puzzle a code stands for; a damaged code or one this game's screen refuses is refused.
    Result FromCode(const std::string& code) const;
    // The puzzle of these letters in this wheel order.
    Result FromLetters(const std::string& letters) const;

    // The wheel order a word's puzzle uses: fixed for the word, never reading a target round
    // the wheel when another order can avoid it.
    static std::string ArrangeWheel(const std::string& word, const std::vector<std::string>& targets);

private:
    Result Refuse(std::string reason) const;
    // A word near `word` (same length, one letter changed, or an anagram) that makes a puzzle.
    std::string Suggest(const std::string& word) const;

    WordList list_;
    WordScreen screen_;
    std::set<std::string> blockedKeys_;  // letters of words never accepted, 4+ letters
};

}  // namespace lumora
