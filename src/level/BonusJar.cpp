#include "level/BonusJar.h"

#include <string>
#include <vector>

#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "level/JarWordList.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/MenuManager.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {
constexpr const char* kClaimButton = "AnimationHolder/BtnClaim";
constexpr const char* kOkButton = "AnimationHolder/BtnOk";
constexpr const char* kProgressText = "AnimationHolder/ProgressBarHolder/AnimationHolder/ProgressHolder/Text";
constexpr const char* kProgressSprite =
    "AnimationHolder/ProgressBarHolder/AnimationHolder/ProgressHolder/ProgressSprite";

void SetFill(SceneObject* popup, float fraction) {
    if (SceneObject* bar = popup->Find(kProgressSprite))
        if (auto* image = bar->GetComponent<Image>()) image->fillAmount = fraction;
}

// The claim button while the jar is full; otherwise the OK that closes the pop-up, as the
// other pop-ups close.
void ShowClaimButton(SceneObject* popup, bool shown) {
    // The two buttons swap, so the pop-up offers one or the other.
    if (SceneObject* claim = popup ? popup->Find(kClaimButton) : nullptr) claim->SetActive(shown);
    if (SceneObject* ok = popup ? popup->Find(kOkButton) : nullptr) ok->SetActive(!shown);
}

// The count toward the next reward (`claimed`: the jar just paid).
void ShowCount(SceneObject* popup, bool anyWords, bool claimed, bool fillsHere) {
    if (auto* list = popup ? popup->GetComponent<JarWordList>() : nullptr)
        list->Show(anyWords, GlobalVariables::bonusWordsCollected(), GlobalVariables::bonusWordsRequired(),
                   GlobalVariables::bonusCoinsAmount(), claimed, fillsHere);
}

}  // namespace

void BonusJar::PlayOnJarButton(const std::string& state) const {
    if (!board.extraWordButton) return;
    if (SceneObject* jar = board.extraWordButton->GetChild(0))
        if (auto* animator = jar->GetComponent<Animator>()) animator->Play(state);
}

bool BonusJar::JarButtonIn(const std::string& state) const {
    // A missing button, child or animator counts as not being in the state.
    SceneObject* jar = board.extraWordButton ? board.extraWordButton->GetChild(0) : nullptr;
    auto* animator = jar ? jar->GetComponent<Animator>() : nullptr;
    return animator && animator->IsInState(state);
}

void BonusJar::ShowProgress(int collected, int required) {
    SceneObject* popup = board.extraWordsPopup;
    if (!popup) return;
    if (SceneObject* text = popup->Find(kProgressText)) {
        // ShowFull hides this text, so it must be switched on again when a claim starts the next
        // jar.
        text->SetActive(true);
        if (auto* t = text->GetComponent<Text>()) t->text = std::to_string(collected) + "/" + std::to_string(required);
    }
    // 3 of 12 fills a quarter of the bar; a requirement of 0 shows it full rather than dividing by
    // zero.
    SetFill(popup, required != 0 ? static_cast<float>(collected) / static_cast<float>(required) : 1.f);
}

void BonusJar::ShowFull() {
    SceneObject* popup = board.extraWordsPopup;
    ShowClaimButton(popup, true);
    if (SceneObject* text = popup->Find(kProgressText)) text->SetActive(false);
    SetFill(popup, 1);
}

void BonusJar::ExtraButtonClicked() {
    if (GameplayManager::gameFinished()) return;
    GameplayManager::gameFinished() = true;
    // A refused pop-up (another one still closing) must not leave the board blocked.
    if (!board.menuManager || !board.menuManager->ShowPopUpMenuSoon(board.extraWordsPopup)) {
        GameplayManager::gameFinished() = false;
        return;
    }
    const std::vector<std::string> words = JarWordList::InJar();
    ShowCount(board.extraWordsPopup, !words.empty(), false, board.BoardPaysJar());
    if (GlobalVariables::bonusWordsCollected() < GlobalVariables::bonusWordsRequired()) {
        ShowClaimButton(board.extraWordsPopup, false);
        ShowProgress(GlobalVariables::bonusWordsCollected(), GlobalVariables::bonusWordsRequired());
    } else {
        ShowFull();
    }
    board.FillJarWords(words);
}

void BonusJar::ClaimBonus() {
    const int paid = GlobalVariables::bonusCoinsAmount();
    GlobalVariables::AddCoins(paid);
    board.ShowCoins();

    if (SceneObject* popup = board.extraWordsPopup) {
        if (SceneObject* particle = popup->Find("CoinsParticle"))
            if (auto* system = particle->GetComponent<ParticleSystem>()) system->Play();
        if (SceneObject* holder = popup->Find("AddCoinsHolder"))
            if (auto* animator = holder->GetComponent<Animator>()) animator->Play("AddCoinsAnimation");
        if (SceneObject* amount = popup->Find("AddCoinsHolder/TextCoinsNumber"))
            if (auto* t = amount->GetComponent<Text>()) t->text = "+" + std::to_string(paid);
    }

    const std::vector<std::string> claimed = JarWordList::InJar();
    JarWordList::Forget();
    GlobalVariables::bonusWordsCollected() = 0;
    GlobalVariables::bonusWordsRequired() += 2;
    GlobalVariables::bonusCoinsAmount() += 5;
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::BonusWordsRequired, GlobalVariables::bonusWordsRequired());
    store.SetInt(SettingsKeys::BonusWordsCollected, GlobalVariables::bonusWordsCollected());
    store.SetInt(SettingsKeys::BonusCoinsAmount, GlobalVariables::bonusCoinsAmount());
    store.Save();

    ShowClaimButton(board.extraWordsPopup, false);
    // The words that filled it stay listed: the pop-up still shows what was paid for.
    ShowCount(board.extraWordsPopup, !claimed.empty(), true, board.BoardPaysJar());
    ShowProgress(GlobalVariables::bonusWordsCollected(), GlobalVariables::bonusWordsRequired());
    PlayOnJarButton("ExtraWordsJarIdleAnimation");
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->claimExtraCoins);
}

void BonusJar::CloseBonusCoinsPopup() {
    if (GameplayManager::gameFinished()) board.FreeBoard();
}

}  // namespace lumora
