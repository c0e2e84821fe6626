#pragma once
#include "platform/SceneObject.h"

namespace lumora {

// The templates of the map lists: a pack block (container "Tabs" whose first child is the
// title row "TitleHolder" with "WorldCompletedHolder"), a world tab and a level tile (each with
// "AnimationHolder/..." texts and a second child carrying the WorldLevelScript button).
class MapTemplates {
public:
    static constexpr float kListWidth = 960;
    static constexpr float kRowWidth = 900;
    static void Pack(SceneObject& root);
    static void WorldTab(SceneObject& root);
    static void LevelTile(SceneObject& root);
};

}  // namespace lumora
