#include "scenes/MapTemplates.h"

#include "meta/LevelSelectManager.h"
#include "catalogue/WorldLevelScript.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

namespace {
using W = Widgets;

// A slim bar whose "Fill" grows with the solved share.
SceneObject* ShareBar(SceneObject* parent, const char* name, Vec2 pos, Vec2 size, Color back) {
    SceneObject* bar = W::Node(parent, name, pos, size);
    W::AddImage(bar, Theme::Rounded(size.y / 2), back)->raycastTarget = false;
    Image* fill = W::AddImage(W::Fill(bar, "Fill"), Theme::Rounded(size.y / 2), Theme::Basil);
    fill->raycastTarget = false;
    fill->filled = true;
    fill->fillAmount = 0;
    return bar;
}

void Click() {
    if (LevelSelectManager::levelSelectManager()) LevelSelectManager::levelSelectManager()->PlayButtonClickSound();
}

// The tap area over a tab or tile: invisible, on top, carrying the script.
WorldLevelScript* TapArea(SceneObject& root, bool world) {
    SceneObject* tap = W::Fill(&root, "Button");
    W::AddImage(tap, nullptr, Theme::Clear);
    auto* script = tap->AddComponent<WorldLevelScript>();
    // The script is on the same object as the button, so the captured pointer lives as long as the
    // callback can be called.
    W::AddButton(tap, [script, world] {
        Click();
        if (world) script->WorldSelected();
        else script->LevelSelected();
    });
    return script;
}
}  // namespace

void MapTemplates::Pack(SceneObject& root) {
    root.sizeDelta = {kListWidth, 400};
    W::AddImage(&root, Theme::Rounded(44), Theme::Peach);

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

    Text* title = W::TextNode(tabs, "TitleHolder", "", 62, Theme::Cocoa, {0, 0}, {kRowWidth, 110}, Text::Align::Left);
    SceneObject* done = W::Node(title->gameObject, "WorldCompletedHolder", {320, 0}, {260, 80});
    W::AddImage(done, Theme::Rounded(38), Theme::Basil);
    W::Icon(done, "Trophy", "trophy", {-88, 0}, 54, Theme::White);
    W::TextNode(done, "Text", "Completed", 32, Theme::White, {28, 0}, {180, 60});
    done->SetActive(false);
    SceneObject* share = ShareBar(title->gameObject, "Progress", {300, -8}, {220, 20}, Theme::Flour);
    W::TextNode(share, "Count", "", 34, Theme::Wood, {0, 34}, {220, 46});
    share->SetActive(false);
}

void MapTemplates::WorldTab(SceneObject& root) {
    root.sizeDelta = {kRowWidth, 190};
    root.AddComponent<CanvasGroup>();

    SceneObject* holder = W::Fill(&root, "AnimationHolder");
    W::AddImage(holder, Theme::Rounded(40, true), Theme::Flour);
    W::IconDisc(holder, "Disc", {-370, 0}, 120, Theme::Apricot, "chef_hat", 74);

    W::TextNode(holder, "WorldName", "", 50, Theme::Cocoa, {-20, 34}, {560, 70}, Text::Align::Left);
    W::TextNode(holder, "LetterNumberText", "", 34, Theme::Wood, {-20, -30}, {560, 50}, Text::Align::Left);
    W::TextNode(holder, "SolvedText", "", 34, Theme::Wood, {150, -30}, {220, 50}, Text::Align::Right);
    ShareBar(holder, "Progress", {-20, -70}, {560, 14}, Theme::Peach);
    W::Icon(holder, "StarIcon", "star", {300, 0}, 66, Theme::Butter);
    W::TextNode(holder, "StarNumber", "", 44, Theme::Cocoa, {390, 0}, {110, 70}, Text::Align::Left);

    SceneObject* badge = W::IconDisc(holder, "BadgeImage", {-370, 0}, 120, Theme::Basil, "check", 74);
    badge->SetActive(false);
    // Locked: a padlock over the disc, so the dimmed tab reads as closed, not as faded.
    W::IconDisc(holder, "LockImage", {-370, 0}, 120, Theme::LockDisc, "lock", 70)->SetActive(false);

    TapArea(root, true);
}

void MapTemplates::LevelTile(SceneObject& root) {
    root.sizeDelta = {kRowWidth, 150};
    root.AddComponent<CanvasGroup>();

    SceneObject* holder = W::Fill(&root, "AnimationHolder");
    W::AddImage(holder, Theme::Rounded(36, true), Theme::Flour);
    W::IconDisc(holder, "Dot", {-385, 0}, 84, Theme::Apricot, "play", 44, {4, 0});
    W::TextNode(holder, "LevelNumberName", "", 48, Theme::Cocoa, {-70, 0}, {480, 70}, Text::Align::Left);
    W::TextNode(holder, "LevelSolvedText", "", 36, Theme::Wood, {260, 0}, {300, 60}, Text::Align::Right);
    W::IconDisc(holder, "SolvedMark", {-385, 0}, 84, Theme::Basil, "check", 50)->SetActive(false);
    // The level Continue would open: the tile glows butter-yellow inside its edge.
    SceneObject* current = W::Node(holder, "CurrentMark", {0, 0}, {kRowWidth - 18, 132});
    W::AddImage(current, Theme::Rounded(30), Theme::Butter.WithAlpha(0.6f))->raycastTarget = false;
    current->SetSiblingIndex(0);
    current->SetActive(false);
    W::IconDisc(holder, "LockImage", {-385, 0}, 84, Theme::LockDisc, "lock", 50)->SetActive(false);

    TapArea(root, false);
}

}  // namespace lumora
