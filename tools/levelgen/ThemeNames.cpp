/*
 * Looks names up in a fixed table of seven packs with four worlds each, and builds a numbered name
 * for any position outside it.
 */
#include "ThemeNames.h"

#include <array>

namespace levelgen {

namespace {

struct Theme {
    const char* pack;
    std::array<const char*, 4> worlds;
};

const std::array<Theme, 7> kThemes{{
    {"Bakery", {"Flour Mill", "Bread Oven", "Pastry Case", "Cake Stand"}},
    {"Tea House", {"Green Leaf", "Jasmine Pot", "Chai Stall", "Mint Glass"}},
    {"Spice Market", {"Saffron Row", "Pepper Sacks", "Cinnamon Lane", "Chili Stall"}},
    {"Pasta Kitchen", {"Olive Grove", "Tomato Vine", "Basil Pot", "Pizza Oven"}},
    {"Noodle Bar", {"Ramen Shop", "Dumpling Cart", "Rice Paddy", "Wok Station"}},
    {"Taco Stand", {"Corn Field", "Salsa Bowl", "Cocoa Bean", "Lime Grove"}},
    {"Grand Buffet", {"Cheese Cellar", "Honey Farm", "Chocolate Box", "Dessert Cart"}},
}};

}  // namespace

// Shapes bigger than the themed table (only ever used in tests) get numbered names.
std::string ThemeNames::PackName(int pack) {
    // Indexes count from 0 but the numbered names count from 1, so pack 7, the first past the
    // table, becomes "Kitchen 8".
    if (pack >= 0 && pack < static_cast<int>(kThemes.size())) return kThemes[pack].pack;
    return "Kitchen " + std::to_string(pack + 1);
}

std::string ThemeNames::WorldTitle(int pack, int world) {
    if (pack >= 0 && pack < static_cast<int>(kThemes.size()) && world >= 0 && world < 4)
        return kThemes[pack].worlds[world];
    // PackName does its own range check, so a themed pack keeps its name here: pack 0, world 4
    // gives "Bakery 5", while pack 7, world 0 gives "Kitchen 8 1".
    return PackName(pack) + " " + std::to_string(world + 1);
}

}  // namespace levelgen
