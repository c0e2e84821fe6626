#pragma once
#include "platform/Math2D.h"

namespace lumora {

class SceneObject;

// The chef's-hat badge: the mark of the intro card and the game's desktop icon. A halo ring
// ("Halo") around a tomato disc ("Mark") that holds the hat ("Mark/Icon").
class ChefBadge {
public:
    // The side of the square the whole badge fills, halo included, in canvas units.
    static constexpr float kSide = 420;
    // Adds the badge's parts to `parent`, centred at `center`; returns the disc ("Mark").
    static SceneObject* Build(SceneObject* parent, Vec2 center);
};

}  // namespace lumora
