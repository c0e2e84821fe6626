#include "catalogue/PuzzleCode.h"

#include <cstring>

namespace lumora {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char PuzzleCode::CheckCharacter(int version, const std::string& upperLetters) {
    // Weights 2..8 stay below the modulus and differ by one from a neighbour, so a changed
    // letter (a difference of at most 25) or two swapped ones always change the sum mod 29.
    const int modulus = static_cast<int>(std::strlen(kCheckAlphabet));
    int sum = version * 7 + static_cast<int>(upperLetters.size());
    for (std::size_t i = 0; i < upperLetters.size(); ++i) sum += static_cast<int>(i + 2) * (upperLetters[i] - 'A');
    return kCheckAlphabet[sum % modulus];
}

std::string PuzzleCode::Encode(const std::string& letters) {
    if (letters.size() < static_cast<std::size_t>(kMinLetters) || letters.size() > static_cast<std::size_t>(kMaxLetters))
        return "";
    std::string upper;
    for (char c : letters) {
        if (c < 'a' || c > 'z') return "";
        upper.push_back(static_cast<char>(c - 'a' + 'A'));
    }
    return std::string(kPrefix) + std::to_string(kVersion) + "-" + upper + "-" + CheckCharacter(kVersion, upper);
}

PuzzleCode::Decoded PuzzleCode::Decode(const std::string& text) {
    Decoded out;
    auto refuse = [&out](std::string reason) {
        out.reason = std::move(reason);
        return out;
    };
    if (text.size() > kLongestText) return refuse("That is too long for a puzzle code.");
    // Upper case, without the spaces around it.
    std::string code;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (u < 0x20 && c != '\t' && c != '\n' && c != '\r'))
            return refuse("A puzzle code has only letters, digits and dashes.");
        code.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    const std::size_t first = code.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return refuse("Type a puzzle code, such as LUM1-RTEPSRO-K.");
    code = code.substr(first, code.find_last_not_of(" \t\r\n") - first + 1);
    for (char c : code)
        if (!IsUpper(c) && !IsDigit(c) && c != '-') return refuse("A puzzle code has only letters, digits and dashes.");

    const std::string prefix = kPrefix;
    if (code.compare(0, prefix.size(), prefix) != 0) return refuse("A puzzle code starts with LUM.");
    std::size_t at = prefix.size();
    std::size_t digitsEnd = at;
    while (digitsEnd < code.size() && IsDigit(code[digitsEnd])) ++digitsEnd;
    if (digitsEnd == at) return refuse("LUM is followed by the code's version number.");
    if (digitsEnd - at > 3) return refuse("That version number is not one Lumora ever used.");
    const int version = std::stoi(code.substr(at, digitsEnd - at));
    if (version > kVersion) return refuse("This code comes from a newer Lumora: update the game to play it.");
    if (version < 1) return refuse("That version number is not one Lumora ever used.");
    at = digitsEnd;

    // The rest: [-]LETTERS[-]CHECK. The dashes may be left out; letters never hold a digit.
    std::string rest;
    int dashes = 0;
    for (std::size_t i = at; i < code.size(); ++i) {
        if (code[i] == '-') {
            ++dashes;
            continue;
        }
        rest.push_back(code[i]);
    }
    if (dashes > 2 || code.find("--") != std::string::npos || code.back() == '-')
        return refuse("The dashes of that code are out of place.");
    if (rest.size() < 2) return refuse("That code is missing its letters.");
    const char check = rest.back();
    std::string letters = rest.substr(0, rest.size() - 1);
    // With both dashes typed, the check character must stand alone after the second.
    if (dashes == 2 && code[code.size() - 2] != '-') return refuse("A puzzle code ends in one check character after a dash.");
    for (char c : letters)
        if (!IsUpper(c)) return refuse("The middle of a puzzle code is letters only.");
    if (letters.size() < static_cast<std::size_t>(kMinLetters) || letters.size() > static_cast<std::size_t>(kMaxLetters))
        return refuse("A puzzle code holds 5 to 7 letters; this one has " + std::to_string(letters.size()) + ".");
    if (!std::strchr(kCheckAlphabet, check)) return refuse("The last character of that code cannot be right: check it.");
    if (check != CheckCharacter(version, letters))
        return refuse("That code has a mistake in it: check each character.");
    out.ok = true;
    for (char c : letters) out.letters.push_back(static_cast<char>(c - 'A' + 'a'));
    return out;
}

std::string PuzzleCode::FromLink(const std::string& link) {
    if (link.size() > kLongestText + 512) return "";
    auto lowerStarts = [&link](const std::string& start) {
        if (link.size() < start.size()) return false;
        for (std::size_t i = 0; i < start.size(); ++i) {
            char c = link[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != start[i]) return false;
        }
        return true;
    };
    std::string code;
    if (lowerStarts("lumora://"))
        code = link.substr(9);
    else if (lowerStarts("lumora:"))
        code = link.substr(7);
    else if (const std::size_t hash = link.find("#p="); hash != std::string::npos)
        code = link.substr(hash + 3);
    else
        return "";
    if (!code.empty() && code.back() == '/') code.pop_back();
    return code;
}

}  // namespace lumora
