#include "scenes/ShopBuilder.h"

#include "meta/ShopManager.h"
#include "services/Menu.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "scenes/MapClips.h"
#include "scenes/MapWidgets.h"

namespace lumora {

namespace {
using W = MapWidgets;

SceneObject* Banner(SceneObject& parent, const char* name, float y) {
    SceneObject* banner = W::Box(&parent, name, {0, y}, {520, 150});
    SceneObject* holder = W::Stretch(banner, "AnimationHolder");
    SceneObject* coins = W::Stretch(holder, "CoinsHolder");
    W::Paint(coins, W::Rounded(70), W::kMint);
    W::Icon(coins, "Coin", "coin", {-150, 0}, 96, W::kGold);
    W::Label(coins, "CoinsNumberTextShop", {50, 0}, {300, 110}, "+30", 72, W::kWhite);
    MapClips::Banner(*banner->AddComponent<Animator>());
    banner->SetActive(false);
    return banner;
}
}  // namespace

SceneObject* ShopBuilder::MessagePopUp(SceneObject& parent, const char* name, const char* title, const char* message,
                                       const char* icon, const char* buttonCaption, std::function<void()> onButton) {
    SceneObject* popUp = W::Stretch(&parent, name);
    W::Paint(popUp, nullptr, Color::Hex(0x2b1d14, 0.6f));
    SceneObject* holder = W::Box(popUp, "AnimationHolder", {0, 0}, {900, 760});
    SceneObject* body = W::Stretch(holder, "Body");
    W::Paint(body, W::Rounded(56, true), W::kCard);
    SceneObject* disc = W::Box(body, "IconDisc", {0, 300}, {180, 180});
    W::Paint(disc, W::Circle(), W::kApricot);
    W::Icon(disc, "Icon", icon, {0, 0}, 110, W::kWhite);
    W::Label(body, "Title", {0, 150}, {800, 100}, title, 62, W::kCocoa);
    // Two or three readable lines rather than one line shrunk to fit.
    Text* text = W::Label(body, "Message", {0, -20}, {780, 220}, message, 46, W::kMuted);
    text->wrap = true;
    text->bestFit = true;
    W::TextButton(body, "BtnOk", {0, -270}, {440, 130}, buttonCaption, W::kMint, std::move(onButton));
    popUp->AddComponent<Menu>();
    MapClips::Panel(*popUp->AddComponent<Animator>());
    popUp->SetActive(false);
    return popUp;
}

Text* ShopBuilder::FillShopPanel(SceneObject& panel, ShopManager* shop, std::function<void()> onClose) {
    if (!panel.GetComponent<Image>()) W::Paint(&panel, nullptr, Color::Hex(0x2b1d14, 0.55f));
    SceneObject* holder = panel.Find("AnimationHolder");
    if (!holder) holder = W::Box(&panel, "AnimationHolder", {0, 20}, {960, 1080});
    SceneObject* body = W::Stretch(holder, "Body");
    W::Paint(body, W::Rounded(60, true), W::kPaper);

    W::Label(body, "Title", {0, 440}, {700, 110}, "Coin shop", 72, W::kCocoa);
    W::IconButton(body, "BtnClose", {400, 460}, 110, "close", W::kTomato, std::move(onClose));

    SceneObject* balance = W::Box(body, "Balance", {0, 290}, {440, 120});
    W::Paint(balance, W::Rounded(56), W::kPackCard);
    W::Icon(balance, "Coin", "coin", {-140, 0}, 86, W::kGold);
    Text* coins = W::Label(balance, "CoinsNumberText", {40, 0}, {280, 90}, "0", 60, W::kCocoa);

    SceneObject* offer = W::Box(body, "VideoOffer", {0, -160}, {840, 620});
    W::Paint(offer, W::Rounded(50, true), W::kCard);
    SceneObject* disc = W::Box(offer, "VideoIcon", {0, 170}, {220, 220});
    W::Paint(disc, W::Circle(), W::kApricot);
    W::Icon(disc, "Icon", "video", {0, 0}, 130, W::kWhite);
    W::Label(offer, "OfferTitle", {0, 0}, {760, 90}, "Watch a video", 58, W::kCocoa);
    W::Label(offer, "OfferText", {0, -80}, {760, 70}, "and earn 30 coins", 42, W::kMuted);
    SceneObject* watch = W::TextButton(offer, "BtnWatchVideo", {0, -210}, {520, 140}, "Watch", W::kMint,
                                       [shop] {
                                           if (shop) shop->WatchVideoForCoins(0);
                                       },
                                       54);
    SceneObject* caption = watch->Find("Text");
    caption->anchoredPosition = {-85, 0};
    caption->sizeDelta = {250, 110};
    W::Icon(watch, "Coin", "coin", {85, 0}, 68, W::kGold);
    W::Label(watch, "Amount", {175, 0}, {110, 90}, "+30", 50, W::kWhite);
    return coins;
}

ShopManager* ShopBuilder::AddShopManager(SceneObject& parent, SceneObject& popUps,
                                         std::function<void(SceneObject*)> closeNoVideo) {
    SceneObject* holder = parent.AddChild("ShopManager");
    auto* shop = holder->AddComponent<ShopManager>();
    SceneObject* noVideo = nullptr;
    noVideo = MessagePopUp(popUps, "PopUpVideoNotAvailable", "No video right now",
                           "There is no video to watch at the moment. Please try again a little later.", "video",
                           "OK", [closeNoVideo, pops = &popUps] {
                               if (closeNoVideo) closeNoVideo(pops->Find("PopUpVideoNotAvailable"));
                           });
    shop->videoNotAvailablePopup = noVideo;
    shop->addCoinsAnimationHolder = Banner(parent, "AddCoinsAnimationHolder", 690);
    shop->addCoinsGameOverAnimationHolder = Banner(parent, "AddCoinsGameOverAnimationHolder", 760);
    return shop;
}

}  // namespace lumora
