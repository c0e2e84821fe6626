#include "services/MenuManager.h"

#include <algorithm>

#include "catalogue/GlobalVariables.h"
#include "services/Menu.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

bool InMainScene() { return SceneManager::ActiveSceneName() == "MainScene"; }

// Takes a pointer to member so that the sound is read from the manager only once one is known to
// exist; without a manager nothing plays.
void PlayEffect(AudioSource* SoundManager::*which) {
    if (SoundManager* s = SoundManager::Instance()) s->Play_Sound(s->*which);
}

}  // namespace

MenuManager* MenuManager::OnCanvas() {
    Scene* scene = SceneManager::GetActiveScene();
    SceneObject* canvas = scene ? scene->Find("Canvas") : nullptr;
    return canvas ? canvas->GetComponent<MenuManager>() : nullptr;
}

void MenuManager::Start() {
    if (InMainScene()) {
        ratePopUp = gameObject->Find("PopUps/PopUpRate");
        if (!ratePopUp) ratePopUp = SceneManager::FindByName("PopUpRate");
    }
    for (SceneObject* o : disabledObjects)
        if (o) o->SetActive(false);
    if (SceneManager::ActiveSceneName() != "MapScene") {
        if (currentMenu) ShowMenu(currentMenu->gameObject);
        Open_CloseParticleSystem(true);
    }
    if (coverings_ > 0) HoldStill(true, false);  // covered before the menu was up
    if (!GlobalVariables::backFromGameplay() && InMainScene() && rateCheck) rateCheck(*this);
}

void MenuManager::ShowMenu(SceneObject* menu) {
    Open_CloseParticleSystem(false);
    if (!menu) return;
    // The new panel is checked before the old one is touched, so an object without a Menu leaves
    // the current menu open.
    Menu* next = menu->GetComponent<Menu>();
    if (!next) {
        Log::Warning("ShowMenu: " + menu->Path() + " has no Menu");
        return;
    }
    // Showing the current menu again skips this step; otherwise it would be closed and scheduled
    // for hiding while it is being opened.
    if (currentMenu && currentMenu->gameObject != menu) {
        currentMenu->IsOpen(false);
        menuClosings_[currentMenu->gameObject] = StartRoutine(HideMenu(currentMenu->gameObject));
    }
    // A menu shown again while its closing routine waits must not be hidden under the player.
    auto pending = menuClosings_.find(menu);
    if (pending != menuClosings_.end()) {
        StopRoutine(pending->second);
        menuClosings_.erase(pending);
    }
    currentMenu = next;
    menu->SetActive(true);
    next->IsOpen(true);
}

// Hides a replaced menu once its closing animation has had 0.34 s. The particles then depend on
// which menu went: leaving "MainMenu" keeps them off, and hiding another menu, as on the way back
// to it, turns them on.
Routine MenuManager::HideMenu(SceneObject* menu) {
    co_await WaitForSeconds(kMenuHideDelay);
    menuClosings_.erase(menu);
    menu->SetActive(false);
    Open_CloseParticleSystem(menu->name != "MainMenu");
}

// Hides the panel at once, with no wait for its animation, and leaves currentMenu pointing at it.
void MenuManager::CloseMenu(SceneObject* menu) {
    if (!menu) return;
    if (Menu* m = menu->GetComponent<Menu>()) m->IsOpen(false);
    menu->SetActive(false);
    Open_CloseParticleSystem(true);
}

bool MenuManager::ShowPopUpMenu(SceneObject* menu) {
    if (popupOpened) return false;
    if (!menu) return false;
    Menu* popUp = menu->GetComponent<Menu>();
    if (!popUp) {
        Log::Warning("ShowPopUpMenu: " + menu->Path() + " has no Menu");
        return false;
    }
    HoldStill(true, false);
    // Drawn above whatever pop-up or panel opened it.
    menu->SetAsLastSibling();
    menu->SetActive(true);
    currentPopUpMenu = popUp;
    popUp->IsOpen(true);
    popupOpened = true;
    StartRising(menu);
    PlayEffect(&SoundManager::showPopup);
    return true;
}

bool MenuManager::OnlyClosingPopUps() const {
    if (popUpClosings_.empty()) return false;
    return !currentPopUpMenu || !currentPopUpMenu->IsOpen();
}

bool MenuManager::ShowPopUpMenuSoon(SceneObject* menu) {
    if (ShowPopUpMenu(menu)) return true;
    if (!menu || !OnlyClosingPopUps()) return false;
    // The latest tap wins: one pop-up waits at a time.
    if (IsRunning(pendingOpen_)) StopRoutine(pendingOpen_);
    pendingOpen_ = StartRoutine(OpenWhenFree(menu));
    return true;
}

Routine MenuManager::OpenWhenFree(SceneObject* menu) {
    while (!ShowPopUpMenu(menu)) {
        if (!OnlyClosingPopUps()) co_return;  // something else opened meanwhile
        co_await NextFrame();
    }
}

void MenuManager::ClosePopUpMenu(SceneObject* menu) {
    if (!menu) return;
    // A second close of a pop-up that is already closing (a double tap) is dropped: its late end
    // would otherwise clear popupOpened while the next pop-up is open.
    auto closing = popUpClosings_.find(menu);
    // An entry whose routine no longer runs does not block a new close.
    if (closing != popUpClosings_.end() && IsRunning(closing->second)) return;
    popUpClosings_[menu] = StartRoutine(HidePopUp(menu));
}

Routine MenuManager::HidePopUp(SceneObject* menu) {
    PlayEffect(&SoundManager::hidePopup);
    if (Menu* m = menu->GetComponent<Menu>()) m->IsOpen(false);
    const RoutineHandle fading = StartRoutine(LetTapsThroughOnceFaded(menu));
    co_await WaitForSeconds(kPopUpHideDelay);
    StopRoutine(fading);
    popUpClosings_.erase(menu);
    popupOpened = false;
    if (auto* group = menu->GetComponent<CanvasGroup>()) group->blocksRaycasts = true;
    menu->SetActive(false);
    if (coverings_ == 0) HoldStill(false, true);
    currentPopUpMenu = nullptr;
}

void MenuManager::StartRising(SceneObject* menu) {
    auto running = rises_.find(menu);
    if (running != rises_.end()) StopRoutine(running->second);
    rises_[menu] = StartRoutine(Rise(menu));
}

Routine MenuManager::Rise(SceneObject* menu) {
    auto* group = menu->GetComponent<CanvasGroup>();
    if (!group) group = menu->AddComponent<CanvasGroup>();
    Menu* popUp = menu->GetComponent<Menu>();
    Animator* animator = popUp ? popUp->_animtor : nullptr;
    const auto opening = [&] { return menu->activeInHierarchy() && (!popUp || popUp->IsOpen()); };
    // Placed once the animator has played the state its opening led to to the end; seen once
    // that state shows it clearly enough.
    const auto rising = [&] { return animator && animator->currentState() != animator->defaultState; };
    const auto placed = [&] { return !animator || (rising() && animator->normalizedTime() >= 1); };
    const auto seen = [&] { return placed() || (rising() && group->alpha >= kPopUpSeenAlpha); };
    // The animator takes the opening in this frame's animation pass: until then its state is
    // the last one's. An opening that never ends (a state that loops) still settles.
    const float until = Engine::time() + kPopUpSettleLimit;
    // Once it shows, a keyboard focus left beneath it is gone.
    bool focusChecked = false;
    const auto dropFocusBeneath = [&] {
        if (focusChecked) return;
        focusChecked = true;
        if (Button* focused = KeyboardFocus::focused(); focused && !KeyboardFocus::IsReachable(*focused))
            KeyboardFocus::Clear();
    };
    group->blocksRaycasts = true;
    group->settling = animator != nullptr;
    group->hitsFromAlpha = animator ? kPopUpSeenAlpha : 0.f;
    while (animator && opening() && Engine::time() < until) {
        co_await NextFrame();
        if (!opening()) break;
        if (seen()) dropFocusBeneath();
        if (placed()) break;
    }
    group->settling = false;
    group->hitsFromAlpha = 0;
    if (opening()) dropFocusBeneath();
    rises_.erase(menu);
}

// Once its closing animation has faded it out, a pop-up shows nothing: the tap goes to what
// lies under it, though the menu counts it open until its fixed delay ends.
Routine MenuManager::LetTapsThroughOnceFaded(SceneObject* menu) {
    auto* group = menu->GetComponent<CanvasGroup>();
    if (!group) co_return;
    while (group->alpha > 0) co_await NextFrame();
    group->blocksRaycasts = false;
}

void MenuManager::ShowPopUpOver(SceneObject* menu) {
    if (!menu) return;
    menu->SetAsLastSibling();
    menu->SetActive(true);
    std::erase(popUpsOver_, menu);
    popUpsOver_.push_back(menu);
    if (Menu* m = menu->GetComponent<Menu>()) m->IsOpen(true);
    StartRising(menu);
    PlayEffect(&SoundManager::showPopup);
}

void MenuManager::ClosePopUpOver(SceneObject* menu) {
    std::erase(popUpsOver_, menu);
    if (!menu || !menu->activeSelf()) return;
    PlayEffect(&SoundManager::hidePopup);
    if (Menu* m = menu->GetComponent<Menu>()) m->IsOpen(false);
    menu->SetActive(false);
}

SceneObject* MenuManager::TopPopUpOver() const {
    for (auto it = popUpsOver_.rbegin(); it != popUpsOver_.rend(); ++it)
        if ((*it)->activeSelf()) return *it;
    return nullptr;
}

// Both holders may be null, and outside MainScene the call does nothing, so callers need not check
// either.
void MenuManager::Open_CloseParticleSystem(bool status) {
    if (!InMainScene()) return;
    for (SceneObject* o : {particleHolder, buttonPlayParticleHolder})
        if (o) o->SetActive(status);
}

void MenuManager::HoldStill(bool still, bool particles) {
    Open_CloseParticleSystem(particles);
    if (playBreathing) playBreathing->speed = still ? 0.f : 1.f;
}

void MenuManager::CoverScreen(bool covered) {
    coverings_ = covered ? coverings_ + 1 : std::max(0, coverings_ - 1);
    if (covered) {
        HoldStill(true, false);
    } else if (coverings_ == 0 && !popupOpened) {
        // The particles belong to the main menu only.
        HoldStill(false, !currentMenu || currentMenu->gameObject->name == "MainMenu");
    }
}

void MenuManager::EnableObject(SceneObject* object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(SceneObject* object) {
    Log::Message("Disable Object");
    if (object && object->activeSelf()) object->SetActive(false);
}

void MenuManager::LoadScene(const std::string& levelName) {
    if (levelName.empty()) {
        Log::Message("Can't load scene: Level name to set");
        return;
    }
    // A false result is only logged; the caller is not told and the present scene stays.
    if (!SceneManager::LoadScene(levelName))
        Log::Message("Can't load scene: Scene '" + levelName + "' is not in the build");
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
    if (levelName.empty()) {
        Log::Message("Can't load scene: Level name to set");
        return;
    }
    if (!SceneManager::LoadSceneAsync(levelName))
        Log::Message("Can't load scene: Scene '" + levelName + "' is not in the build");
}

void MenuManager::ShowMessage(const std::string& message) { Log::Message(message); }

void MenuManager::SetMessageTitle(const std::string& text) {
    // The path is resolved from this object on each call, and a missing object or Text is skipped
    // silently.
    SceneObject* o = gameObject->Find(kMessageTitle);
    if (Text* t = o ? o->GetComponent<Text>() : nullptr) t->text = text;
}

void MenuManager::SetMessageText(const std::string& text) {
    SceneObject* o = gameObject->Find(kMessageText);
    if (Text* t = o ? o->GetComponent<Text>() : nullptr) t->text = text;
}

// Both texts are filled in before the pop-up opens, so it never appears with those of an earlier
// message.
void MenuManager::ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText) {
    Open_CloseParticleSystem(false);
    SetMessageTitle(messageTitleText);
    SetMessageText(messageText);
    ShowPopUpMenu(gameObject->Find(kMessagePopUp));
}

// Changes the header only; the pop-up itself is not opened here.
void MenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
    Open_CloseParticleSystem(false);
    SetMessageTitle(messageTitleText);
}

void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& messageText) {
    Open_CloseParticleSystem(false);
    SetMessageText(messageText);
    ShowPopUpMenu(gameObject->Find(kMessagePopUp));
}

void MenuManager::ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText) {
    ShowPopUpMessage(dialogTitleText, dialogMessageText);
}

void MenuManager::ShowPopUpDialogTitleText(const std::string& dialogTitleText) {
    ShowPopUpMessageTitleText(dialogTitleText);
}

void MenuManager::ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText) {
    ShowPopUpMessageCustomMessageText(dialogMessageText);
}

void MenuManager::StartLoading() {
    Open_CloseParticleSystem(false);
    // The loading menu is activated before its animator is told to play; a missing holder or
    // animator costs only the animation.
    if (SceneObject* loading = gameObject->Find(kLoadingMenu)) loading->SetActive(true);
    SceneObject* holder = gameObject->Find(kLoadingHolder);
    if (Animator* a = holder ? holder->GetComponent<Animator>() : nullptr) a->Play("Arriving");
}

}  // namespace lumora
