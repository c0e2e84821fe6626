// Hints: one hidden letter of an unsolved word uncovered for coins.
#include "level/GameplayManager.h"
#include "level/LetterHint.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "services/GameAnalytics.h"
#include "services/SoundManager.h"

namespace lumora {

// Sells one random hidden letter: it gathers the cells of unsolved rows that can still be
// uncovered, plays the reveal on one of them, takes the price and hands that cell to
// CheckWordIsSolved. While gameFinished is set the tap is ignored, and a player short of coins is
// sent to the shop before anything is counted. Payment comes after the empty-list return, so a tap
// that uncovers nothing costs nothing.
void GameplayManager::ShowHint() {
    if (gameFinished) return;
    if (GlobalVariables::coins < GlobalVariables::hintCost) {
        OpenShop();
        return;
    }
    // Counted before a letter is chosen, so a tap that finds nothing to uncover counts too.
    SettingsStore& store = SettingsStore::Get();
    const int64_t used = store.Increment(SettingsKeys::HintUsed);  // saturates, never wraps
    if (GameAnalytics::instance) GameAnalytics::instance->HintsUsed(used);

    std::vector<SceneObject*> candidates;
    for (TargetWord* row : Rows()) {
        if (row->wordSolved || row->word.empty()) continue;
        SceneObject* rowObject = row->gameObject;
        for (int i = 0; i < rowObject->childCount(); ++i) {
            SceneObject* holder = rowObject->GetChild(i)->GetChild(1);
            auto* animator = holder ? holder->GetComponent<Animator>() : nullptr;
            if (animator && (animator->IsInState("Empty") || animator->IsInState("BonusLetterIdle")))
                candidates.push_back(holder);
        }
    }
    if (candidates.empty()) return;

    SceneObject* holder = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    auto* animator = holder->GetComponent<Animator>();
    // The state is read before Play runs, since it tells a plain cell from a bonus one and so
    // picks the matching reveal.
    animator->Play(animator->IsInState("Empty") ? "Hinted" : "BonusLetterHinted");
    GlobalVariables::AddCoins(-GlobalVariables::hintCost);
    ShowCoins();
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->hint);
    if (auto* marker = holder->GetComponent<LetterHint>()) marker->Hint();
    CheckWordIsSolved(holder, 0);
}

}  // namespace lumora
