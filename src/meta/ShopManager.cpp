#include "meta/ShopManager.h"

#include <string>

#include "level/GameplayManager.h"
#include "catalogue/GlobalVariables.h"
#include "meta/LevelSelectManager.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "meta/AdsManager.h"

namespace lumora {

namespace {
constexpr const char* kBannerText = "AnimationHolder/CoinsHolder/CoinsNumberTextShop";

void SetBannerText(SceneObject* banner, const std::string& text) {
    if (!banner) return;
    if (SceneObject* o = banner->Find(kBannerText))
        if (auto* t = o->GetComponent<Text>()) t->text = text;
}
}  // namespace

ShopManager* ShopManager::Active() {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (auto* shop = root->GetComponentInChildren<ShopManager>(true)) return shop;
    return nullptr;
}

void ShopManager::PayVideoReward() {
    if (ShopManager* shop = Active()) {
        shop->AddCoinsAfterVideoWatched();
        return;
    }
    GlobalVariables::AddCoins(kVideoReward);
}

void ShopManager::WatchVideoForCoins(int index) { ShowRewardedAds(index); }

void ShopManager::ShowRewardedAds(int index) {
    if (AdsManager::instance()) AdsManager::instance()->ShowVideoReward(index);
}

SceneObject* ShopManager::PickBanner() const {
    if (SceneManager::ActiveSceneName() == "Level") {
        GameplayManager* gm = GameplayManager::gameplayManager();
        if (gm && gm->levelFinishedPopup && gm->levelFinishedPopup->activeInHierarchy())
            return addCoinsGameOverAnimationHolder;
    }
    return addCoinsAnimationHolder;
}

void ShopManager::AddCoinsAfterVideoWatched() {
    // Credited before the banner starts, so stopping the routine early cannot lose the coins.
    GlobalVariables::AddCoins(kVideoReward);
    SetBannerText(PickBanner(), "+" + std::to_string(kVideoReward));
    AddCoinsAnimation(kVideoReward);
}

void ShopManager::AddCoinsAnimation(int count) { StartRoutine(BannerRoutine(count)); }

Routine ShopManager::BannerRoutine(int count) {
    SceneObject* banner = PickBanner();
    if (banner) {
        banner->SetActive(true);
        // Showing the banner replays its own appearance.
        if (auto* anim = banner->GetComponent<Animator>())
            if (anim->HasState("Show")) anim->Play("Show");
    }
    SetBannerText(banner, "+" + std::to_string(count));
    co_await WaitForSeconds(kBannerSeconds);

    const std::string scene = SceneManager::ActiveSceneName();
    if (scene == "MainScene") {
        if (LevelSelectManager::levelSelectManager()) LevelSelectManager::levelSelectManager()->RefreshStarsAndCoins();
    } else if (scene == "Level") {
        if (GameplayManager* gm = GameplayManager::gameplayManager()) {
            const std::string coins = std::to_string(GlobalVariables::coins());
            if (gm->coinsText) gm->coinsText->text = coins;
            if (gm->coinsTextShop) gm->coinsTextShop->text = coins;
        }
    }
    if (banner) banner->SetActive(false);
}

}  // namespace lumora
