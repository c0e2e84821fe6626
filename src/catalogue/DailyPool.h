#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "catalogue/LevelParameters.h"
#include "platform/DateTime.h"

namespace lumora {

// The shipped pool of daily puzzles ("Daily.xml", made by the level generator): puzzle i
// belongs to the i-th day from the pool's first date, and the pool starts over after its end.
class DailyPool {
public:
    static constexpr const char* kFile = "Daily.xml";

    // False with a message naming the file when it is missing, malformed, has no puzzles or
    // no readable first date; nothing is half loaded then.
    bool Load(const std::string& path);
    bool LoadFromText(const std::string& text, const std::string& fileName);
    const std::string& loadError() const { return loadError_; }

    bool loaded() const { return !puzzles_.empty(); }
    int Count() const { return static_cast<int>(puzzles_.size()); }
    const DateTime& first() const { return first_; }

    // The puzzle of a calendar date: days counted from the first date, wrapped into the pool
    // either way, so a date before the first one gets a puzzle too.
    int IndexFor(const DateTime& date) const;
    // The puzzle's lists, as the level reads them; a plain level (no bonus letter, no solved words).
    void Fill(int index, LevelParameters& parameters) const;
    // The puzzle's wheel size (0 for an index outside the pool).
    int LetterCount(int index) const;

private:
    struct Puzzle {
        std::vector<std::string> letters, words, extras;
    };
    bool Fail(const std::string& message);

    std::vector<Puzzle> puzzles_;
    DateTime first_;
    std::string loadError_;
};

}  // namespace lumora
