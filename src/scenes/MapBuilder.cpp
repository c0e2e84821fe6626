#include "scenes/MapBuilder.h"

#include "catalogue/LevelsParser.h"
#include "meta/DailyRewards.h"
#include "meta/Rate.h"
#include "meta/ShopManager.h"
#include "meta/LevelSelectManager.h"
#include "meta/MapLists.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/LoadingCurtain.h"
#include "scenes/MapClips.h"
#include "scenes/MapTemplates.h"
#include "scenes/MenuLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "scenes/ShopBuilder.h"
#include "scenes/SoundOffMark.h"
#include "scenes/ToastView.h"
#include "services/StoreLinks.h"

namespace lumora {

namespace {
using W = Widgets;

// Height of the scroll view, and also the divisor that turns the origin offset below into an
// anchor fraction, so both uses must change together.
constexpr float kViewHeight = 1480;
// The lists' origin sits this far below the top of their view, so that a snapped row and the
// start of a list show whole.
constexpr float kOriginBelowTop = 130;

// Makes a full-size panel that starts hidden, with the Menu and the "IsOpen" states of
// MapClips::Panel. Those clips also scale a child named "AnimationHolder", which is not created
// here: whoever fills the panel has to supply it under that name.
SceneObject* PanelMenu(SceneObject& canvas, const char* name) {
    SceneObject* menu = W::Fill(&canvas, name);
    menu->AddComponent<Menu>();
    MapClips::Panel(*menu->AddComponent<Animator>());
    menu->SetActive(false);
    return menu;
}

// A full-screen list screen: a header with a back button and a vertical scroll view whose
// content (named `holderName`) grows with its pack blocks.
SceneObject* ListMenu(SceneObject& canvas, const char* name, const char* title, const char* holderName,
                      LevelSelectManager* map) {
    SceneObject* menu = PanelMenu(canvas, name);
    W::AddImage(menu, Theme::MapBackdrop(), Theme::Cream);
    SceneObject* holder = W::Fill(menu, "AnimationHolder");
    // The header keeps to the top of the screen's safe area.
    W::PinToSafeTop(W::FlatIconButton(holder, "BtnBack", {-440, 700}, 112, "back", Theme::Apricot, [map] {
        map->PlayButtonClickSound();
        map->BackButtonPressed();
    }));
    W::PinToSafeTop(W::TextNode(holder, "Title", title, 66, Theme::Cocoa, {40, 700}, {740, 110})->gameObject);

    SceneObject* view = W::Node(holder, std::string(name) + "Scroll", {0, -110}, {1000, kViewHeight});
    // A taller screen shows more of the list, from under the header to the safe area's bottom.
    W::GrowWithScreen(view, true, true);
    W::AddImage(view, nullptr, Theme::Clear);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;

    SceneObject* content = view->AddChild(holderName);
    content->anchorMin = content->anchorMax = {0.5f, 1 - kOriginBelowTop / kViewHeight};
    content->pivot = {0.5f, 0.5f};
    content->sizeDelta = {1000, kViewHeight};
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->paddingTop = 100;
    column->paddingBottom = 80;
    column->spacing = 44;
    column->childAlignment = LayoutGroup::Alignment::UpperCenter;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    return menu;
}

// Builds a rounded counter with an icon at the left and a number beside it. The number's Text
// comes back through `label`, which is written without a check and so must point to a real
// variable. At a width of 300 the icon's centre lies at -150 + 58 = -92 and the text box is 160
// wide.
SceneObject* Pill(SceneObject& parent, const char* name, Vec2 pos, Vec2 size, const char* icon, Color iconColor,
                  Text** label) {
    SceneObject* pill = W::Node(&parent, name, pos, size);
    // A corner radius of half the height makes the two ends full half circles.
    W::AddImage(pill, Theme::Rounded(size.y / 2, true), Theme::Flour);
    W::Icon(pill, "Icon", icon, {-size.x / 2 + 58, 0}, 78, iconColor);
    *label = W::TextNode(pill, "Text", "0", 50, Theme::Cocoa, {30, 0}, {size.x - 140, size.y - 20});
    return pill;
}

void BuildTopBar(SceneObject& canvas, LevelSelectManager* map) {
    SceneObject* bar = W::PinToSafeTop(W::Node(&canvas, "TopBar", {0, 860}, {1080, 130}));
    Text* stars = nullptr;
    Pill(*bar, "Stars", {-330, 0}, {300, 104}, "star", Theme::Butter, &stars);
    map->starNumberText = stars;

    Text* coins = nullptr;
    SceneObject* coinPill = Pill(*bar, "Coins", {60, 0}, {360, 104}, "coin", Theme::Butter, &coins);
    map->coinsNumberTexts.push_back(coins);
    W::AddButton(coinPill, [map] {
        map->PlayButtonClickSound();
        map->OpenShop();
    });
    // The video badge sits inside the pill's right end, and the number keeps clear of it.
    coins->gameObject->anchoredPosition = {6, 0};
    coins->gameObject->sizeDelta = {172, 84};
    SceneObject* plus = W::Node(coinPill, "Plus", {128, 0}, {76, 76});
    W::AddImage(plus, Theme::FlatCircle(), Theme::Basil)->raycastTarget = false;
    W::Icon(plus, "Icon", "video", {0, 0}, 44, Theme::White);

    SceneObject* sound = W::FlatIconButton(bar, "BtnSound", {440, 0}, 112, "sound", Theme::Apricot, [map] {
        map->PlayButtonClickSound();
        map->ToggleSound();
    });
    SceneObject* off = W::Node(sound, "SoundOff", {0, 0}, {112, 112});
    W::AddImage(off, Theme::FlatCircle(), Theme::Tomato)->raycastTarget = false;
    W::Icon(off, "Icon", "sound_off", {0, 0}, 66, Theme::White);
    off->SetActive(false);
    map->soundOffImageHolder = off;
    sound->AddComponent<SoundOffMark>()->mark = off;
}

void CaptionedButton(SceneObject& parent, const char* name, Vec2 pos, const char* icon, const char* caption,
                     Color color, std::function<void()> onClick) {
    SceneObject* b = W::FlatIconButton(&parent, name, pos, MenuLayout::kButtonSide, icon, color, std::move(onClick));
    W::TextNode(b, "Caption", caption, MenuLayout::kCaptionFont, Theme::Cocoa, {0, MenuLayout::kCaptionY},
                {MenuLayout::kCaptionWidth, 60});
}

// Adds a looping emitter and returns its object so that the caller can show or hide it. The node's
// own size is nominal, as `box` sets the area the particles come from. Callers pass an end colour
// with zero alpha, so that particles fade out instead of vanishing at full strength.
SceneObject* Particles(SceneObject& parent, const char* name, Vec2 pos, Vec2 box, Color from, Color to) {
    SceneObject* o = W::Node(&parent, name, pos, {10, 10});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->emitBox = box;
    // If the rate is per second and the lifetime in seconds, about 6 * 3.5 = 21 particles are
    // alive at a time.
    ps->emissionRate = 6;
    ps->lifetime = 3.5f;
    ps->startSpeed = 60;
    ps->direction = 90;
    ps->spreadDegrees = 40;
    ps->startSize = 22;
    ps->endSize = 6;
    ps->startColor = from;
    ps->endColor = to;
    ps->loop = true;
    ps->playOnAwake = true;
    ps->Play();
    return o;
}

// Completes a rate pop-up that may already exist: the root, dim image, Animator, Menu and holder
// are added just where they are lacking. The Rate component and the body are added without such a
// check, so this must run once per canvas.
void BuildRatePopUp(SceneObject& popUps) {
    SceneObject* popUp = popUps.Find("PopUpRate");
    if (!popUp) popUp = W::Fill(&popUps, "PopUpRate");
    if (!popUp->GetComponent<Image>()) W::AddImage(popUp, nullptr, Theme::Dim);
    if (!popUp->GetComponent<Animator>()) MapClips::Panel(*popUp->AddComponent<Animator>());
    if (!popUp->GetComponent<Menu>()) popUp->AddComponent<Menu>();
    auto* rate = popUp->AddComponent<Rate>();

    SceneObject* holder = popUp->Find("AnimationHolder");
    if (!holder) holder = W::Node(popUp, "AnimationHolder", {0, 0}, {960, 860});
    SceneObject* body = W::Fill(holder, "Body");
    W::AddImage(body, Theme::Rounded(56, true), Theme::Flour);
    SceneObject* header = W::Node(body, "HeaderHolder", {0, 300}, {860, 120});
    W::TextNode(header, "TextHeader", "Enjoying Lumora?", 66, Theme::Cocoa, {0, 0}, {860, 120});
    SceneObject* content = W::Node(body, "ContentHolder", {0, -20}, {860, 460});
    W::TextNode(content, "Text", "Tap a star to rate the game", 42, Theme::Wood, {0, 150}, {800, 90});
    SceneObject* stars = W::Node(content, "StarsHolder", {0, -20}, {860, 170});
    for (int n = 1; n <= 5; ++n) {
        const std::string id = std::to_string(n);
        // Star 3 sits in the middle and the rest are 165 apart: star 1 at -330, star 5 at 330,
        // with gaps of 15 between the 150-unit images.
        SceneObject* bg = W::Node(stars, "StarBG" + id, {(n - 3) * 165.f, 0}, {150, 150});
        W::AddImage(bg, Theme::FlatIcon("star"), Theme::Crust);
        // `n` is captured by value, so each star reports its own number after the loop has ended.
        W::AddButton(bg, [rate, n] { rate->RateClicked(n); });
        SceneObject* star = W::Fill(bg, "Star" + id);
        Image* fill = W::AddImage(star, Theme::FlatIcon("star"), Theme::Butter);
        // The filled star lies over the outline that carries the button, so it must not catch the
        // tap.
        fill->raycastTarget = false;
        // Just the image is switched off, not the object, so a star is filled in by enabling its
        // Image.
        fill->enabled = false;
    }
    W::FlatTextButton(body, "BtnNoThanks", {0, -320}, {420, 120}, "Not now", Theme::Wood, [rate] { rate->NoThanks(); }, 44);
    popUp->SetActive(false);
}

SceneObject* BuildDailyReward(SceneObject& canvas, DailyRewards* daily) {
    SceneObject* popUp = W::Fill(&canvas, "DailyReward");
    W::AddImage(popUp, nullptr, Theme::DimReward);
    MapClips::DailyReward(*popUp->AddComponent<Animator>());
    SceneObject* holder = W::Node(popUp, "AnimationHolder", {0, 40}, {1000, 1180});
    SceneObject* body = W::Fill(holder, "Body");
    W::AddImage(body, Theme::Rounded(60, true), Theme::Cream);
    W::IconDisc(body, "Gift", {0, 470}, 200, Theme::Tomato, "gift", 120);
    W::TextNode(body, "Title", "Daily reward", 76, Theme::Cocoa, {0, 300}, {900, 110});
    W::TextNode(body, "Subtitle", "Come back every day for a bigger reward", 38, Theme::Wood, {0, 200}, {880, 70});

    SceneObject* days = W::Node(body, "DaysHolder", {0, -10}, {940, 270});
    for (int d = 1; d <= 5; ++d) {
        SceneObject* tile = W::Node(days, "Day" + std::to_string(d), {(d - 3) * 184.f, 0}, {170, 250});
        tile->AddComponent<CanvasGroup>()->alpha = 0.4f;
        MapClips::DayTile(*tile->AddComponent<Animator>());
        W::AddImage(tile, Theme::Rounded(34, true), d == 5 ? Theme::Peach : Theme::Flour);
        W::TextNode(tile, "DayName", "Day " + std::to_string(d), 36, Theme::Cocoa, {0, 82}, {160, 56});
        W::Icon(tile, "Coin", "coin", {0, 0}, 84, Theme::Butter);
        W::TextNode(tile, "Amount", std::to_string(DailyRewards::DailyRewardAmount[d]), 44,
                 Theme::Cocoa, {0, -82}, {160, 60});
    }

    SceneObject* coins = W::Node(body, "CoinsHolder", {0, -250}, {440, 120});
    SceneObject* coinsAnim = W::Fill(coins, "AnimationHolder");
    W::AddImage(coinsAnim, Theme::Rounded(56), Theme::Peach);
    W::Icon(coinsAnim, "Coin", "coin", {-150, 0}, 84, Theme::Butter);
    daily->moneyText = W::TextNode(coinsAnim, "Text", "0", 60, Theme::Cocoa, {40, 0}, {300, 96});

    W::FlatTextButton(body, "BtnCollect", {0, -440}, {520, 140}, "Collect", Theme::Basil, [daily] { daily->Collect(); }, 56)
        ->GetComponent<Button>()
        ->mainAction = 1;
    W::FlatIconButton(body, "BtnClose", {420, 520}, 100, "close", Theme::Tomato, [daily] { daily->CloseRewardPopUp(); });
    popUp->SetActive(false);
    daily->dailyReward = popUp;
    return popUp;
}

}  // namespace

void MapBuilder::BuildMap(Scene& /*scene*/, SceneObject& canvas, SceneObject* playButton) {
    MenuManager* menus = canvas.GetComponent<MenuManager>();
    SceneObject* mainMenu = canvas.Find("MainMenu");
    SceneObject* popUps = canvas.Find("PopUps");
    if (!popUps) popUps = W::Fill(&canvas, "PopUps");

    auto* map = canvas.AddChild("LevelSelectManager")->AddComponent<LevelSelectManager>();
    map->menuManager = menus;
    map->mainMenu = mainMenu;

    // Screens, right above the main menu and below the pop-ups.
    int index = mainMenu ? mainMenu->GetSiblingIndex() + 1 : 0;
    map->worldSelectMenu = ListMenu(canvas, "WorldSelectMenu", "Choose a world", "WorldPacksHolder", map);
    map->levelSelectMenu = ListMenu(canvas, "LevelSelectMenu", "Choose a level", "LevelPacksHolder", map);
    map->shopMenu = PanelMenu(canvas, "ShopMenu");
    for (SceneObject* screen : {map->worldSelectMenu, map->levelSelectMenu, map->shopMenu})
        screen->SetSiblingIndex(index++);

    BuildTopBar(canvas, map);
    canvas.Find("TopBar")->SetSiblingIndex(index++);

    if (mainMenu) {
        if (!StoreLinks::HomePage().empty())
            CaptionedButton(*mainMenu, "BtnMoreGames", {-MenuLayout::kRowStep, MenuLayout::kRowY}, "gamepad", "More games", Theme::Basil, [map] {
                map->PlayButtonClickSound();
                map->MoreGame();
            });
        CaptionedButton(*mainMenu, "BtnAchievements", {MenuLayout::kRowStep, MenuLayout::kRowY}, "trophy", "Achievements", Theme::Apricot, [map] {
            map->PlayButtonClickSound();
            map->ShowAchievements();
        });
        map->particleHolder = Particles(*mainMenu, "ParticleHolder", {0, -900}, {1000, 40},
                                        Theme::SparkGold.WithAlpha(0.9f), Theme::SparkOrange.WithAlpha(0));
    }
    if (SceneObject* next = mainMenu ? mainMenu->Find("BtnContinue") : nullptr) {
        map->continueButton = next;
        Button* button = next->GetComponent<Button>();
        if (!button) button = next->AddComponent<Button>();
        button->AddListener([map] {
            map->PlayButtonClickSound();
            map->ContinueLastLevel();
        });
    }
    if (playButton) {
        SceneObject* around = playButton->parent() ? playButton->parent() : playButton;
        map->buttonPlayParticleHolder = Particles(*around, "ButtonPlayParticleHolder", playButton->anchoredPosition,
                                                  {playButton->sizeDelta.x * 0.8f, 30}, Theme::White.WithAlpha(0.9f),
                                                  Theme::SparkGold.WithAlpha(0));
        playButton->SetAsLastSibling();
        Button* button = playButton->GetComponent<Button>();
        if (!button) button = playButton->AddComponent<Button>();
        button->AddListener([map] {
            map->PlayButtonClickSound();
            map->ShowWorldSelectMenu();
        });
    }
    if (menus) {
        menus->particleHolder = map->particleHolder;
        menus->buttonPlayParticleHolder = map->buttonPlayParticleHolder;
        if (playButton) menus->playBreathing = playButton->GetComponent<Animator>();
    }

    // Pop-ups.
    map->quitPopUp = ShopBuilder::MessagePopUp(*popUps, "PopUpQuit", "Quit Lumora?",
                                               "Your progress is saved. Come back soon!", "home", "Stay", [map] {
                                                   map->PlayButtonClickSound();
                                                   map->ContinueGamePlay();
                                               });
    if (SceneObject* stay = map->quitPopUp->Find("AnimationHolder/Body/BtnOk")) {
        stay->anchoredPosition = {200, -270};
        stay->sizeDelta = {340, 130};
        W::FlatTextButton(map->quitPopUp->Find("AnimationHolder/Body"), "BtnQuit", {-200, -270}, {340, 130}, "Quit",
                      Theme::Tomato, [map] {
                          map->PlayButtonClickSound();
                          map->CloseGame();
                      });
    }
    map->congratulationPopup = ShopBuilder::MessagePopUp(
        *popUps, "PopUpCongratulation", "Well done, chef!", "You have solved every level of Lumora.", "trophy", "OK",
        [map] {
            if (map->menuManager) map->menuManager->ClosePopUpMenu(map->congratulationPopup);
        });
    map->noInternetPopup = ShopBuilder::MessagePopUp(
        *popUps, "PopUpNoInternet", "No connection",
        "The shop needs an internet connection. Please check your network and try again.", "close", "OK", [map] {
            if (map->menuManager) map->menuManager->ClosePopUpMenu(map->noInternetPopup);
        });
    BuildRatePopUp(*popUps);

    // The shop and its banners; in the map the "no video" message is a pop-up.
    ShopManager* shop = ShopBuilder::AddShopManager(canvas, *popUps, [menus](SceneObject* p) {
        if (menus) menus->ClosePopUpMenu(p);
    });
    map->coinsNumberTexts.push_back(ShopBuilder::FillShopPanel(*map->shopMenu, shop, [map] {
        map->PlayButtonClickSound();
        map->CloseShop();
    }));

    auto* daily = canvas.AddChild("DailyRewards")->AddComponent<DailyRewards>();
    BuildDailyReward(canvas, daily);

    map->toast = ToastView::Build(canvas);

    // Banners over everything but the curtain; the curtain and the tap blocker on top.
    shop->addCoinsAnimationHolder->SetAsLastSibling();
    shop->addCoinsGameOverAnimationHolder->SetAsLastSibling();
    // The same curtain as the gameplay scene's, so the two halves of a transition match.
    map->loadingHolder = LoadingCurtain::Build(canvas);
    map->loadingHolder->SetActive(false);
    SceneObject* blocker = W::Fill(&canvas, "ClicksBlocker");
    W::AddImage(blocker, nullptr, Theme::Clear);
    blocker->SetActive(false);
    map->clicksBlocker = blocker;

    auto* lists = map->gameObject->AddComponent<MapLists>();
    lists->packTemplate = MapTemplates::Pack;
    lists->worldTabTemplate = MapTemplates::WorldTab;
    lists->levelTileTemplate = MapTemplates::LevelTile;
    if (menus) menus->rateCheck = [](MenuManager& m) { Rate::CheckRatePrompt(&m, m.ratePopUp); };
}

}  // namespace lumora
