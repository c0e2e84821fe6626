#include "level/LevelTips.h"

#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/Main.h"
#include "level/TutorialHand.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {
std::string Key(const std::string& name) { return std::string(SettingsKeys::SeenTipPrefix) + name; }
}  // namespace

std::string LevelTips::TextOf(const std::string& name) {
    if (name == "hint") return "The bulb uncovers a letter for 25 coins.";
    if (name == "shuffle") return "Stuck? Shuffle turns the letters round the plate.";
    if (name == "jar") return "Extra words go into the jar; a full jar pays coins.";
    if (name == "coin") return "A cell with a coin pays it when its word is found.";
    if (name == "bonus") return "Bonus level: more letters join the plate.";
    return "";
}

bool LevelTips::BoardFree() const {
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (!gm || GameplayManager::gameFinished()) return false;
    FingerControls* finger = Main::instance() ? Main::instance()->finger : nullptr;
    if (finger && (finger->holdingDownFinger || !finger->listOfSelectedLetters.empty())) return false;
    // The first level's hand has the stage until the first word is found (a typing player never
    // swipes it away).
    if (tutorial && tutorial->showing() && (!finger || finger->finishedWords.empty())) return false;
    return true;
}

bool LevelTips::HasCoinCells() const {
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (!gm) return false;
    for (SceneObject* holder : {gm->targetWordsHolder, gm->targetWordsHolder1, gm->targetWordsHolder2}) {
        if (!holder || !holder->activeSelf()) continue;
        for (int r = 0; r < holder->childCount(); ++r) {
            SceneObject* row = holder->GetChild(r);
            for (int c = 0; c < row->childCount(); ++c)
                if (SceneObject* face = row->GetChild(c)->Find("AnimationHolder"))
                    if (auto* a = face->GetComponent<Animator>(); a && a->IsInState("BonusLetterIdle")) return true;
        }
    }
    return false;
}

std::string LevelTips::Due() const {
    const SettingsStore& store = SettingsStore::Get();
    for (const char* name : kNames) {
        if (store.GetInt(Key(name)) == 1) continue;
        const std::string n = name;
        if (n == "coin" && !HasCoinCells()) continue;
        if (n == "bonus" && !GameplayManager::isBonus()) continue;
        return n;
    }
    return "";
}

void LevelTips::Dismiss() {
    if (showing_.empty()) return;
    showing_.clear();
    hiddenAt_ = Engine::time();
    if (tip) tip->SetActive(false);
}

void LevelTips::Update() {
    const float now = Engine::time();
    if (!showing_.empty()) {
        if (!BoardFree() || now - shownAt_ >= kShowSeconds) Dismiss();
        return;
    }
    if (now - hiddenAt_ < kGapSeconds || !BoardFree()) return;
    const std::string due = Due();
    if (due.empty()) return;
    // Seen once it shows: a tip is never repeated, even when the level is left at once.
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(Key(due), 1);
    store.Save();
    showing_ = due;
    shownAt_ = now;
    if (text) text->text = TextOf(due);
    if (tip) tip->SetActive(true);
}

}  // namespace lumora
