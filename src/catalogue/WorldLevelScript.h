#pragma once
#include "platform/Behaviour.h"

namespace lumora {

// The button behaviour of a world tab (pack and world) or a level tile (level only: its pack
// and world are the current selection).
class WorldLevelScript : public Behaviour {
public:
    int packIndex = 0;
    int worldIndex = 0;
    int levelIndex = 0;

    void WorldSelected();
    void LevelSelected();
};

}  // namespace lumora
