#pragma once
#include <string>
#include <vector>

#include "Catalogue.h"

namespace levelgen {

// Writes the catalogue in the game's level-file format.
class CatalogueWriter {
public:
    static std::string ToXml(const Catalogue& catalogue);
    static bool WriteFile(const Catalogue& catalogue, const std::string& path, std::string& error);

    // The daily pool file: `first` (YYYY-MM-DD) is the date of the first puzzle.
    static std::string DailyToXml(const std::vector<GeneratedLevel>& pool, const std::string& first);
    static bool WriteDailyFile(const std::vector<GeneratedLevel>& pool, const std::string& first,
                               const std::string& path, std::string& error);
};

}  // namespace levelgen
