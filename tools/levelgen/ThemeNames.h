#pragma once
#include <string>

namespace levelgen {

// Display names of packs and worlds: foods and kitchens of the world.
class ThemeNames {
public:
    static std::string PackName(int pack);
    static std::string WorldTitle(int pack, int world);
};

}  // namespace levelgen
