#include "level/TargetWord.h"

#include <algorithm>

#include "level/GameplayManager.h"
#include "catalogue/GlobalVariables.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "services/SoundManager.h"

namespace lumora {

void TargetWord::Awake() {
    wordSolved = false;
    RegisterRoutine("ShowLettersPeriodically", [this] { return ShowLettersPeriodically(); });
}

void TargetWord::ShowWord() {
    StartRoutine("ShowLettersPeriodically");
    // Set as soon as the reveal starts, while later cells are still waiting their turn.
    wordSolved = true;
}

void TargetWord::Flash() {
    if (auto* animator = gameObject->GetComponent<Animator>()) animator->Play("Flash");
}

Routine TargetWord::ShowLettersPeriodically() {
    for (int i = 0; i < gameObject->childCount(); ++i) {
        SceneObject* cell = gameObject->GetChild(i);
        if (SceneObject* holder = cell->GetChild(1)) {
            if (auto* animator = holder->GetComponent<Animator>()) {
                if (animator->IsInState("Empty"))
                    animator->Play("Solved");
                else if (animator->IsInState("Hinted"))
                    animator->Play("HintedSolved");
                else
                    animator->Play("BonusLetterSolved");
            }
        }
        if (GameplayManager* gm = GameplayManager::gameplayManager()) {
            auto& bonus = gm->bonusLetters;
            if (std::find(bonus.begin(), bonus.end(), cell) != bonus.end()) {
                GlobalVariables::AddCoins(1);
                gm->ShowCoins();
                if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->bonuscoin);
            }
        }
        co_await WaitForSeconds(kRevealStep);
    }
}

}  // namespace lumora
