#include "catalogue/FriendPuzzleBuilder.h"

#include <algorithm>
#include <cstdint>

#include "catalogue/PuzzleCode.h"

namespace lumora {

namespace {

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A small fixed generator (splitmix64): the same word gives the same wheel on every platform.
struct WheelShuffler {
    std::uint64_t state;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

std::uint64_t SeedOf(const std::string& word) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

bool ShorterFirst(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

bool FriendPuzzleBuilder::Open(const std::string& contentDir, std::string& error) {
    WordScreen screen;
    if (!screen.Load(contentDir + "/" + WordScreen::kFolder, error)) return false;
    return Open(contentDir + "/" + WordList::kFile, std::move(screen), error);
}

bool FriendPuzzleBuilder::Open(const std::string& wordListPath, WordScreen screen, std::string& error) {
    if (!list_.Open(wordListPath, error)) return false;
    screen_ = std::move(screen);
    blockedKeys_.clear();
    for (const std::string& word : screen_.NeverAccepted())
        if (word.size() >= 4 && WordList::IsPlainWord(word)) blockedKeys_.insert(WordList::KeyOf(word));
    return true;
}

FriendPuzzleBuilder::Result FriendPuzzleBuilder::Refuse(std::string reason) const {
    Result r;
    r.reason = std::move(reason);
    return r;
}

FriendPuzzleBuilder::Result FriendPuzzleBuilder::FromLetters(const std::string& letters) const {
    if (!list_.IsOpen()) return Refuse("The game's word list is missing, so puzzles cannot be made.");
    if (!WordList::IsPlainWord(letters) || letters.size() < static_cast<std::size_t>(kMinLetters) ||
        letters.size() > static_cast<std::size_t>(kMaxLetters))
        return Refuse("A puzzle has 5 to 7 letters, A to Z.");

    const std::string key = WordList::KeyOf(letters);
    // A player tries whatever the letters spell, so no hidden word the screen never accepts.
    const std::size_t n = key.size();
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) < 4) continue;
        std::string sub;
        for (std::size_t i = 0; i < n; ++i)
            if (mask >> i & 1) sub.push_back(key[i]);
        if (blockedKeys_.count(sub)) return Refuse("These letters also spell a word the game keeps out of puzzles.");
    }

    std::vector<WordList::Word> candidates, others;
    for (WordList::Word& w : list_.SpelledFrom(letters)) {
        if (!screen_.Allows(w.text, WordScreen::Use::Extra))
            return Refuse("These letters spell a word the game keeps out of puzzles.");
        if (w.target() && screen_.Allows(w.text, WordScreen::Use::Target))
            candidates.push_back(std::move(w));
        else
            others.push_back(std::move(w));
    }
    // Words that use every letter first (a player expects one), then the most everyday, the
    // longer, and word order: the same choice on every machine.
    std::sort(candidates.begin(), candidates.end(), [n](const WordList::Word& a, const WordList::Word& b) {
        const bool fullA = a.text.size() == n, fullB = b.text.size() == n;
        if (fullA != fullB) return fullA;
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.text.size() != b.text.size()) return a.text.size() > b.text.size();
        return a.text < b.text;
    });
    if (candidates.empty() || candidates.front().text.size() != n)
        return Refuse("No everyday word uses all of these letters.");
    if (candidates.size() < static_cast<std::size_t>(kMinTargets))
        return Refuse("Only " + std::to_string(candidates.size()) + " everyday word" +
                      (candidates.size() == 1 ? "" : "s") + " hide in these letters; a puzzle needs " +
                      std::to_string(kMinTargets) + ".");

    Result r;
    r.ok = true;
    r.level.letters = letters;
    const std::size_t count = std::min(candidates.size(), static_cast<std::size_t>(kMaxTargets));
    for (std::size_t i = 0; i < candidates.size(); ++i)
        (i < count ? r.level.targets : r.level.extras).push_back(candidates[i].text);
    for (WordList::Word& w : others) r.level.extras.push_back(std::move(w.text));
    std::sort(r.level.targets.begin(), r.level.targets.end(), ShorterFirst);
    std::sort(r.level.extras.begin(), r.level.extras.end());
    r.code = PuzzleCode::Encode(letters);
    return r;
}

FriendPuzzleBuilder::Result FriendPuzzleBuilder::FromCode(const std::string& code) const {
    const PuzzleCode::Decoded decoded = PuzzleCode::Decode(code);
    if (!decoded.ok) return Refuse(decoded.reason);
    return FromLetters(decoded.letters);
}

std::string FriendPuzzleBuilder::ArrangeWheel(const std::string& word, const std::vector<std::string>& targets) {
    WheelShuffler rng{SeedOf(word)};
    std::string wheel = word;
    for (int attempt = 0; attempt < 20; ++attempt) {
        for (std::size_t i = wheel.size(); i > 1; --i) std::swap(wheel[i - 1], wheel[rng.Next() % i]);
        // Reading round the wheel either way should not simply spell a target.
        bool readsAWord = false;
        for (std::size_t r = 0; r < wheel.size() && !readsAWord; ++r) {
            const std::string turned = wheel.substr(r) + wheel.substr(0, r);
            const std::string back(turned.rbegin(), turned.rend());
            readsAWord = std::find(targets.begin(), targets.end(), turned) != targets.end() ||
                         std::find(targets.begin(), targets.end(), back) != targets.end();
        }
        if (!readsAWord) break;
    }
    return wheel;
}

FriendPuzzleBuilder::Result FriendPuzzleBuilder::FromWord(const std::string& typed) const {
    std::string word;
    for (char c : typed) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        word.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    if (word.empty()) return Refuse("Type a word of 5 to 7 letters.");
    if (word.size() > 64 || !WordList::IsPlainWord(word)) return Refuse("A puzzle word has the letters A to Z only.");
    if (word.size() < static_cast<std::size_t>(kMinLetters) || word.size() > static_cast<std::size_t>(kMaxLetters)) {
        Result r = Refuse("A puzzle word has 5 to 7 letters; that one has " + std::to_string(word.size()) + ".");
        return r;
    }
    if (!list_.IsOpen()) return Refuse("The game's word list is missing, so puzzles cannot be made.");

    Result r;
    const std::optional<WordList::Word> known = list_.Find(word);
    if (!screen_.Allows(word, WordScreen::Use::Target))
        r = Refuse("That word is kept out of puzzles.");
    else if (!known)
        r = Refuse(Upper(word) + " is not in the game's word list.");
    else if (!known->target())
        r = Refuse(Upper(word) + " is too rare a word to build a puzzle on.");
    else {
        Result built = FromLetters(word);
        if (built.ok) {
            const std::string wheel = ArrangeWheel(word, built.level.targets);
            built = FromLetters(wheel);
            if (built.ok) return built;
        }
        r = Refuse(built.reason);
    }
    r.suggestion = Suggest(word);
    return r;
}

std::string FriendPuzzleBuilder::Suggest(const std::string& word) const {
    // Tried in a fixed order: the word's anagrams, then one letter changed, left to right.
    const std::string key = WordList::KeyOf(word);
    std::vector<std::string> keys{key};
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (i > 0 && key[i] == key[i - 1]) continue;
        for (char c = 'a'; c <= 'z'; ++c) {
            if (c == key[i]) continue;
            std::string other = key;
            other[i] = c;
            keys.push_back(WordList::KeyOf(other));
        }
    }
    int builds = 0;
    for (const std::string& k : keys)
        for (const WordList::Word& w : list_.WithLetters(k)) {
            if (!w.target() || w.text == word || !screen_.Allows(w.text, WordScreen::Use::Target)) continue;
            if (++builds > 40) break;  // enough looking near the word
            if (FromLetters(w.text).ok) return Upper(w.text);
        }
    // Nothing near it: a word of the same length that is known to work.
    static const char* const kFallbacks[] = {"plate", "stone", "garden", "planet", "reports", "painter"};
    for (const char* fallback : kFallbacks)
        if (std::string(fallback).size() == word.size() && fallback != word && FromLetters(fallback).ok)
            return Upper(fallback);
    return "";
}

}  // namespace lumora
