#include "scenes/ShopBuilder.h"

#include "meta/ShopManager.h"
#include "services/Menu.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MapClips.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

namespace {
using W = Widgets;

// Built inactive, with the Animator on the banner itself and the visible content two levels down.
// The "+30" is fixed text, repeated in OfferText and Amount below, so a different reward means
// editing all three.
SceneObject* Banner(SceneObject& parent, const char* name, float y) {
    SceneObject* banner = W::Node(&parent, name, {0, y}, {520, 150});
    SceneObject* holder = W::Fill(banner, "AnimationHolder");
    SceneObject* coins = W::Fill(holder, "CoinsHolder");
    W::AddImage(coins, Theme::Rounded(70), Theme::Basil);
    W::Icon(coins, "Coin", "coin", {-150, 0}, 96, Theme::Butter);
    W::TextNode(coins, "CoinsNumberTextShop", "+30", 72, Theme::White, {50, 0}, {300, 110});
    MapClips::Banner(*banner->AddComponent<Animator>());
    banner->SetActive(false);
    return banner;
}
}  // namespace

SceneObject* ShopBuilder::MessagePopUp(SceneObject& parent, const char* name, const char* title, const char* message,
                                       const char* icon, const char* buttonCaption, std::function<void()> onButton) {
    SceneObject* popUp = W::Fill(&parent, name);
    W::AddImage(popUp, nullptr, Theme::Dim);
    SceneObject* holder = W::Node(popUp, "AnimationHolder", {0, 0}, {900, 760});
    SceneObject* body = W::Fill(holder, "Body");
    W::AddImage(body, Theme::Rounded(56, true), Theme::Flour);
    W::IconDisc(body, "IconDisc", {0, 300}, 180, Theme::Apricot, icon, 110);
    W::TextNode(body, "Title", title, 62, Theme::Cocoa, {0, 150}, {800, 100});
    // Two or three readable lines rather than one line shrunk to fit.
    Text* text = W::TextNode(body, "Message", message, 46, Theme::Wood, {0, -20}, {780, 220});
    text->wrap = true;
    text->bestFit = true;
    W::FlatTextButton(body, "BtnOk", {0, -270}, {440, 130}, buttonCaption, Theme::Basil, std::move(onButton))
        ->GetComponent<Button>()
        ->mainAction = 1;
    popUp->AddComponent<Menu>();
    MapClips::Panel(*popUp->AddComponent<Animator>());
    popUp->SetActive(false);
    return popUp;
}

Text* ShopBuilder::FillShopPanel(SceneObject& panel, ShopManager* shop, std::function<void()> onClose) {
    if (!panel.GetComponent<Image>()) W::AddImage(&panel, nullptr, Theme::DimShop);
    SceneObject* holder = panel.Find("AnimationHolder");
    if (!holder) holder = W::Node(&panel, "AnimationHolder", {0, 20}, {960, 1080});
    SceneObject* body = W::Fill(holder, "Body");
    W::AddImage(body, Theme::Rounded(60, true), Theme::Cream);

    W::TextNode(body, "Title", "Coin shop", 72, Theme::Cocoa, {0, 440}, {700, 110});
    W::FlatIconButton(body, "BtnClose", {400, 460}, 110, "close", Theme::Tomato, std::move(onClose));

    SceneObject* balance = W::Node(body, "Balance", {0, 290}, {440, 120});
    W::AddImage(balance, Theme::Rounded(56), Theme::Peach);
    W::Icon(balance, "Coin", "coin", {-140, 0}, 86, Theme::Butter);
    Text* coins = W::TextNode(balance, "CoinsNumberText", "0", 60, Theme::Cocoa, {40, 0}, {280, 90});

    SceneObject* offer = W::Node(body, "VideoOffer", {0, -160}, {840, 620});
    W::AddImage(offer, Theme::Rounded(50, true), Theme::Flour);
    W::IconDisc(offer, "VideoIcon", {0, 170}, 220, Theme::Apricot, "video", 130);
    W::TextNode(offer, "OfferTitle", "Watch a video", 58, Theme::Cocoa, {0, 0}, {760, 90});
    W::TextNode(offer, "OfferText", "and earn 30 coins", 42, Theme::Wood, {0, -80}, {760, 70});
    SceneObject* watch = W::FlatTextButton(offer, "BtnWatchVideo", {0, -210}, {520, 140}, "Watch", Theme::Basil,
                                       [shop] {
                                           if (shop) shop->WatchVideoForCoins(0);
                                       },
                                       54);
    watch->GetComponent<Button>()->mainAction = 1;
    SceneObject* caption = watch->Find("Text");
    caption->anchoredPosition = {-85, 0};
    caption->sizeDelta = {250, 110};
    W::Icon(watch, "Coin", "coin", {85, 0}, 68, Theme::Butter);
    W::TextNode(watch, "Amount", "+30", 50, Theme::White, {175, 0}, {110, 90});
    return coins;
}

ShopManager* ShopBuilder::AddShopManager(SceneObject& parent, SceneObject& popUps,
                                         std::function<void(SceneObject*)> closeNoVideo) {
    SceneObject* holder = parent.AddChild("ShopManager");
    auto* shop = holder->AddComponent<ShopManager>();
    SceneObject* noVideo = nullptr;
    // The button looks the pop-up up by name when pressed, because noVideo is still null while
    // this lambda is being made and a copy of it would stay null. The name in Find must match the
    // one given here, and popUps must outlive the button.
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
