#include "scenes/MainScene.h"

#include <cmath>
#include <functional>
#include <string>

#include "meta/LevelSelectManager.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/DailyCalendarPanel.h"
#include "scenes/MenuLayout.h"
#include "scenes/FriendPuzzlesPanel.h"
#include "scenes/RefusedLinkNotice.h"
#include "scenes/LoadingCurtain.h"
#include "scenes/MapBuilder.h"
#include "scenes/HowToPlay.h"
#include "scenes/HowToPlayPopUp.h"
#include "scenes/PopUpPanel.h"
#include "scenes/SettingsPopUp.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/NotificationsManager.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

void Click() {
    // Without a SoundManager the click is silent and the handler carries on.
    if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
}

SceneObject* BuildMainMenu(SceneObject& canvas) {
    SceneObject* menu = Widgets::Fill(&canvas, "MainMenu");
    menu->AddComponent<Menu>();
    Clips::AddMenuStates(*menu->AddComponent<Animator>());

    Widgets::LetterTiles(menu, "Logo", "LUMORA", {0, 520}, 140, 12);
    Widgets::TextNode(menu, "Tagline", "Find every word on the plate", Theme::kBodyFont * 0.9f, Theme::Wood, {0, 395},
                      {900, 70});

    // A serving plate with letters round its rim; the play button sits in its middle.
    Widgets::ImageNode(menu, "PlateShadow", "circle", Theme::Shadow, {0, -154}, {700, 700})->raycastTarget = false;
    SceneObject* plate = Widgets::Node(menu, "Plate", {0, -130}, {700, 700});
    Widgets::AddImage(plate, "circle", Theme::Flour)->raycastTarget = false;
    Widgets::ImageNode(plate, "Rim", "ring_thick", Theme::Crust, {0, 0}, {600, 600})->raycastTarget = false;
    const char* letters = "SPOTWORD";
    for (int i = 0; i < 8; ++i) {
        const float a = 3.14159265f * 2 * i / 8 + 3.14159265f / 2;
        const Vec2 p{std::cos(a) * 252, std::sin(a) * 252};
        Image* tile = Widgets::ImageNode(plate, "Letter" + std::to_string(i), "tile", Theme::Cream, p, {82, 82});
        tile->raycastTarget = false;
        Widgets::ImageNode(tile->gameObject, "Glyph", "glyph_" + std::string(1, letters[i]), Theme::Wood, {0, 2},
                           {50, 50})
            ->raycastTarget = false;
    }

    Button* play = Widgets::IconButton(menu, "ButtonPlay", "play", Widgets::ButtonStyle::Tomato, {0, -130}, 330, nullptr);
    SceneObject* face = play->gameObject->Find("Face");
    if (SceneObject* icon = face->Find("Icon")) {
        icon->anchoredPosition = {12, 34};
        icon->sizeDelta = {150, 150};
    }
    Widgets::TextNode(face, "Label", "PLAY", Theme::kButtonFont, Theme::White, {0, -88}, {240, 70})->raycastTarget =
        false;
    Animator* breathe = play->gameObject->AddComponent<Animator>();
    breathe->AddState("Breathe", Clips::Breathe(0.035f, 1.8f));

    // Below the plate: the one step back into the game; the map wires it.
    // Enter and Space go on with the game from here.
    Widgets::TextButton(menu, "BtnContinue", "Continue", Widgets::ButtonStyle::Tomato, {0, -575}, {600, 130}, nullptr)
        ->mainAction = 1;
    return menu;
}

}  // namespace

void MainScene::Build(Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();
    auto* menus = canvas->AddComponent<MenuManager>();
    Widgets::KitchenBackdrop(canvas);

    SceneObject* mainMenu = BuildMainMenu(*canvas);
    menus->currentMenu = mainMenu->GetComponent<Menu>();

    SceneObject* popUps = Widgets::Fill(canvas, "PopUps");
    PopUpPanel::PanelSpec message;
    message.name = "PopUpMessage";
    message.icon = "heart";
    message.buttons.push_back({"BtnOk", "OK", Widgets::ButtonStyle::Basil, nullptr});
    PopUpPanel::Parts messageParts = PopUpPanel::Build(*popUps, message);
    messageParts.root->Find("AnimationHolder/Body/ButtonsHolder/BtnOk")->GetComponent<Button>()->AddListener(
        [menus, popUp = messageParts.root] {
            Click();
            menus->ClosePopUpMenu(popUp);
        });
    HowToPlay* howToPlay = HowToPlayPopUp::Build(*popUps, menus, true);
    SceneObject* settings = SettingsPopUp::Build(
        *popUps, {.close = [menus] { menus->ClosePopUpMenu(menus->gameObject->Find("PopUps/PopUpSettings")); },
                  .howToPlay = [howToPlay] { howToPlay->Open(); },
                  .toggleMusic = nullptr});
    // The rate pop-up's place; the map fills it.
    Widgets::Fill(popUps, "PopUpRate")->SetActive(false);

    SceneObject* settingsButton = Widgets::IconButton(mainMenu, "BtnSettings", "gear", Widgets::ButtonStyle::Wood,
                                                      {0, MenuLayout::kRowY}, MenuLayout::kButtonSide, [menus, settings] {
                                                          Click();
                                                          menus->ShowPopUpMenuSoon(settings);
                                                      })
                                      ->gameObject;
    Widgets::TextNode(settingsButton, "Caption", "Settings", MenuLayout::kCaptionFont, Theme::Cocoa,
                      {0, MenuLayout::kCaptionY}, {MenuLayout::kCaptionWidth, 60});
    // How to play, above the title.
    Widgets::IconButton(mainMenu, "BtnHowToPlay", "question", Widgets::ButtonStyle::Wood, {-440, 700}, 100,
                        [howToPlay] {
                            Click();
                            howToPlay->Open();
                        });

    SceneObject* loadingMenu = LoadingCurtain::BuildLoadingMenu(*canvas);

    // The daily puzzle: its entry above the plate, its calendar among the pop-ups.
    DailyCalendarPanel* daily = DailyCalendarPanel::Build(*popUps, menus);
    Button* dailyButton = Widgets::TextButton(mainMenu, "BtnDaily", "Daily puzzle", Widgets::ButtonStyle::Basil,
                                              {-235, 268}, {440, 100}, [daily] {
                                                  Click();
                                                  daily->Open();
                                              });
    // Puzzles players make and pass on sit beside it: one entry, its choices in the pop-up.
    FriendPuzzlesPanel* friends = FriendPuzzlesPanel::Build(*popUps, menus);
    canvas->AddComponent<RefusedLinkNotice>()->panel = friends;
    Button* friendsButton = Widgets::TextButton(mainMenu, "BtnFriends", "Friend puzzles", Widgets::ButtonStyle::Wood,
                                                {235, 268}, {440, 100}, [friends] {
                                                    Click();
                                                    friends->Open();
                                                });
    for (Button* b : {dailyButton, friendsButton})
        if (SceneObject* label = b->gameObject->Find("Face/Label"))
            if (auto* text = label->GetComponent<Text>()) text->fontSize = Theme::kBodyFont * 0.85f;

    // --- the map of packs, worlds and levels hooks in here ---
    MapBuilder::BuildMap(scene, *canvas, mainMenu->Find("ButtonPlay"));
    if (SceneObject* mapObject = canvas->Find("LevelSelectManager"))
        if (auto* map = mapObject->GetComponent<LevelSelectManager>()) map->showDailyCalendar = [daily] { daily->Open(); };

    // The loading panel covers everything, the map's own layers included.
    loadingMenu->SetAsLastSibling();

    // Each arrival here moves the reminder 48 hours ahead of this visit.
    scene.CreateRoot("NotificationsManager")->AddComponent<NotificationsManager>();
}

}  // namespace lumora
