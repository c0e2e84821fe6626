#include "scenes/MapTemplates.h"

#include "meta/LevelSelectManager.h"
#include "catalogue/WorldLevelScript.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/MapWidgets.h"

namespace lumora {

namespace {
using W = MapWidgets;

void Click() {
    if (LevelSelectManager::levelSelectManager) LevelSelectManager::levelSelectManager->PlayButtonClickSound();
}

// The tap area over a tab or tile: invisible, on top, carrying the script.
WorldLevelScript* TapArea(SceneObject& root, bool world) {
    SceneObject* tap = W::Stretch(&root, "Button");
    W::Paint(tap, nullptr, Color{1, 1, 1, 0});
    auto* script = tap->AddComponent<WorldLevelScript>();
    W::MakeButton(tap, [script, world] {
        Click();
        if (world) script->WorldSelected();
        else script->LevelSelected();
    });
    return script;
}
}  // namespace

void MapTemplates::Pack(SceneObject& root) {
    root.sizeDelta = {kListWidth, 400};
    W::Paint(&root, W::Rounded(44), W::kPackCard);

    SceneObject* tabs = root.AddChild("Tabs");
    tabs->anchorMin = tabs->anchorMax = {0.5f, 1};
    tabs->pivot = {0.5f, 1};
    tabs->sizeDelta = {kListWidth, 400};
    auto* column = tabs->AddComponent<VerticalLayoutGroup>();
    column->paddingTop = 24;
    column->paddingBottom = 36;
    column->spacing = 22;
    column->childAlignment = LayoutGroup::Alignment::UpperCenter;
    tabs->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    Text* title = W::Label(tabs, "TitleHolder", {0, 0}, {kRowWidth, 110}, "", 62, W::kCocoa, Text::Align::Left);
    SceneObject* done = W::Box(title->gameObject, "WorldCompletedHolder", {320, 0}, {260, 80});
    W::Paint(done, W::Rounded(38), W::kMint);
    W::Icon(done, "Trophy", "trophy", {-88, 0}, 54, W::kWhite);
    W::Label(done, "Text", {28, 0}, {180, 60}, "Completed", 32, W::kWhite);
    done->SetActive(false);
}

void MapTemplates::WorldTab(SceneObject& root) {
    root.sizeDelta = {kRowWidth, 190};
    root.AddComponent<CanvasGroup>();

    SceneObject* holder = W::Stretch(&root, "AnimationHolder");
    W::Paint(holder, W::Rounded(40, true), W::kCard);
    SceneObject* disc = W::Box(holder, "Disc", {-370, 0}, {120, 120});
    W::Paint(disc, W::Circle(), W::kApricot);
    W::Icon(disc, "Icon", "chef_hat", {0, 0}, 74, W::kWhite);

    W::Label(holder, "WorldName", {-20, 34}, {560, 70}, "", 50, W::kCocoa, Text::Align::Left);
    W::Label(holder, "LetterNumberText", {-20, -38}, {560, 50}, "", 34, W::kMuted, Text::Align::Left);
    W::Icon(holder, "StarIcon", "star", {300, 0}, 66, W::kGold);
    W::Label(holder, "StarNumber", {390, 0}, {110, 70}, "", 44, W::kCocoa, Text::Align::Left);

    SceneObject* badge = W::Box(holder, "BadgeImage", {-370, 0}, {120, 120});
    W::Paint(badge, W::Circle(), W::kMint);
    W::Icon(badge, "Icon", "check", {0, 0}, 74, W::kWhite);
    badge->SetActive(false);

    TapArea(root, true);
}

void MapTemplates::LevelTile(SceneObject& root) {
    root.sizeDelta = {kRowWidth, 150};
    root.AddComponent<CanvasGroup>();

    SceneObject* holder = W::Stretch(&root, "AnimationHolder");
    W::Paint(holder, W::Rounded(36, true), W::kCard);
    SceneObject* dot = W::Box(holder, "Dot", {-385, 0}, {84, 84});
    W::Paint(dot, W::Circle(), W::kApricot);
    W::Icon(dot, "Icon", "play", {4, 0}, 44, W::kWhite);
    W::Label(holder, "LevelNumberName", {-70, 0}, {480, 70}, "", 48, W::kCocoa, Text::Align::Left);
    W::Label(holder, "LevelSolvedText", {260, 0}, {300, 60}, "", 36, W::kMuted, Text::Align::Right);

    TapArea(root, false);
}

}  // namespace lumora
