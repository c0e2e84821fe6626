#include "scenes/HowToPlay.h"

#include "catalogue/SettingsKeys.h"
#include "meta/SplashScene.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "services/MenuManager.h"

namespace lumora {

void HowToPlay::Start() {
    // A launch that came through the splash, on a device that never saw the cards.
    if (openOnFirstLaunch && SplashScene::cameThroughSplash() &&
        !SettingsStore::Get().HasKey(SettingsKeys::HowToPlaySeen))
        Open();
}

bool HowToPlay::shown() const { return popUp && popUp->activeSelf(); }

void HowToPlay::Open() {
    if (!popUp) return;
    Show(0);
    if (menus) menus->ShowPopUpOver(popUp);
    else popUp->SetActive(true);
}

void HowToPlay::Next() {
    if (page + 1 < int(cards.size())) Show(page + 1);
    else Close();
}

void HowToPlay::Back() {
    if (page > 0) Show(page - 1);
}

void HowToPlay::Close() {
    SettingsStore& store = SettingsStore::Get();
    if (store.GetInt(SettingsKeys::HowToPlaySeen) != 1) {
        store.SetInt(SettingsKeys::HowToPlaySeen, 1);
        store.Save();
    }
    if (!popUp) return;
    if (menus) menus->ClosePopUpOver(popUp);
    else popUp->SetActive(false);
}

void HowToPlay::Show(int index) {
    page = index;
    for (int i = 0; i < int(cards.size()); ++i) cards[i]->SetActive(i == index);
    for (int i = 0; i < int(dots.size()); ++i) dots[i]->color = i == index ? Theme::Tomato : Theme::Crust;
    if (backButton) backButton->SetActive(index > 0);
    const bool last = index + 1 == int(cards.size());
    if (nextLabel) nextLabel->text = last ? "Let's cook!" : "Next";
}

}  // namespace lumora
