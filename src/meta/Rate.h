#pragma once
#include "catalogue/GameSession.h"
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class MenuManager;
class SceneObject;

// The rate prompt: counts app starts, asks on every sixth start until answered, and opens the
// store page for four or five stars.
class Rate : public Behaviour {
public:
    static int& appStartedNumber() { return GameSession::Current().appStartedNumber; }
    static int& alreadyRated() { return GameSession::Current().alreadyRated; }

    std::string rateURL;
    bool rateClicked = false;

    // The store page address from the product settings ("store.pageUrl", or the store host and
    // the app's package id), with the id escaped for the query.
    static std::string StorePageAddress();
    // Counts this app start (the splash scene's start); returns the stored count.
    static int CountAppStart();
    // The main menu controller's start-up check; opens `ratePopUp` through `menuManager` when
    // the count passed 5. Returns whether it asked the menu manager to open it.
    static bool CheckRatePrompt(MenuManager* menuManager, SceneObject* ratePopUp);

    void Awake() override;
    void Start() override;

    void RateClicked(int number);
    void NoThanks();
    void HideRateMenu(SceneObject* menu);
    void ShowRateMenu();

private:
    Routine ActivateStars(int number);
    void FillStars(int number);
    void RecordAnswer();
    SceneObject* PopUp() const;
};

}  // namespace lumora
