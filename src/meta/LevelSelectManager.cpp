#include "meta/LevelSelectManager.h"

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "meta/DailyPuzzle.h"
#include "meta/Achievements_LeaderBoard.h"
#include "meta/DailyRewards.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"
#include "services/StoreLinks.h"
#include "services/Toast.h"

namespace lumora {

namespace {
// Used twice per move: the menu is swapped after half a second and the curtain starts to open half
// a second later.
constexpr float kCurtainWait = 0.5f;

SceneObject* PacksHolder(const char* name) { return SceneManager::FindByName(name); }

void SelectLastUnlocked() {
    if (LevelsParser* parser = LevelsParser::levelParser()) {
        LevelsParser::selectedPack() = parser->lastUnlockedPack();
        LevelsParser::selectedWorld() = parser->lastUnlockedWorld();
        LevelsParser::selectedLevel() = parser->lastUnlockedLevel();
    }
}
}  // namespace

void LevelSelectManager::Awake() {
    levelSelectManager() = this;
}

LevelSelectManager::~LevelSelectManager() {
    if (levelSelectManager() == this) levelSelectManager() = nullptr;
}

void LevelSelectManager::Start() {
    levelSelectManager() = this;
    RefreshStarsAndCoins();
    if (GlobalVariables::backFromGameplay() && GlobalVariables::playLoadingDepartAtTheBegining())
        StartRoutine(ReturnFromLevel());
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Play_MenuMusic();
        sound->Stop_GameplayMusic();
    }
    if (soundOffImageHolder && SoundManager::musicOn() != 1) soundOffImageHolder->SetActive(true);
    if (continueButton) continueButton->SetActive(CanContinue());
}

void LevelSelectManager::Update() {
    if (Input::GetKeyDown(Key::Back)) HandleBackKey();
}

bool LevelSelectManager::Shown(const SceneObject* o) const { return o && o->activeSelf(); }

bool LevelSelectManager::DailyRewardOpen() const {
    return DailyRewards::instance() && DailyRewards::instance()->dailyRewardOpen;
}

// Asks which menu the menu manager holds as current, unlike Shown, which only looks at whether an
// object is active.
bool LevelSelectManager::IsCurrentMenu(const SceneObject* menu) const {
    return menu && menuManager && menuManager->currentMenu && menuManager->currentMenu->gameObject == menu;
}

void LevelSelectManager::HandleBackKey() {
    PlayButtonClickSound();
    // What lies over the pop-ups (the settings' cards, a message) goes first.
    if (menuManager)
        if (SceneObject* over = menuManager->TopPopUpOver()) {
            menuManager->ClosePopUpOver(over);
            return;
        }
    const bool daily = DailyRewardOpen();
    const bool lists = Shown(levelSelectMenu) || Shown(worldSelectMenu);
    if (menuManager && menuManager->popupOpened && !daily) {
        if (menuManager->currentPopUpMenu) menuManager->ClosePopUpMenu(menuManager->currentPopUpMenu->gameObject);
    } else if (Shown(mainMenu) && !lists && !daily) {
        if (menuManager) menuManager->ShowPopUpMenuSoon(quitPopUp);
    } else if (lists) {
        BackButtonPressed();
    } else if (Shown(shopMenu) && !daily) {
        CloseShop();
    } else if (Shown(quitPopUp) && !daily) {
        ContinueGamePlay();
    } else if (daily) {
        DailyRewards::instance()->CloseRewardPopUp();
    } else if (Shown(congratulationPopup)) {
        if (menuManager) menuManager->ClosePopUpMenu(congratulationPopup);
    }
}

void LevelSelectManager::PlayCurtain(const char* state) {
    if (!loadingHolder) return;
    SceneObject* curtain = loadingHolder->GetChild(0);
    if (!curtain) return;
    if (auto* anim = curtain->GetComponent<Animator>()) anim->Play(state);
}

void LevelSelectManager::CurtainIn() {
    if (clicksBlocker) clicksBlocker->SetActive(true);
    if (loadingHolder) loadingHolder->SetActive(true);
    PlayCurtain("LoadingArrive");
}

// The wait lets the opening animation finish before its object is hidden, and clicks return only
// after that.
Routine LevelSelectManager::CurtainOut() {
    PlayCurtain("LoadingDepart");
    co_await WaitForSeconds(0.8f);
    if (loadingHolder) loadingHolder->SetActive(false);
    if (clicksBlocker) clicksBlocker->SetActive(false);
}

void LevelSelectManager::ShowWorldSelectMenu() {
    GlobalVariables::playLastLevel() = false;
    // From the main menu the map always opens where the player is, on the first visit of a run
    // too (the selection starts at the first level otherwise).
    SelectLastUnlocked();
    StartRoutine(ToWorldList());
}

Routine LevelSelectManager::ToWorldList() {
    CurtainIn();
    co_await WaitForSeconds(kCurtainWait);
    if (menuManager) menuManager->ShowMenu(worldSelectMenu);
    if (LevelsParser* parser = LevelsParser::levelParser()) {
        SceneObject* holder = PacksHolder("WorldPacksHolder");
        if (holder && holder->childCount() > 0) parser->SetTabs(holder);
        else parser->SetPackWorlds();
    }
    co_await WaitForSeconds(kCurtainWait);
    StartRoutine(CurtainOut());
}

void LevelSelectManager::WorldSelected() { StartRoutine(ToLevelList()); }

Routine LevelSelectManager::ToLevelList() {
    CurtainIn();
    co_await WaitForSeconds(kCurtainWait);
    if (menuManager) menuManager->ShowMenu(levelSelectMenu);
    if (LevelsParser* parser = LevelsParser::levelParser())
        parser->SetWorldLevels(LevelsParser::selectedPack(), LevelsParser::selectedWorld());
    co_await WaitForSeconds(kCurtainWait);
    StartRoutine(CurtainOut());
}

void LevelSelectManager::BackButtonPressed() { StartRoutine(Back()); }

Routine LevelSelectManager::Back() {
    CurtainIn();
    co_await WaitForSeconds(kCurtainWait);
    if (IsCurrentMenu(worldSelectMenu)) {
        if (menuManager) menuManager->ShowMenu(mainMenu);
        SelectLastUnlocked();
    } else if (IsCurrentMenu(levelSelectMenu)) {
        if (menuManager) menuManager->ShowMenu(worldSelectMenu);
        SceneObject* holder = PacksHolder("WorldPacksHolder");
        if (LevelsParser::levelParser() && holder && holder->childCount() == 0) LevelsParser::levelParser()->SetPackWorlds();
    }
    co_await WaitForSeconds(kCurtainWait);
    StartRoutine(CurtainOut());
}

void LevelSelectManager::LevelSelected() { StartRoutine(ToLevel(kLevelCurtainSeconds)); }

bool LevelSelectManager::CanContinue() {
    return LevelsParser::levelParser() && SettingsStore::Get().GetInt(SettingsKeys::LastLevelSolved) != 1;
}

void LevelSelectManager::ContinueLastLevel() {
    if (!CanContinue() || (clicksBlocker && clicksBlocker->activeSelf())) return;
    GlobalVariables::playLastLevel() = true;
    SelectLastUnlocked();
    StartRoutine(ToLevel(kContinueCurtainSeconds));
}

Routine LevelSelectManager::ToLevel(float curtainSeconds) {
    if (clicksBlocker) clicksBlocker->SetActive(true);
    levelLoad_ = SceneManager::LoadSceneAsync("Level");
    if (!levelLoad_) {
        // No gameplay scene in this build: stay on the map rather than cover it for good.
        Log::Warning("Can't load scene: Level");
        if (clicksBlocker) clicksBlocker->SetActive(false);
        co_return;
    }
    levelLoad_->allowSceneActivation = false;
    if (loadingHolder) loadingHolder->SetActive(true);
    PlayCurtain("LoadingArrive");
    GlobalVariables::playLoadingDepartAtTheBegining() = true;
    co_await WaitForSeconds(curtainSeconds);
    levelLoad_->allowSceneActivation = true;
}

Routine LevelSelectManager::ReturnFromLevel() {
    if (DailyPuzzle::instance() && DailyPuzzle::instance()->lastBoardWasDaily()) {
        // The daily puzzle was opened from the menu's calendar: back to both.
        if (menuManager) menuManager->ShowMenu(mainMenu);
        if (showDailyCalendar) showDailyCalendar();
    } else {
        if (menuManager) menuManager->ShowMenu(levelSelectMenu);
        if (LevelsParser* parser = LevelsParser::levelParser())
            parser->SetWorldLevels(LevelsParser::selectedPack(), LevelsParser::selectedWorld());
    }
    if (loadingHolder) loadingHolder->SetActive(true);
    PlayCurtain("LoadingDepart");
    co_await WaitForSeconds(1.f);
    if (loadingHolder) loadingHolder->SetActive(false);
}

void LevelSelectManager::OpenShop() {
    SystemServices* system = Services::Get().system;
    const bool online = system && system->internetReachability() != SystemServices::Reachability::NotReachable;
    if (!online) {
        if (menuManager) menuManager->ShowPopUpMenuSoon(noInternetPopup);
        return;
    }
    if (menuManager) {
        // Asked again from inside the shop: keep the screen to go back to, or closing would
        // return to the shop itself.
        if (!IsCurrentMenu(shopMenu))
            menuBeforeShopWasOpened = menuManager->currentMenu ? menuManager->currentMenu->gameObject : nullptr;
        menuManager->ShowMenu(shopMenu);
    }
}

void LevelSelectManager::CloseShop() {
    // With no earlier screen recorded, nothing happens and the shop stays open.
    if (menuManager && menuBeforeShopWasOpened) menuManager->ShowMenu(menuBeforeShopWasOpened);
}

// The game's own page, on every platform alike: a store of one platform is no place to send
// a player of another.
void LevelSelectManager::MoreGame() {
    const std::string page = StoreLinks::HomePage();
    if (page.empty()) return;
    SystemServices* system = Services::Get().system;
    if ((!system || !system->TryOpenURL(page)) && toast) toast->Show("Could not open " + page);
}

void LevelSelectManager::ContinueGamePlay() {
    if (menuManager) menuManager->ClosePopUpMenu(quitPopUp);
}

void LevelSelectManager::CloseGame() {
    if (menuManager) menuManager->ClosePopUpMenu(quitPopUp);
    if (DailyRewards::instance()) DailyRewards::instance()->SetLastQuitDateandTime();
    if (SystemServices* system = Services::Get().system) system->Quit();
    else Engine::RequestQuit();
}

void LevelSelectManager::ShowAchievements() {
    if (Achievements_LeaderBoard* achievements = Achievements_LeaderBoard::instance()) achievements->ShowAchievementsUI();
}

void LevelSelectManager::ToggleSound() {
    const bool on = SoundManager::ToggleSound(SoundManager::Music::Menu);
    if (soundOffImageHolder) soundOffImageHolder->SetActive(!on);
}

void LevelSelectManager::PlayButtonClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}

void LevelSelectManager::RefreshStarsAndCoins() {
    if (starNumberText) starNumberText->text = std::to_string(GlobalVariables::stars());
    for (Text* t : coinsNumberTexts)
        if (t) t->text = std::to_string(GlobalVariables::coins());
}

}  // namespace lumora
