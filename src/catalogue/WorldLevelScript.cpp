#include "catalogue/WorldLevelScript.h"

#include <tuple>

#include "catalogue/LevelsParser.h"

namespace lumora {

// The selection is written before the lock test: a tap on a locked entry still points there.
void WorldLevelScript::WorldSelected() {
    LevelsParser::selectedPack() = packIndex;
    LevelsParser::selectedWorld() = worldIndex;
    LevelsParser* parser = LevelsParser::levelParser();
    if (!parser) return;
    if (std::tie(packIndex, worldIndex) > std::make_tuple(parser->lastUnlockedPack(), parser->lastUnlockedWorld())) {
        parser->LockedSelected(packIndex, worldIndex, -1);
        return;
    }
    parser->WorldSelected();
}

void WorldLevelScript::LevelSelected() {
    LevelsParser::selectedLevel() = levelIndex;
    LevelsParser* parser = LevelsParser::levelParser();
    if (!parser) return;
    if (std::tie(LevelsParser::selectedPack(), LevelsParser::selectedWorld(), levelIndex) >
        std::make_tuple(parser->lastUnlockedPack(), parser->lastUnlockedWorld(), parser->lastUnlockedLevel())) {
        parser->LockedSelected(LevelsParser::selectedPack(), LevelsParser::selectedWorld(), levelIndex);
        return;
    }
    parser->LevelSelected();
}

}  // namespace lumora
