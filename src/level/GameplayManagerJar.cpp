// The bonus words jar pop-up and its claim.
#include <string>

#include "level/GameplayManager.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "services/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {
// Shows the bonus words jar and pays it out. Opening it raises gameFinished, which blocks the
// board, and picks one of two views from the shared counters: progress while words are missing, or
// a full bar with the claim button. A claim pays the coins, empties the count, raises the next
// goal and reward, saves them, then puts the same pop-up back into its progress view. Closing
// hands the board back through FreeBoard.
constexpr const char* kClaimButton = "AnimationHolder/BtnClaim";
constexpr const char* kProgressText = "AnimationHolder/ProgressBarHolder/AnimationHolder/ProgressHolder/Text";
constexpr const char* kProgressSprite =
    "AnimationHolder/ProgressBarHolder/AnimationHolder/ProgressHolder/ProgressSprite";
}  // namespace

// Writes the count and the bar together: 3 of 5 gives the text "3/5" and a fill of 0.6. The text
// is switched on again because the full view hides it. A goal of zero shows a full bar, which
// avoids a division by zero.
void GameplayManager::SetJarProgress(int collected, int required) {
    if (!extraWordsPopup) return;
    if (SceneObject* text = extraWordsPopup->Find(kProgressText)) {
        text->SetActive(true);
        if (auto* t = text->GetComponent<Text>()) t->text = std::to_string(collected) + "/" + std::to_string(required);
    }
    if (SceneObject* bar = extraWordsPopup->Find(kProgressSprite))
        if (auto* image = bar->GetComponent<Image>())
            image->fillAmount = required != 0 ? static_cast<float>(collected) / static_cast<float>(required) : 1.f;
}

void GameplayManager::ExtraButtonClicked() {
    if (gameFinished) return;
    gameFinished = true;
    // A refused pop-up (another one still closing) must not leave the board blocked.
    if (!menuManager || !menuManager->ShowPopUpMenu(extraWordsPopup)) {
        gameFinished = false;
        return;
    }
    SceneObject* claim = extraWordsPopup->Find(kClaimButton);
    // The count may pass the goal, so anything from the goal upward shows as full.
    if (GlobalVariables::bonusWordsCollected < GlobalVariables::bonusWordsRequired) {
        if (claim) claim->SetActive(false);
        SetJarProgress(GlobalVariables::bonusWordsCollected, GlobalVariables::bonusWordsRequired);
    } else {
        if (claim) claim->SetActive(true);
        if (SceneObject* text = extraWordsPopup->Find(kProgressText)) text->SetActive(false);
        if (SceneObject* bar = extraWordsPopup->Find(kProgressSprite))
            if (auto* image = bar->GetComponent<Image>()) image->fillAmount = 1;
    }
}

// Pays without comparing count and goal, so it must be offered only for a full jar.
void GameplayManager::ClaimBonus() {
    // Copied before the reward is raised, so the label shows what was paid: with a reward of 20
    // the text is "+20" while the next jar is set to 25.
    const int paid = GlobalVariables::bonusCoinsAmount;
    GlobalVariables::AddCoins(paid);
    ShowCoins();

    if (extraWordsPopup) {
        if (SceneObject* particle = extraWordsPopup->Find("CoinsParticle"))
            if (auto* system = particle->GetComponent<ParticleSystem>()) system->Play();
        if (SceneObject* holder = extraWordsPopup->Find("AddCoinsHolder"))
            if (auto* animator = holder->GetComponent<Animator>()) animator->Play("AddCoinsAnimation");
        if (SceneObject* amount = extraWordsPopup->Find("AddCoinsHolder/TextCoinsNumber"))
            if (auto* t = amount->GetComponent<Text>()) t->text = "+" + std::to_string(paid);
    }

    GlobalVariables::bonusWordsCollected = 0;
    GlobalVariables::bonusWordsRequired += 2;
    GlobalVariables::bonusCoinsAmount += 5;
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::BonusWordsRequired, GlobalVariables::bonusWordsRequired);
    store.SetInt(SettingsKeys::BonusWordsCollected, GlobalVariables::bonusWordsCollected);
    store.SetInt(SettingsKeys::BonusCoinsAmount, GlobalVariables::bonusCoinsAmount);
    store.Save();

    // Hiding the button takes away a second claim while the pop-up stays open.
    if (extraWordsPopup)
        if (SceneObject* claim = extraWordsPopup->Find(kClaimButton)) claim->SetActive(false);
    SetJarProgress(GlobalVariables::bonusWordsCollected, GlobalVariables::bonusWordsRequired);

    if (extraWordButton)
        if (SceneObject* jar = extraWordButton->GetChild(0))
            if (auto* animator = jar->GetComponent<Animator>()) animator->Play("ExtraWordsJarIdleAnimation");
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->claimExtraCoins);
}

void GameplayManager::CloseBonusCoinsPopup() {
    if (gameFinished) FreeBoard();
}

}  // namespace lumora
