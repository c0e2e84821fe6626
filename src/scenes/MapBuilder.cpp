#include "scenes/MapBuilder.h"

#include "catalogue/LevelsParser.h"
#include "meta/DailyRewards.h"
#include "meta/Rate.h"
#include "meta/ShopManager.h"
#include "meta/LevelSelectManager.h"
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
#include "scenes/MapWidgets.h"
#include "scenes/ShopBuilder.h"

namespace lumora {

namespace {
using W = MapWidgets;

constexpr float kViewHeight = 1480;
// The lists' origin sits this far below the top of their view, so that a snapped row and the
// start of a list show whole.
constexpr float kOriginBelowTop = 130;

SceneObject* PanelMenu(SceneObject& canvas, const char* name) {
    SceneObject* menu = W::Stretch(&canvas, name);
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
    W::Paint(menu, W::Gradient(), W::kPaper);
    SceneObject* holder = W::Stretch(menu, "AnimationHolder");
    W::IconButton(holder, "BtnBack", {-440, 700}, 112, "back", W::kApricot, [map] {
        map->PlayButtonClickSound();
        map->BackButtonPressed();
    });
    W::Label(holder, "Title", {40, 700}, {740, 110}, title, 66, W::kCocoa);

    SceneObject* view = W::Box(holder, std::string(name) + "Scroll", {0, -110}, {1000, kViewHeight});
    W::Paint(view, nullptr, Color{1, 1, 1, 0});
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

SceneObject* Pill(SceneObject& parent, const char* name, Vec2 pos, Vec2 size, const char* icon, Color iconColor,
                  Text** label) {
    SceneObject* pill = W::Box(&parent, name, pos, size);
    W::Paint(pill, W::Rounded(size.y / 2, true), W::kCard);
    W::Icon(pill, "Icon", icon, {-size.x / 2 + 58, 0}, 78, iconColor);
    *label = W::Label(pill, "Text", {30, 0}, {size.x - 140, size.y - 20}, "0", 50, W::kCocoa);
    return pill;
}

void BuildTopBar(SceneObject& canvas, LevelSelectManager* map) {
    SceneObject* bar = W::Box(&canvas, "TopBar", {0, 860}, {1080, 130});
    Text* stars = nullptr;
    Pill(*bar, "Stars", {-330, 0}, {300, 104}, "star", W::kGold, &stars);
    map->starNumberText = stars;

    Text* coins = nullptr;
    SceneObject* coinPill = Pill(*bar, "Coins", {60, 0}, {360, 104}, "coin", W::kGold, &coins);
    map->coinsNumberTexts.push_back(coins);
    W::MakeButton(coinPill, [map] {
        map->PlayButtonClickSound();
        map->OpenShop();
    });
    // The video badge sits inside the pill's right end, and the number keeps clear of it.
    coins->gameObject->anchoredPosition = {6, 0};
    coins->gameObject->sizeDelta = {172, 84};
    SceneObject* plus = W::Box(coinPill, "Plus", {128, 0}, {76, 76});
    W::Paint(plus, W::Circle(), W::kMint)->raycastTarget = false;
    W::Icon(plus, "Icon", "video", {0, 0}, 44, W::kWhite);

    SceneObject* sound = W::IconButton(bar, "BtnSound", {440, 0}, 112, "sound", W::kApricot, [map] {
        map->PlayButtonClickSound();
        map->ToggleSound();
    });
    SceneObject* off = W::Box(sound, "SoundOff", {0, 0}, {112, 112});
    W::Paint(off, W::Circle(), W::kTomato)->raycastTarget = false;
    W::Icon(off, "Icon", "sound_off", {0, 0}, 66, W::kWhite);
    off->SetActive(false);
    map->soundOffImageHolder = off;
}

void CaptionedButton(SceneObject& parent, const char* name, Vec2 pos, const char* icon, const char* caption,
                     Color color, std::function<void()> onClick) {
    SceneObject* b = W::IconButton(&parent, name, pos, 130, icon, color, std::move(onClick));
    W::Label(b, "Caption", {0, -105}, {300, 60}, caption, 34, W::kCocoa);
}

SceneObject* Particles(SceneObject& parent, const char* name, Vec2 pos, Vec2 box, Color from, Color to) {
    SceneObject* o = W::Box(&parent, name, pos, {10, 10});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->emitBox = box;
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

void BuildRatePopUp(SceneObject& popUps) {
    SceneObject* popUp = popUps.Find("PopUpRate");
    if (!popUp) popUp = W::Stretch(&popUps, "PopUpRate");
    if (!popUp->GetComponent<Image>()) W::Paint(popUp, nullptr, Color::Hex(0x2b1d14, 0.6f));
    if (!popUp->GetComponent<Animator>()) MapClips::Panel(*popUp->AddComponent<Animator>());
    if (!popUp->GetComponent<Menu>()) popUp->AddComponent<Menu>();
    auto* rate = popUp->AddComponent<Rate>();

    SceneObject* holder = popUp->Find("AnimationHolder");
    if (!holder) holder = W::Box(popUp, "AnimationHolder", {0, 0}, {960, 860});
    SceneObject* body = W::Stretch(holder, "Body");
    W::Paint(body, W::Rounded(56, true), W::kCard);
    SceneObject* header = W::Box(body, "HeaderHolder", {0, 300}, {860, 120});
    W::Label(header, "TextHeader", {0, 0}, {860, 120}, "Enjoying Lumora?", 66, W::kCocoa);
    SceneObject* content = W::Box(body, "ContentHolder", {0, -20}, {860, 460});
    W::Label(content, "Text", {0, 150}, {800, 90}, "Tap a star to rate the game", 42, W::kMuted);
    SceneObject* stars = W::Box(content, "StarsHolder", {0, -20}, {860, 170});
    for (int n = 1; n <= 5; ++n) {
        const std::string id = std::to_string(n);
        SceneObject* bg = W::Box(stars, "StarBG" + id, {(n - 3) * 165.f, 0}, {150, 150});
        W::Paint(bg, W::IconSprite("star"), W::kCardEdge);
        W::MakeButton(bg, [rate, n] { rate->RateClicked(n); });
        SceneObject* star = W::Stretch(bg, "Star" + id);
        Image* fill = W::Paint(star, W::IconSprite("star"), W::kGold);
        fill->raycastTarget = false;
        fill->enabled = false;
    }
    W::TextButton(body, "BtnNoThanks", {0, -320}, {420, 120}, "Not now", W::kMuted, [rate] { rate->NoThanks(); }, 44);
    popUp->SetActive(false);
}

SceneObject* BuildDailyReward(SceneObject& canvas, DailyRewards* daily) {
    SceneObject* popUp = W::Stretch(&canvas, "DailyReward");
    W::Paint(popUp, nullptr, Color::Hex(0x2b1d14, 0.62f));
    MapClips::DailyReward(*popUp->AddComponent<Animator>());
    SceneObject* holder = W::Box(popUp, "AnimationHolder", {0, 40}, {1000, 1180});
    SceneObject* body = W::Stretch(holder, "Body");
    W::Paint(body, W::Rounded(60, true), W::kPaper);
    SceneObject* gift = W::Box(body, "Gift", {0, 470}, {200, 200});
    W::Paint(gift, W::Circle(), W::kTomato);
    W::Icon(gift, "Icon", "gift", {0, 0}, 120, W::kWhite);
    W::Label(body, "Title", {0, 300}, {900, 110}, "Daily reward", 76, W::kCocoa);
    W::Label(body, "Subtitle", {0, 200}, {880, 70}, "Come back every day for a bigger reward", 38, W::kMuted);

    SceneObject* days = W::Box(body, "DaysHolder", {0, -10}, {940, 270});
    for (int d = 1; d <= 5; ++d) {
        SceneObject* tile = W::Box(days, "Day" + std::to_string(d), {(d - 3) * 184.f, 0}, {170, 250});
        tile->AddComponent<CanvasGroup>()->alpha = 0.4f;
        MapClips::DayTile(*tile->AddComponent<Animator>());
        W::Paint(tile, W::Rounded(34, true), d == 5 ? W::kPackCard : W::kCard);
        W::Label(tile, "DayName", {0, 82}, {160, 56}, "Day " + std::to_string(d), 36, W::kCocoa);
        W::Icon(tile, "Coin", "coin", {0, 0}, 84, W::kGold);
        W::Label(tile, "Amount", {0, -82}, {160, 60}, std::to_string(DailyRewards::DailyRewardAmount[d]), 44,
                 W::kCocoa);
    }

    SceneObject* coins = W::Box(body, "CoinsHolder", {0, -250}, {440, 120});
    SceneObject* coinsAnim = W::Stretch(coins, "AnimationHolder");
    W::Paint(coinsAnim, W::Rounded(56), W::kPackCard);
    W::Icon(coinsAnim, "Coin", "coin", {-150, 0}, 84, W::kGold);
    daily->moneyText = W::Label(coinsAnim, "Text", {40, 0}, {300, 96}, "0", 60, W::kCocoa);

    W::TextButton(body, "BtnCollect", {0, -440}, {520, 140}, "Collect", W::kMint, [daily] { daily->Collect(); }, 56);
    W::IconButton(body, "BtnClose", {420, 520}, 100, "close", W::kTomato, [daily] { daily->CloseRewardPopUp(); });
    popUp->SetActive(false);
    daily->dailyReward = popUp;
    return popUp;
}

}  // namespace

void MapBuilder::BuildMap(Scene& /*scene*/, SceneObject& canvas, SceneObject* playButton) {
    MenuManager* menus = canvas.GetComponent<MenuManager>();
    SceneObject* mainMenu = canvas.Find("MainMenu");
    SceneObject* popUps = canvas.Find("PopUps");
    if (!popUps) popUps = W::Stretch(&canvas, "PopUps");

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
        CaptionedButton(*mainMenu, "BtnMoreGames", {-220, -640}, "gamepad", "More games", W::kMint, [map] {
            map->PlayButtonClickSound();
            map->MoreGame();
        });
        CaptionedButton(*mainMenu, "BtnAchievements", {220, -640}, "trophy", "Achievements", W::kApricot, [map] {
            map->PlayButtonClickSound();
            map->ShowAchievements();
        });
        map->particleHolder = Particles(*mainMenu, "ParticleHolder", {0, -900}, {1000, 40},
                                        Color::Hex(0xf6c945, 0.9f), Color::Hex(0xf4a261, 0));
    }
    if (playButton) {
        SceneObject* around = playButton->parent() ? playButton->parent() : playButton;
        map->buttonPlayParticleHolder = Particles(*around, "ButtonPlayParticleHolder", playButton->anchoredPosition,
                                                  {playButton->sizeDelta.x * 0.8f, 30}, Color::Hex(0xffffff, 0.9f),
                                                  Color::Hex(0xf6c945, 0));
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
    }

    // Pop-ups.
    map->quitPopUp = ShopBuilder::MessagePopUp(*popUps, "PopUpQuit", "Leaving already?",
                                               "Your progress is saved. Come back soon!", "home", "Stay", [map] {
                                                   map->PlayButtonClickSound();
                                                   map->ContinueGamePlay();
                                               });
    if (SceneObject* stay = map->quitPopUp->Find("AnimationHolder/Body/BtnOk")) {
        stay->anchoredPosition = {200, -270};
        stay->sizeDelta = {340, 130};
        W::TextButton(map->quitPopUp->Find("AnimationHolder/Body"), "BtnQuit", {-200, -270}, {340, 130}, "Quit",
                      W::kTomato, [map] {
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

    // Banners over everything but the curtain; the curtain and the tap blocker on top.
    shop->addCoinsAnimationHolder->SetAsLastSibling();
    shop->addCoinsGameOverAnimationHolder->SetAsLastSibling();
    // The same curtain as the gameplay scene's, so the two halves of a transition match.
    map->loadingHolder = LoadingCurtain::Build(canvas);
    map->loadingHolder->SetActive(false);
    SceneObject* blocker = W::Stretch(&canvas, "ClicksBlocker");
    W::Paint(blocker, nullptr, Color{1, 1, 1, 0});
    blocker->SetActive(false);
    map->clicksBlocker = blocker;

    if (LevelsParser* parser = LevelsParser::levelParser) {
        parser->packTemplate = MapTemplates::Pack;
        parser->worldTabTemplate = MapTemplates::WorldTab;
        parser->levelTileTemplate = MapTemplates::LevelTile;
    }
    MenuManager::rateCheck = [](MenuManager& m) { Rate::CheckRatePrompt(&m, m.ratePopUp); };
}

}  // namespace lumora
