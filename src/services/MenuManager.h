#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace lumora {

class Animator;
class Menu;
class SceneObject;

// A scene's menu controller: one current full-screen menu, at most one pop-up at a time (a
// pop-up still closing counts as open), fixed delays before closed panels are hidden.
class MenuManager : public Behaviour {
public:
    static constexpr float kMenuHideDelay = 0.34f;
    static constexpr float kPopUpHideDelay = 1.2f;
    // A rising pop-up takes presses from this opacity on; fainter, the player still sees
    // what lies beneath and the press goes there.
    static constexpr float kPopUpSeenAlpha = 0.5f;
    static constexpr float kPopUpSettleLimit = 1.0f;  // seconds a pop-up may take to rise
    static constexpr const char* kMessagePopUp = "PopUps/PopUpMessage";
    static constexpr const char* kMessageTitle = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
    static constexpr const char* kMessageText =
        "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
    static constexpr const char* kRatePopUp = "PopUps/PopUpRate";
    static constexpr const char* kLoadingMenu = "LoadingMenu";
    static constexpr const char* kLoadingHolder = "LoadingMenu/AnimationHolder";

    Menu* currentMenu = nullptr;
    Menu* currentPopUpMenu = nullptr;
    std::vector<SceneObject*> disabledObjects;
    SceneObject* ratePopUp = nullptr;
    bool popupOpened = false;
    // The map's two particle effect objects (decoration, play button); the map sets them.
    SceneObject* particleHolder = nullptr;
    SceneObject* buttonPlayParticleHolder = nullptr;
    // The menu's breathing PLAY button; held still under anything that covers the menu.
    Animator* playBreathing = nullptr;

    // The rate check of the first arrival in "MainScene"; the map's builder fills it.
    std::function<void(MenuManager&)> rateCheck;

    void Start() override;

    void ShowMenu(SceneObject* menu);
    void CloseMenu(SceneObject* menu);
    // True when the pop-up was opened; false when another pop-up is open or still closing
    // (nothing is shown then and no sound plays), so callers can undo their own state.
    bool ShowPopUpMenu(SceneObject* menu);
    // For a player's tap: like ShowPopUpMenu, but a pop-up asked for while the last one has
    // faded out and only waits to be hidden opens as soon as the menu lets it (the tap landed
    // on a button the player could see). False only when an open pop-up refuses it.
    bool ShowPopUpMenuSoon(SceneObject* menu);
    // Starts the pop-up's closing routine; asking again while it runs changes nothing.
    void ClosePopUpMenu(SceneObject* menu);
    // A short message over the pop-up that asked for it (the shop's "no video"): drawn above
    // every other pop-up, and leaving the open pop-up's bookkeeping alone.
    void ShowPopUpOver(SceneObject* menu);
    void ClosePopUpOver(SceneObject* menu);
    // The last of the pop-ups shown over the others that still shows, or nullptr.
    SceneObject* TopPopUpOver() const;
    void Open_CloseParticleSystem(bool status);
    // An overlay covering the screen that opens outside the pop-up bookkeeping (the game
    // service's screens, the daily reward): while any is open the menu beneath holds still.
    void CoverScreen(bool covered);
    void EnableObject(SceneObject* gameObject);
    void DisableObject(SceneObject* gameObject);
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);
    void ShowMessage(const std::string& message);
    void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
    void ShowPopUpMessageTitleText(const std::string& messageTitleText);
    void ShowPopUpMessageCustomMessageText(const std::string& messageText);
    void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
    void ShowPopUpDialogTitleText(const std::string& dialogTitleText);
    void ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText);
    void StartLoading();

    // The closing routines ("HideMenu", "HidePopUp").
    Routine HideMenu(SceneObject* menu);
    Routine HidePopUp(SceneObject* menu);

    // The MenuManager on the active scene's "Canvas", or nullptr.
    static MenuManager* OnCanvas();

private:
    void SetMessageTitle(const std::string& text);
    void SetMessageText(const std::string& text);
    std::map<SceneObject*, RoutineHandle> menuClosings_;
    Routine OpenWhenFree(SceneObject* menu);
    Routine LetTapsThroughOnceFaded(SceneObject* menu);
    // A pop-up rising: presses reach what the player still sees beneath until it shows, and
    // wait for it to be placed after (CanvasGroup::settling).
    void StartRising(SceneObject* menu);
    Routine Rise(SceneObject* menu);
    std::map<SceneObject*, RoutineHandle> rises_;
    bool OnlyClosingPopUps() const;
    std::map<SceneObject*, RoutineHandle> popUpClosings_;
    std::vector<SceneObject*> popUpsOver_;  // in the order they were shown
    RoutineHandle pendingOpen_;
    int coverings_ = 0;  // covering overlays open now
    // Stops (or starts again) everything that moves on its own on the menu.
    void HoldStill(bool still, bool particles);
};

}  // namespace lumora
