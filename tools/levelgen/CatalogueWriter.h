#pragma once
#include <string>

#include "Catalogue.h"

namespace levelgen {

// Writes the catalogue in the game's level-file format.
class CatalogueWriter {
public:
    static std::string ToXml(const Catalogue& catalogue);
    static bool WriteFile(const Catalogue& catalogue, const std::string& path, std::string& error);
};

}  // namespace levelgen
