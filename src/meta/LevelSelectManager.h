#pragma once
#include "catalogue/GameSession.h"
#include <functional>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"

namespace lumora {

class MenuManager;
class Toast;
class SceneObject;
class Text;
struct AsyncOperation;

// The map scene's controller: main menu, world list and level list, behind the loading curtain;
// the shop, quit pop-up, sound toggle and the other map buttons.
class LevelSelectManager : public Behaviour {
public:
    // A level tile closes the curtain for this long before the level takes over.
    static constexpr float kLevelCurtainSeconds = 0.9f;
    // Continue waits only until the curtain has all but closed: there is no choice to show.
    static constexpr float kContinueCurtainSeconds = 0.5f;
    static LevelSelectManager*& levelSelectManager() { return GameSession::Current().levelSelectManager; }

    SceneObject* mainMenu = nullptr;
    SceneObject* worldSelectMenu = nullptr;
    SceneObject* levelSelectMenu = nullptr;
    SceneObject* shopMenu = nullptr;
    SceneObject* quitPopUp = nullptr;
    SceneObject* congratulationPopup = nullptr;
    SceneObject* noInternetPopup = nullptr;
    SceneObject* menuBeforeShopWasOpened = nullptr;
    MenuManager* menuManager = nullptr;
    SceneObject* loadingHolder = nullptr;
    SceneObject* clicksBlocker = nullptr;
    Text* starNumberText = nullptr;
    std::vector<Text*> coinsNumberTexts;
    SceneObject* soundOffImageHolder = nullptr;
    SceneObject* particleHolder = nullptr;
    SceneObject* buttonPlayParticleHolder = nullptr;
    // Opens the daily puzzle's calendar pop-up (the menu's builder sets it); a return from
    // the daily puzzle lands on the main menu with it.
    std::function<void()> showDailyCalendar;
    // The main menu's Continue button, hidden when every level is solved.
    SceneObject* continueButton = nullptr;
    // Says what opens a locked world or level when one is tapped.
    Toast* toast = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    ~LevelSelectManager() override;

    void ShowWorldSelectMenu();
    // The menu's Continue: straight into the last unlocked level behind the curtain.
    void ContinueLastLevel();
    // Whether there is a level left to continue with (none once the final level is solved).
    static bool CanContinue();
    void WorldSelected();
    void LevelSelected();
    void BackButtonPressed();
    void OpenShop();
    void CloseShop();
    void MoreGame();
    void ContinueGamePlay();
    void CloseGame();
    void ShowAchievements();
    void ToggleSound();
    void PlayButtonClickSound();
    void RefreshStarsAndCoins();

    // Whether a menu object is the menu manager's current menu.
    bool IsCurrentMenu(const SceneObject* menu) const;

private:
    Routine ToWorldList();
    Routine ToLevelList();
    Routine Back();
    Routine ToLevel(float curtainSeconds);
    Routine ReturnFromLevel();
    void CurtainIn();
    Routine CurtainOut();
    void PlayCurtain(const char* state);
    void HandleBackKey();
    bool Shown(const SceneObject* o) const;
    bool DailyRewardOpen() const;

    std::shared_ptr<AsyncOperation> levelLoad_;
};

}  // namespace lumora
