#pragma once
#include <string>

namespace lumora {

// The code a player passes on with a puzzle they made: "LUM1-RTEPSRO-K", the format's
// version, the wheel's letters in wheel order and a check character. Everything else about
// the puzzle follows from the letters, so the code is all a friend needs. The check character
// catches any single mistyped letter and any two neighbours swapped; it never is a character
// that looks like another (no I, O, 0, 1, 2, 5, 8).
class PuzzleCode {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kPrefix = "LUM";
    static constexpr int kMinLetters = 5;
    static constexpr int kMaxLetters = 7;
    static constexpr const char* kCheckAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ34679";  // 29, a prime
    static constexpr std::size_t kLongestText = 64;  // anything longer is no code of ours

    // The code of 5 to 7 letters a to z (lower case, wheel order). Empty for anything else.
    static std::string Encode(const std::string& letters);

    struct Decoded {
        bool ok = false;
        std::string letters;  // lower case, wheel order
        std::string reason;   // one line for the player when !ok
    };
    // Reads a typed or linked code: case, spaces around it and the dashes' absence are
    // forgiven; anything else that is off is refused with the reason, never corrected.
    static Decoded Decode(const std::string& text);

    // The code inside a link: "lumora:CODE", "lumora://CODE" or a page address ending in
    // "#p=CODE". Empty when the text is not such a link.
    static std::string FromLink(const std::string& link);

private:
    static char CheckCharacter(int version, const std::string& upperLetters);
};

}  // namespace lumora
