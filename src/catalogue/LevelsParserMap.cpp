#include "catalogue/GameSession.h"
#include "catalogue/LevelsMap.h"
#include "catalogue/LevelsParser.h"

// The map operations of the catalogue: the map itself builds the lists; the catalogue says what
// a locked entry waits for.
namespace lumora {

namespace {

LevelsMap* Map() { return GameSession::Current().levelsMap; }

}  // namespace

void LevelsParser::SetPackWorlds() {
    if (LevelsMap* map = Map()) map->SetPackWorlds();
}

void LevelsParser::SetTabs(SceneObject* packsHolder) {
    if (LevelsMap* map = Map()) map->SetTabs(packsHolder);
}

void LevelsParser::SetWorldLevels(int packIndex, int worldIndex) {
    if (LevelsMap* map = Map()) map->SetWorldLevels(packIndex, worldIndex);
}

// Takes zero-based indices and answers in one-based numbers: level 4 gives "Solve Level 4 to open
// Level 5."
std::string LevelsParser::WhatUnlocks(int pack, int world, int level) const {
    // Everything opens in order: the entry just before this one is what stands in the way.
    if (level > 0) return "Solve Level " + std::to_string(level) + " to open Level " + std::to_string(level + 1) + ".";
    // The first world of a pack steps back to the last world of the pack before: (2, 0) becomes
    // pack 1, world WorldCount(1) - 1. The very first world has nothing before it and gives an
    // empty text.
    int p = pack, w = world - 1;
    if (w < 0 && --p >= 0) w = WorldCount(p) - 1;
    if (p < 0) return "";
    return "Solve every level of " + WorldAttribute(p, w, "title") + " to open " +
           WorldAttribute(pack, world, "title") + ".";
}

void LevelsParser::LockedSelected(int pack, int world, int level) {
    if (LevelsMap* map = Map()) map->LockedSelected(WhatUnlocks(pack, world, level));
}

void LevelsParser::WorldSelected() {
    if (LevelsMap* map = Map()) map->WorldSelected();
}

void LevelsParser::LevelSelected() {
    if (LevelsMap* map = Map()) map->LevelSelected();
}

}  // namespace lumora
