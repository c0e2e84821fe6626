#pragma once
#include <string>

namespace lumora {

class SceneObject;

// The loading curtain: two halves that meet over the screen with the game's badge between
// them. The object's first child, "AnimationHolder", carries the animator and AnimEvents.
class LoadingCurtain {
public:
    // A curtain holder with "Covering", "LoadingArrive" and "LoadingDepart" (the map's and the
    // board's `loadingHolder`), as the parent's last child, shown.
    static SceneObject* Build(SceneObject& parent, const std::string& name = "LoadingHolder");
    // "LoadingMenu" of the menu scene: hidden, its holder resting in "Away" until "Arriving".
    static SceneObject* BuildLoadingMenu(SceneObject& canvas);
    // The curtain's look ("Top" and "Bottom" halves and the badge) on the object the curtain
    // clips animate, so that every scene's curtain is the same and a scene change behind a
    // closed curtain shows no jump.
    static void Dress(SceneObject& anim);

private:
    static SceneObject* BuildHalves(SceneObject& holder);
};

}  // namespace lumora
