#include "catalogue/GlobalVariables.h"

#include "catalogue/SavedProgressCheck.h"
#include "catalogue/SettingsKeys.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {


GlobalVariables::~GlobalVariables() {
    if (globalVariables() == this) globalVariables() = nullptr;
}

void GlobalVariables::Awake() {
    LoadCounters();
    globalVariables() = this;
    if (gameObject) SceneManager::DontDestroyOnLoad(gameObject->root());
}

void GlobalVariables::LoadCounters() {
    namespace K = SettingsKeys;
    SettingsStore& store = SettingsStore::Get();

    playLoadingDepartAtTheBegining() = false;
    backFromGameplay() = false;
    playLastLevel() = true;
    hintCost() = 25;
    SavedProgressCheck::CheckCounters(store);

    if (store.HasKey(K::Stars)) {
        stars() = store.GetInt(K::Stars);
    } else {
        store.SetInt(K::Stars, K::DefaultStars);
        stars() = K::DefaultStars;
    }
    if (store.HasKey(K::Coins)) {
        coins() = store.GetInt(K::Coins);
    } else {
        store.SetInt(K::Coins, K::DefaultCoins);
        coins() = K::DefaultCoins;
    }
    if (store.HasKey(K::BonusWordsRequired)) {
        bonusWordsRequired() = store.GetInt(K::BonusWordsRequired);
        bonusWordsCollected() = store.GetInt(K::BonusWordsCollected);
        bonusCoinsAmount() = store.GetInt(K::BonusCoinsAmount);
    } else {
        store.SetInt(K::BonusWordsRequired, K::DefaultBonusWordsRequired);
        store.SetInt(K::BonusWordsCollected, K::DefaultBonusWordsCollected);
        store.SetInt(K::BonusCoinsAmount, K::DefaultBonusCoinsAmount);
        // This flush also carries the first-start "Stars" and "Coins" written above.
        store.Save();
        bonusWordsRequired() = K::DefaultBonusWordsRequired;
        bonusWordsCollected() = K::DefaultBonusWordsCollected;
        bonusCoinsAmount() = K::DefaultBonusCoinsAmount;
    }
}

void GlobalVariables::AddCoins(int64_t value) {
    coins() = SettingsStore::SaturatingAdd(coins(), value);
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::Coins, coins());
    store.Save();
}

}  // namespace lumora
