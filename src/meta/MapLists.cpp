#include "meta/MapLists.h"

#include <cstdlib>
#include <tuple>

#include "catalogue/GameSession.h"
#include "catalogue/LevelProgress.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "catalogue/WorldLevelScript.h"
#include "meta/LevelSelectManager.h"
#include "platform/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "services/Toast.h"

namespace lumora {

namespace {

constexpr const char* kWorldHolder = "WorldPacksHolder";
constexpr const char* kLevelHolder = "LevelPacksHolder";
constexpr float kLockedAlpha = 0.3f;
constexpr const char* kLock = "AnimationHolder/LockImage";
// The open entry's round mark, which the padlock takes the place of.
constexpr const char* kWorldMark = "AnimationHolder/Disc";
constexpr const char* kLevelMark = "AnimationHolder/Dot";

void SetText(SceneObject* root, const std::string& path, const std::string& text) {
    SceneObject* o = root ? root->Find(path) : nullptr;
    if (!o) return;
    if (auto* t = o->GetComponent<Text>()) t->text = text;
}

void SetOpacity(SceneObject* o, float alpha) {
    auto* group = o->GetComponent<CanvasGroup>();
    if (!group) group = o->AddComponent<CanvasGroup>();
    group->alpha = alpha;
}

void SetActiveAt(SceneObject* root, const std::string& path, bool on) {
    if (SceneObject* o = root ? root->Find(path) : nullptr) o->SetActive(on);
}

WorldLevelScript* ScriptOf(SceneObject* item) {
    SceneObject* holder = item->GetChild(1);
    return holder ? holder->GetComponent<WorldLevelScript>() : nullptr;
}

// A progress bar's fill and its "solved/total" line, where the template has them.
void ShowShare(SceneObject* root, const std::string& bar, const std::string& count, int solved, int total) {
    if (SceneObject* fill = root ? root->Find(bar + "/Fill") : nullptr)
        if (auto* image = fill->GetComponent<Image>())
            image->fillAmount = total > 0 ? static_cast<float>(solved) / static_cast<float>(total) : 0.f;
    SetText(root, count, std::to_string(solved) + "/" + std::to_string(total));
}

bool FinalLevelSolved() { return SettingsStore::Get().GetInt(SettingsKeys::LastLevelSolved) == 1; }

// Sets a rectangle's size whatever its anchors: only the part beyond the anchors changes.
void SetSize(SceneObject* o, Vec2 size) { o->sizeDelta = o->sizeDelta + (size - o->RectSize()); }

}  // namespace

void MapLists::SetPackWorlds() {
    SceneObject* holder = SceneManager::FindByName(kWorldHolder);
    LevelsParser* parser = LevelsParser::levelParser();
    if (!holder || !parser || !packTemplate || !worldTabTemplate) return;
    const bool finalSolved = FinalLevelSolved();
    const bool lastIsFinalWorld = parser->lastUnlockedPack() == LevelsParser::kFinalPack && parser->lastUnlockedWorld() == LevelsParser::kFinalWorld;
    const LevelProgress progress(*parser, finalSolved);

    for (int p = 0; p < parser->PackCount(); ++p) {
        SceneObject* block = Instantiate(packTemplate, holder, "Pack" + std::to_string(p + 1));
        block->localScale = {1, 1};
        SceneObject* container = block->GetChild(0);
        if (!container) continue;

        for (int w = 0; w < parser->WorldCount(p); ++w) {
            SceneObject* tab = Instantiate(worldTabTemplate, container, "World" + std::to_string(w + 1));
            tab->localScale = {1, 1};

            const auto here = std::tie(p, w);
            const auto last = std::make_tuple(parser->lastUnlockedPack(), parser->lastUnlockedWorld());
            SetActiveAt(tab, kLock, here > last);
            SetActiveAt(tab, kWorldMark, !(here > last));
            if (here > last) {
                SetOpacity(tab, kLockedAlpha);
            } else if (here < last) {
                SetActiveAt(tab, "AnimationHolder/BadgeImage", true);
            } else if (p == LevelsParser::kFinalPack && w == LevelsParser::kFinalWorld && finalSolved) {
                SetActiveAt(tab, "AnimationHolder/BadgeImage", true);
            }

            if (WorldLevelScript* script = ScriptOf(tab)) {
                script->packIndex = p;
                script->worldIndex = w;
            }

            SetText(tab, "AnimationHolder/WorldName", parser->WorldAttribute(p, w, "title"));
            maxLetterCount() = static_cast<int32_t>(std::strtol(parser->WorldAttribute(p, w, "maxletters").c_str(), nullptr, 10));
            SetText(tab, "AnimationHolder/LetterNumberText", std::to_string(maxLetterCount()) + " letters max");

            int stars = 0;
            for (int l = 0; l < parser->LevelCount(p, w); ++l) stars += static_cast<int>(parser->LevelList(p, w, l, "words").size());
            SetText(tab, "AnimationHolder/StarNumber", std::to_string(stars));
            ShowShare(tab, "AnimationHolder/Progress", "AnimationHolder/SolvedText", progress.SolvedInWorld(p, w),
                      parser->LevelCount(p, w));
        }

        SetText(block, "Tabs/TitleHolder", parser->PackAttribute(p, "name"));
        if (SceneObject* title = container->GetChild(0)) {
            const bool completed = p < parser->lastUnlockedPack() || (lastIsFinalWorld && finalSolved);
            if (SceneObject* done = title->Find("WorldCompletedHolder")) done->SetActive(completed);
            // A pack under way says how far into it the player is; a finished one wears its badge.
            if (SceneObject* share = title->Find("Progress")) {
                share->SetActive(!completed);
                ShowShare(title, "Progress", "Progress/Count", progress.SolvedInPack(p), progress.LevelsInPack(p));
            }
        }
    }
    StartRoutine(SetTabsAppropriately(holder));
}

void MapLists::SetTabs(SceneObject* packsHolder) {
    if (packsHolder) StartRoutine(SetTabsAppropriately(packsHolder));
}

void MapLists::SetWorldLevels(int packIndex, int worldIndex) {
    SceneObject* holder = SceneManager::FindByName(kLevelHolder);
    const LevelsParser* parser = LevelsParser::levelParser();
    if (!holder || !parser || !packTemplate || !levelTileTemplate) return;
    const int levels = parser->LevelCount(packIndex, worldIndex);

    SceneObject* block = holder->GetChild(0);
    if (!block) {
        block = Instantiate(packTemplate, holder, "LevelPack");
        block->localScale = {1, 1};
    }
    SceneObject* container = block->GetChild(0);
    if (!container) return;

    auto addTile = [&](int index) {
        SceneObject* tile = Instantiate(levelTileTemplate, container, "Level" + std::to_string(index + 1));
        tile->localScale = {1, 1};
        if (WorldLevelScript* script = ScriptOf(tile)) script->levelIndex = index;
        return tile;
    };

    const bool inLastWorld = LevelsParser::selectedPack() == parser->lastUnlockedPack() && LevelsParser::selectedWorld() == parser->lastUnlockedWorld();
    const bool allSolved = parser->lastUnlockedPack() == LevelsParser::kFinalPack && parser->lastUnlockedWorld() == LevelsParser::kFinalWorld &&
                           parser->lastUnlockedLevel() == LevelsParser::kFinalLevel && FinalLevelSolved();
    const LevelProgress progress(*parser);
    auto mark = [&](SceneObject* tile, int l) {
        float alpha = 1;
        bool solved = true;
        if (inLastWorld) {
            solved = l < parser->lastUnlockedLevel();
            if (l > parser->lastUnlockedLevel()) alpha = kLockedAlpha;
        }
        if (allSolved) {
            alpha = 1;
            solved = true;
        }
        SetOpacity(tile, alpha);
        SetActiveAt(tile, kLock, alpha == kLockedAlpha);
        SetActiveAt(tile, kLevelMark, alpha != kLockedAlpha);
        SetText(tile, "AnimationHolder/LevelSolvedText", solved ? "Solved" : "Not solved");
        SetActiveAt(tile, "AnimationHolder/SolvedMark", solved && alpha != kLockedAlpha);
        SetActiveAt(tile, "AnimationHolder/CurrentMark", progress.IsCurrent(packIndex, worldIndex, l));
        SetText(tile, "AnimationHolder/LevelNumberName", "Level " + std::to_string(l + 1));
    };

    if (container->childCount() <= 1) {
        for (int l = 0; l < levels; ++l) mark(addTile(l), l);
    } else {
        const int n = container->childCount();
        for (int k = levels + 1; k < n; ++k) container->GetChild(k)->SetActive(false);
        while (container->childCount() < levels + 1) addTile(container->childCount() - 1);
        for (int l = 0; l < levels; ++l) {
            SceneObject* tile = container->GetChild(l + 1);
            mark(tile, l);
            tile->SetActive(true);
        }
    }

    SetText(block, "Tabs/TitleHolder", parser->WorldAttribute(packIndex, worldIndex, "title"));
    if (SceneObject* title = container->GetChild(0))
        if (SceneObject* share = title->Find("Progress")) {
            share->SetActive(true);
            ShowShare(title, "Progress", "Progress/Count", progress.SolvedInWorld(packIndex, worldIndex), levels);
        }
    StartRoutine(SetTabsAppropriately(holder));
}

Routine MapLists::SetTabsAppropriately(SceneObject* packsHolder) {
    // The holder and this routine both belong to the map scene and end with it.
    const std::string name = packsHolder->name;

    co_await EndOfFrame();
    for (int i = 0; i < packsHolder->childCount(); ++i) {
        SceneObject* block = packsHolder->GetChild(i);
        SceneObject* container = block->GetChild(0);
        if (container) SetSize(block, {block->RectSize().x, container->RectSize().y});
    }
    if (auto* fitter = packsHolder->GetComponent<ContentSizeFitter>()) {
        fitter->enabled = false;
        fitter->enabled = true;
    }
    UISystem::LayoutPass();
    co_await EndOfFrame();

    ScrollRect* scroll = packsHolder->parent() ? packsHolder->parent()->GetComponent<ScrollRect>() : nullptr;
    const LevelsParser* parser = LevelsParser::levelParser();
    if (!parser) co_return;
    if (name == kLevelHolder) {
        SceneObject* block = packsHolder->GetChild(0);
        SceneObject* container = block ? block->GetChild(0) : nullptr;
        SceneObject* target = container ? container->GetChild(LevelsParser::selectedLevel() + 1) : nullptr;
        if (LevelsParser::selectedPack() == parser->lastUnlockedPack() && LevelsParser::selectedWorld() == parser->lastUnlockedWorld() && target) {
            // As the world list does: the row above the selected level's sits at the origin (the
            // title for the first level), so the level just finished stays in view under the
            // header instead of behind its edge.
            SnapTo(container->GetChild(LevelsParser::selectedLevel()), packsHolder, scroll);
        } else {
            packsHolder->anchoredPosition = {packsHolder->anchoredPosition.x,
                                             -0.5f * packsHolder->RectSize().y + 200.f};
            if (scroll) scroll->StopMovement();
        }
    } else if (name == kWorldHolder) {
        SceneObject* block = packsHolder->GetChild(LevelsParser::selectedPack());
        SceneObject* container = block ? block->GetChild(0) : nullptr;
        SceneObject* target = container ? container->GetChild(LevelsParser::selectedWorld()) : nullptr;
        if (target) SnapTo(target, packsHolder, scroll);
    }
}

void MapLists::SnapTo(SceneObject* target, SceneObject* contentPanel, ScrollRect* scrollRect) {
    if (!target || !contentPanel) return;
    UISystem::LayoutPass();
    SceneObject* view = scrollRect ? scrollRect->gameObject : contentPanel->parent();
    if (!view) return;
    const Vec2 content = view->CanvasToLocal(contentPanel->CanvasPosition());
    const Vec2 item = view->CanvasToLocal(target->CanvasPosition());
    contentPanel->anchoredPosition = content - item;
    if (scrollRect) scrollRect->StopMovement();
}

void MapLists::Awake() { GameSession::Current().levelsMap = this; }

MapLists::~MapLists() {
    if (GameSession::Current().levelsMap == this) GameSession::Current().levelsMap = nullptr;
}

void MapLists::WorldSelected() {
    if (LevelSelectManager* map = LevelSelectManager::levelSelectManager()) map->WorldSelected();
}

void MapLists::LevelSelected() {
    if (LevelSelectManager* map = LevelSelectManager::levelSelectManager()) map->LevelSelected();
}

void MapLists::LockedSelected(const std::string& whatUnlocks) {
    LevelSelectManager* map = LevelSelectManager::levelSelectManager();
    if (map && map->toast && !whatUnlocks.empty()) map->toast->Show(whatUnlocks);
}

}  // namespace lumora
