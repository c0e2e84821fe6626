#pragma once
#include <string>
#include <vector>

namespace lumora {

// The short text a player pastes into a chat after a puzzle: a heading, the words found of
// the total, the hints, the streak, and one line of squares per target word (one square per
// letter) in the order the words were found, then the ones not found. No letter of any word
// is in it, so it spoils nothing.
class PuzzleResultText {
public:
    static constexpr const char* kSwiped = "\xF0\x9F\x9F\xA9";  // green square: found by a swipe
    static constexpr const char* kHinted = "\xF0\x9F\x9F\xA8";  // yellow square: a hint helped
    static constexpr const char* kMissed = "\xE2\xAC\x9C";      // white square: not found

    struct Played {
        std::string heading;               // "Lumora daily 2027-01-01"
        std::vector<std::string> targets;  // every target word
        std::vector<std::string> found;    // the targets found, in the order they were found
        std::vector<std::string> hinted;   // targets a hint uncovered a letter of
        int hints = 0;
        int streak = -1;  // -1: no streak to tell (a friend's puzzle)
    };

    static std::string Of(const Played& played);
};

}  // namespace lumora
