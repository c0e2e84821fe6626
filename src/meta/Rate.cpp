#include "meta/Rate.h"

#include <algorithm>
#include <cstdint>

#include "services/MenuManager.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "services/GameAnalytics.h"
#include "services/SoundManager.h"
#include "services/StoreLinks.h"

namespace lumora {


namespace {
constexpr const char* kStartsKey = "appStartedNumber";
constexpr const char* kRatedKey = "alreadyRated";

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}
}  // namespace

std::string Rate::StorePageAddress() { return StoreLinks::PageAddress(); }

int Rate::CountAppStart() {
    SettingsStore& store = SettingsStore::Get();
    appStartedNumber() = static_cast<int>(std::min<std::int64_t>(store.Increment(kStartsKey), INT32_MAX));
    // Saved here: a start closed before the splash ends is a start too.
    store.Save();
    return appStartedNumber();
}

bool Rate::CheckRatePrompt(MenuManager* menuManager, SceneObject* ratePopUp) {
    SettingsStore& store = SettingsStore::Get();
    alreadyRated() = store.HasKey(kRatedKey) ? store.GetInt(kRatedKey) : 0;
    if (alreadyRated() != 0) return false;
    appStartedNumber() = store.GetInt(kStartsKey);
    Log::Message("appStartedNumber " + std::to_string(appStartedNumber()));
    if (appStartedNumber() <= 5) return false;
    appStartedNumber() = 0;
    store.SetInt(kStartsKey, 0);
    store.Save();
    if (menuManager && ratePopUp) menuManager->ShowPopUpMenu(ratePopUp);
    return true;
}

// Set at creation too, so a star chosen in the pop-up's first frame still finds the address.
void Rate::Awake() { rateURL = StorePageAddress(); }
void Rate::Start() { rateURL = StorePageAddress(); }

// Falls back to this behaviour's own object when no PopUpRate is found.
SceneObject* Rate::PopUp() const {
    if (SceneObject* found = SceneManager::FindByName("PopUpRate")) return found;
    return gameObject;
}

void Rate::RecordAnswer() {
    alreadyRated() = 1;
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(kRatedKey, 1);
    store.Save();
}

void Rate::RateClicked(int number) {
    if (GameAnalytics::instance()) GameAnalytics::instance()->RatePresses();
    if (rateClicked) return;
    PlayClick();
    RecordAnswer();
    rateClicked = true;
    StartRoutine(ActivateStars(number));
}

void Rate::FillStars(int number) {
    SceneObject* popUp = PopUp();
    if (!popUp) return;
    for (int n = 1; n <= number; ++n) {
        const std::string id = std::to_string(n);
        SceneObject* star = popUp->Find("AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" + id + "/Star" + id);
        if (!star) continue;
        if (auto* image = star->GetComponent<Image>()) image->enabled = true;
    }
}

// Only 4 or 5 opens the page. Tapping 4 lights stars 1 to 4, opens rateURL unless it is empty, and
// closes the pop-up half a second later. A number outside 1 to 5 lights nothing and leaves the
// pop-up open.
Routine Rate::ActivateStars(int number) {
    if (number >= 1 && number <= 3) {
        FillStars(number);
        co_await WaitForSeconds(0.5f);
        HideRateMenu(PopUp());
    } else if (number == 4 || number == 5) {
        FillStars(number);
        if (SystemServices* system = Services::Get().system) {
            if (!rateURL.empty()) system->OpenURL(rateURL);
        }
        co_await WaitForSeconds(0.5f);
        HideRateMenu(PopUp());
        co_await WaitForSeconds(0.5f);
    }
    co_await NextFrame();
    RecordAnswer();
}

void Rate::NoThanks() {
    PlayClick();
    RecordAnswer();
    HideRateMenu(PopUp());
}

void Rate::HideRateMenu(SceneObject* menu) {
    PlayClick();
    SceneObject* canvas = SceneManager::Find("Canvas");
    MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
    if (menus && menu) menus->ClosePopUpMenu(menu);
}

void Rate::ShowRateMenu() {
    SceneObject* popUp = PopUp();
    if (!popUp) return;
    if (auto* anim = popUp->GetComponent<Animator>()) anim->Play("Open");
}

}  // namespace lumora
