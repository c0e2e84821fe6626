/*
 * Builds the opening splash: a plate, the title in letter tiles, a tagline, sparkles and a
 * progress bar, all under one canvas. Build lays out the objects and IntroClip animates them by
 * their paths below that canvas, so the names used in the two must agree. The bar is driven by the
 * clip's clock alone, not by any loading work.
 */
#include "scenes/SplashScreen.h"

#include <memory>

#include "meta/SplashScene.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

namespace {

constexpr const char* kWord = "LUMORA";
// Must equal the number of letters in kWord, as IntroClip adds one scale track per tile.
constexpr int kLetters = 6;

ClipPtr IntroClip() {
    using P = AnimationClip::Property;
    auto c = std::make_shared<AnimationClip>();
    c->name = "Splash";
    c->duration = SplashScene::kSplashSeconds;
    for (int i = 0; i < kLetters; ++i) {
        // Tiles pop in 0.12 s apart, each held at scale 0 until its turn, then overshooting to
        // 1.15 before settling. The last one, i = 5, starts at 0.8 s and settles at 1.1 s, just
        // when the tagline begins to fade in.
        const float t = 0.2f + i * 0.12f;
        c->Add("Title/Tile" + std::to_string(i), P::Scale, {{0, 0}, {t, 0}, {t + 0.18f, 1.15f}, {t + 0.3f, 1}});
    }
    c->Add("Tagline", P::Alpha, {{0, 0}, {1.1f, 0}, {1.6f, 1}});
    c->Add("Plate", P::Scale, {{0, 0.8f}, {0.6f, 1}});
    c->Add("Plate", P::Alpha, {{0, 0}, {0.6f, 1}});
    // The bar is full 0.1 s before the clip ends, and linear easing keeps its pace even.
    c->Add("Progress/Fill", P::FillAmount, {{0, 0}, {SplashScene::kSplashSeconds - 0.1f, 1}}, AnimationClip::Ease::Linear);
    return c;
}

}  // namespace

void SplashScreen::Build(Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();
    Widgets::KitchenBackdrop(canvas);

    // A big plate with the title tiles laid across it.
    SceneObject* plate = Widgets::Node(canvas, "Plate", {0, 200}, {820, 820});
    Widgets::ImageNode(plate, "Shadow", "circle", Theme::Shadow, {0, -24}, {820, 820})->raycastTarget = false;
    Widgets::ImageNode(plate, "Dish", "circle", Theme::Flour, {0, 0}, {820, 820})->raycastTarget = false;
    Widgets::ImageNode(plate, "Rim", "ring_thick", Theme::Crust, {0, 0}, {680, 680})->raycastTarget = false;
    Widgets::ImageNode(plate, "Hat", "icon_chef_hat", Theme::Apricot, {0, 190}, {180, 180})->raycastTarget = false;

    // The same margins as the menu's title: the tilted end tiles keep clear of the screen edge.
    Widgets::LetterTiles(canvas, "Title", kWord, {0, 170}, 138, 14);
    Text* tagline = Widgets::TextNode(canvas, "Tagline", "Word puzzles, fresh from the oven", Theme::kBodyFont,
                                      Theme::Cocoa, {0, -340}, {900, 80});
    tagline->bold = true;

    SceneObject* sparkles = Widgets::Node(canvas, "Sparkles", {0, 170}, {10, 10});
    auto* ps = sparkles->AddComponent<ParticleSystem>();
    // Centred on the title, the box scatters sparkles along the whole word. At 7 a second living
    // 2.2 s each, about 15 are alive at once.
    ps->emitBox = {900, 160};
    ps->emissionRate = 7;
    ps->lifetime = 2.2f;
    ps->startSpeed = 50;
    ps->direction = 90;
    ps->spreadDegrees = 50;
    ps->startSize = 16;
    ps->endSize = 2;
    ps->startColor = Theme::Butter;
    ps->endColor = Theme::Apricot.WithAlpha(0);
    ps->playOnAwake = true;

    // The progress bar fills over the splash's length.
    SceneObject* bar = Widgets::Node(canvas, "Progress", {0, -620}, {620, 40});
    Widgets::AddImage(bar, "pill", Theme::Crust.WithAlpha(0.6f))->raycastTarget = false;
    Image* fill = Widgets::ImageNode(bar, "Fill", "pill", Theme::Tomato, {0, 0}, {620, 40});
    fill->filled = true;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    Widgets::TextNode(canvas, "Hint", "Warming up the oven...", Theme::kSmallFont, Theme::Wood, {0, -700}, {800, 60});

    SceneObject* controller = canvas->AddChild("SplashScene");
    controller->AddComponent<SplashScene>();
    // The Animator sits on the canvas because the clip's paths, such as "Progress/Fill", start
    // from there.
    canvas->AddComponent<Animator>()->AddState("Splash", IntroClip());
}

}  // namespace lumora
