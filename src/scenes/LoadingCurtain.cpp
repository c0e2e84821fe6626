#include "scenes/LoadingCurtain.h"

#include "services/AnimEvents.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenCoverScale.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

SceneObject* LoadingCurtain::BuildHalves(SceneObject& holder) {
    SceneObject* anim = Widgets::Fill(&holder, "AnimationHolder");
    anim->AddComponent<AnimEvents>();
    Dress(*anim);
    return anim;
}

void LoadingCurtain::Dress(SceneObject& anim) {
    const Vec2 half{Theme::kCanvasWidth + 40, Theme::kCanvasHeight / 2 + 40};
    // Wall to wall on a wide screen; on a tall one the whole curtain is drawn larger.
    anim.AddComponent<ScreenCoverScale>();
    for (const char* name : {"Top", "Bottom"}) {
        const bool top = name[0] == 'T';
        SceneObject* part = Widgets::Node(&anim, name, {0, top ? Clips::kCurtainClosedY : -Clips::kCurtainClosedY}, half);
        part->anchorMin.x = 0;
        part->anchorMax.x = 1;
        part->sizeDelta.x = 40;
        // Both halves darken towards the seam.
        Widgets::AddImage(part, top ? "curtain" : "curtain_low", top ? Theme::Tomato : Theme::TomatoDark);
        // A trim along the edge where the halves meet.
        SceneObject* trim = Widgets::ImageNode(part, "Trim", "curtain_edge", Theme::Butter,
                                               {0, (top ? -1.f : 1.f) * (half.y / 2 - 14)}, {0, 28})
                                ->gameObject;
        trim->anchorMin.x = 0;
        trim->anchorMax.x = 1;
    }
    SceneObject* badge = Widgets::Node(&anim, "Badge", {0, 0}, {320, 320});
    Widgets::AddImage(badge, "button_round", Theme::Flour);
    Widgets::ImageNode(badge, "Icon", "icon_chef_hat", Theme::Tomato, {0, 34}, {160, 160});
    Widgets::TextNode(badge, "Name", "Lumora", 46, Theme::TomatoDark, {0, -82}, {220, 56});
}

SceneObject* LoadingCurtain::Build(SceneObject& parent, const std::string& name) {
    SceneObject* holder = Widgets::Fill(&parent, name);
    SceneObject* anim = BuildHalves(*holder);
    Clips::AddCurtainStates(*anim->AddComponent<Animator>());
    return holder;
}

SceneObject* LoadingCurtain::BuildLoadingMenu(SceneObject& canvas) {
    SceneObject* menu = Widgets::Fill(&canvas, "LoadingMenu");
    SceneObject* anim = BuildHalves(*menu);
    Animator* animator = anim->AddComponent<Animator>();
    animator->AddState("Away", Clips::Away());
    animator->AddState(Clips::kArriving, Clips::LoadingArrive(Clips::kArriving));
    // Resting in "Away" keeps the halves from closing merely because the menu is activated; the
    // arriving state has to be played.
    animator->defaultState = "Away";
    menu->SetActive(false);
    return menu;
}

}  // namespace lumora
