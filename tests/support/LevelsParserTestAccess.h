#pragma once
#include "catalogue/LevelsParser.h"

namespace lumora {

// Puts the player's last unlocked level anywhere, out of range included, without the store:
// for tests of what reads it.
struct LevelsParserTestAccess {
    static void Reach(LevelsParser& parser, int pack, int world, int level) {
        parser.lastUnlockedPack_ = pack;
        parser.lastUnlockedWorld_ = world;
        parser.lastUnlockedLevel_ = level;
    }
};

}  // namespace lumora
