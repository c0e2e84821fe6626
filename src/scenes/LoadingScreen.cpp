/*
 * Assembles the loading screen: the shared curtain, a breathing label over it and the LoadingScene
 * component on a node of its own.
 */
#include "scenes/LoadingScreen.h"

#include "services/LoadingScene.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/LoadingCurtain.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

void LoadingScreen::Build(Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();
    LoadingCurtain::Build(*canvas);
    // A later sibling of the curtain, so it draws on top. Its upper edge at -220 clears the badge,
    // which ends at -160.
    SceneObject* label = Widgets::TextNode(canvas, "TextLoading", "Loading...", Theme::kBodyFont, Theme::Flour,
                                           {0, -260}, {700, 80})
                             ->gameObject;
    label->AddComponent<Animator>()->AddState("Breathe", Clips::Breathe(0.06f, 1.2f));
    canvas->AddChild("LoadingScene")->AddComponent<LoadingScene>();
}

}  // namespace lumora
