#pragma once
#include <string>
#include <vector>

namespace lumora {

// The text form the daily and friend puzzles keep their played records in: records separated
// by ';', fields by '|', word lists joined by ','. Reading only splits; each caller checks its
// own fields, since what a record holds differs.
class KeptRecords {
public:
    // "a|b;c" gives {{"a","b"},{"c"}}; an empty text gives no record.
    static std::vector<std::vector<std::string>> Split(const std::string& text);
    static std::string JoinWords(const std::vector<std::string>& words);
};

}  // namespace lumora
