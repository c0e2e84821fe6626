#include "level/HintGiver.h"

#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "level/LetterHint.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "services/GameAnalytics.h"
#include "services/SoundManager.h"

namespace lumora {

void HintGiver::ShowHint() {
    if (GameplayManager::gameFinished()) return;
    if (GlobalVariables::coins() < GlobalVariables::hintCost()) {
        board.OpenShop();
        return;
    }
    // Counted before a letter is chosen, so a tap that finds nothing to uncover counts too.
    SettingsStore& store = SettingsStore::Get();
    const int64_t used = store.Increment(SettingsKeys::HintUsed);  // saturates, never wraps
    if (GameAnalytics::instance()) GameAnalytics::instance()->HintsUsed(used);

    const std::vector<SceneObject*> candidates = board.grid.HintCandidates();
    if (candidates.empty()) return;

    SceneObject* holder = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    auto* animator = holder->GetComponent<Animator>();
    animator->Play(animator->IsInState("Empty") ? "Hinted" : "BonusLetterHinted");
    GlobalVariables::AddCoins(-GlobalVariables::hintCost());
    board.ShowCoins();
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->hint);
    if (auto* marker = holder->GetComponent<LetterHint>()) marker->Hint();
    board.HintGiven(holder);
    board.CheckWordIsSolved(holder, 0);
}

}  // namespace lumora
