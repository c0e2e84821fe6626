#pragma once
#include <string>

#include "catalogue/GameSession.h"
#include "catalogue/LevelsMap.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

namespace lumora {

class LevelsParser;
class ScrollRect;

// The map's world and level lists: built from the catalogue with the map's templates, marked
// with the player's progress, sized and snapped to the selection. Lives on the map scene, so its
// scroll routines end with it; while it lives it is the catalogue's LevelsMap.
class MapLists : public Behaviour, public LevelsMap {
public:
    // A pack block (its first child is the container of tabs or tiles, starting with the title
    // row "TitleHolder"), a world tab and a level tile.
    Template packTemplate;
    Template worldTabTemplate;
    Template levelTileTemplate;

    void Awake() override;
    ~MapLists() override;

    void SetPackWorlds() override;
    void SetTabs(SceneObject* packsHolder) override;
    void SetWorldLevels(int packIndex, int worldIndex) override;
    void WorldSelected() override;
    void LevelSelected() override;
    void LockedSelected(const std::string& whatUnlocks) override;

    // The scroll routine: sizes the pack blocks, refits the holder, snaps to the selection.
    Routine SetTabsAppropriately(SceneObject* packsHolder);
    // Moves the content so that `target` sits at the view's origin.
    static void SnapTo(SceneObject* target, SceneObject* contentPanel, ScrollRect* scrollRect);
    // The "maxletters" the world list read last (kept for the run: the level reads it through
    // LevelsParser::maxLetterCount()).
    static int32_t& maxLetterCount() { return GameSession::Current().mapMaxLetterCount; }
};

}  // namespace lumora
