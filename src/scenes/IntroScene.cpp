/*
 * Builds the opening logo card and the clip that animates it. Build puts the card with its badge
 * and texts on a canvas, then adds IntroLoading and an Animator to that same canvas. The clip's
 * paths, such as "Card/Mark", start from the object that holds the Animator, so a node renamed in
 * one place must be renamed in the other.
 */
#include "scenes/IntroScene.h"

#include <memory>

#include "services/IntroLoading.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ChefBadge.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

namespace {

ClipPtr CardClip() {
    using P = AnimationClip::Property;
    auto c = std::make_shared<AnimationClip>();
    c->name = "Card";
    // The extra tenth of a second puts the event at 1.5 inside a clip of 1.6 seconds, rather than
    // on its very last instant.
    c->duration = IntroScene::kCardSeconds + 0.1f;
    c->Add("Card", P::Alpha, {{0, 0}, {0.45f, 1}, {1.2f, 1}, {IntroScene::kCardSeconds, 0}});
    c->Add("Card", P::Scale, {{0, 0.92f}, {0.5f, 1}, {IntroScene::kCardSeconds, 1.03f}});
    c->Add("Card/Mark", P::Rotation, {{0, -12}, {0.6f, 0}});
    c->On(IntroScene::kCardSeconds, "LoadSpashScreen");
    return c;
}

}  // namespace

void IntroScene::Build(Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();
    Widgets::AddImage(canvas, "intro_backdrop", Theme::WoodDark)->raycastTarget = false;

    SceneObject* card = Widgets::Node(canvas, "Card", {0, 40}, {760, 760});
    ChefBadge::Build(card, {0, 120});
    Widgets::TextNode(card, "Name", "Lumora", Theme::kTitleFont, Theme::Cream, {0, -170}, {740, 190});
    Widgets::ImageNode(card, "Rule", "pill", Theme::Butter.WithAlpha(0.6f), {0, -262}, {260, 8})->raycastTarget = false;
    Widgets::TextNode(card, "Studio", "a little word kitchen", Theme::kSmallFont, Theme::Butter, {0, -315}, {700, 60});

    canvas->AddComponent<IntroLoading>();
    Animator* animator = canvas->AddComponent<Animator>();
    animator->AddState("Card", CardClip());
}

}  // namespace lumora
