#pragma once
#include <string>

namespace lumora {

class SceneObject;

// The map as the catalogue sees it. The map code builds and scrolls the world and level lists
// and runs the transitions; while its scene lives it registers itself in the game session, and
// the catalogue's list and selection operations hand their work to it.
class LevelsMap {
public:
    // Builds the world list, then scrolls it to the selection.
    virtual void SetPackWorlds() = 0;
    // Scrolls an existing list to the selection.
    virtual void SetTabs(SceneObject* packsHolder) = 0;
    // Builds or refreshes the level list of one world, then scrolls it.
    virtual void SetWorldLevels(int packIndex, int worldIndex) = 0;
    // An open world or level was tapped: the transition to its list or into the level.
    virtual void WorldSelected() = 0;
    virtual void LevelSelected() = 0;
    // A locked one was tapped: the line saying what opens it.
    virtual void LockedSelected(const std::string& whatUnlocks) = 0;

protected:
    ~LevelsMap() = default;
};

}  // namespace lumora
