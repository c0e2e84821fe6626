/*
 * Builds the badge from two siblings and a child: the halo is added first and so drawn beneath the
 * disc, and the hat hangs under the disc, so moving or scaling the returned object carries the hat
 * along but not the halo.
 */
#include "scenes/ChefBadge.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

SceneObject* ChefBadge::Build(SceneObject* parent, Vec2 center) {
    Widgets::ImageNode(parent, "Halo", "ring", Theme::Butter.WithAlpha(0.5f), center, {kSide, kSide})->raycastTarget =
        false;
    Image* mark = Widgets::ImageNode(parent, "Mark", "button_round", Theme::Tomato, center, {340, 340});
    mark->raycastTarget = false;
    Widgets::ImageNode(mark->gameObject, "Icon", "icon_chef_hat", Theme::Flour, {0, 10}, {210, 210})->raycastTarget =
        false;
    return mark->gameObject;
}

}  // namespace lumora
