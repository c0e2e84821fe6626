#include "app/desktop/GameServiceScreen.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/MenuManager.h"

namespace lumora {

namespace {

using W = Widgets;

// The body text of the game's pop-ups (the jar's lines): nothing here is drawn smaller.
constexpr float kBodyText = 36;

Text* Label(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text, float fontSize,
            Color color, Text::Align align = Text::Align::Center) {
    Text* t = W::TextNode(parent, name, text, fontSize, color, pos, size, align);
    t->raycastTarget = false;
    t->minFontSize = kBodyText;  // best fit never takes it below the body size
    return t;
}

Image* Picture(SceneObject* o, const Sprite* sprite, Color color, bool catchesTaps = false) {
    Image* img = W::AddImage(o, sprite, color);
    img->raycastTarget = catchesTaps;
    return img;
}

}  // namespace

GameServiceScreen* GameServiceScreen::current_ = nullptr;

GameServiceScreen* GameServiceScreen::Open(const std::string& title, const std::string& subtitle,
                                           const std::vector<Row>& rows, const std::string& emptyText) {
    if (current_) current_->Close();
    Scene* keep = SceneManager::PersistentScene();
    if (!keep) return nullptr;
    SceneObject* root = keep->CreateRoot(kObjectName);
    root->StretchToParent();
    auto* screen = root->AddComponent<GameServiceScreen>();
    screen->Build(title, subtitle, rows, emptyText);
    current_ = screen;
    Input::SetKeyCaptured(Key::Back, true);
    // The screen covers the menu, whose particles and PLAY button hold still beneath it.
    screen->covered_ = MenuManager::OnCanvas();
    if (screen->covered_) screen->covered_->CoverScreen(true);
    return screen;
}

GameServiceScreen::~GameServiceScreen() {
    Uncover();
    if (current_ != this) return;
    current_ = nullptr;
    Input::SetKeyCaptured(Key::Back, false);
}

void GameServiceScreen::Uncover() {
    // Only the menu still on screen: a scene change underneath took the old one away.
    if (covered_ && covered_ == MenuManager::OnCanvas()) covered_->CoverScreen(false);
    covered_ = nullptr;
}

void GameServiceScreen::Close() {
    Uncover();
    if (current_ == this) {
        current_ = nullptr;
        Input::SetKeyCaptured(Key::Back, false);
    }
    gameObject->Destroy();
}

void GameServiceScreen::Update() {
    // A screen that has been closed no longer answers the key, should it still get an update.
    if (current_ == this && Input::GetCapturedKeyDown(Key::Back)) Close();
    // Fades in and rises into place instead of cutting in over the game.
    if (fade_ && fade_->alpha < 1) {
        // Alpha doubles as the animation's clock: it grows by the frame time over kOpenSeconds and
        // is capped at 1, after which this block is skipped.
        fade_->alpha = std::min(1.f, fade_->alpha + Engine::deltaTime() / kOpenSeconds);
        // t falls from 1 to 0 and is squared, so the panel slows down as it arrives: 60 units low
        // at alpha 0, 15 at alpha 0.5, and in place at alpha 1.
        const float t = 1 - fade_->alpha;
        if (panel_) panel_->anchoredPosition = {0, -kRise * t * t};
    }
}

void GameServiceScreen::Build(const std::string& title, const std::string& subtitle, const std::vector<Row>& rows,
                              const std::string& emptyText) {
    // The game's own pop-up look: the dim behind, a flour panel, cocoa ink. The backdrop
    // catches every tap so the game underneath does not react.
    Picture(gameObject, nullptr, Theme::Dim, true);
    fade_ = gameObject->AddComponent<CanvasGroup>();
    fade_->alpha = 0;
    SceneObject* panel = W::Node(gameObject, "Panel", {0, -kRise}, {980, 1640});
    panel_ = panel;
    Picture(panel, Theme::Rounded(56, true), Theme::Flour, true);
    Label(panel, "Title", {-60, 720}, {700, 100}, title, Theme::kHeadingFont, Theme::Cocoa, Text::Align::Left);
    Label(panel, "Subtitle", {-60, 640}, {700, 60}, subtitle, kBodyText + 4, Theme::Wood, Text::Align::Left);
    W::FlatIconButton(panel, "BtnClose", {400, 700}, 120, "close", Theme::Tomato, [this] { Close(); });

    SceneObject* list = W::Node(panel, "List", {0, -80}, {920, 1360});
    if (rows.empty()) {
        Label(list, "Empty", {0, 0}, {860, 200}, emptyText, Theme::kBodyFont, Theme::Wood)->wrap = true;
        return;
    }
    const float step = 1360.f / 8;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SceneObject* row = W::Node(list, "Row" + std::to_string(i), {0, 680 - step * (float(i) + 0.5f)}, {920, step - 14});
        Picture(row, Theme::Rounded(36, true), r.lit ? Theme::Cream : Theme::Peach);
        SceneObject* badge = W::Node(row, "Badge", {-380, 0}, {112, 112});
        Picture(badge, Theme::FlatCircle(), r.lit ? Theme::Butter : Theme::LockDisc);
        W::Icon(badge, "Icon", r.lit ? "trophy" : "lock", {0, 0}, 68, r.lit ? Theme::WoodDark : Theme::Cream);
        Label(row, "Title", {-20, 40}, {560, 56}, r.title, 46, Theme::Cocoa, Text::Align::Left);
        Label(row, "Detail", {-20, -26}, {560, 88}, r.detail, kBodyText, Theme::Wood, Text::Align::Left)->wrap = true;
        Label(row, "State", {358, 0}, {180, 56}, r.state, kBodyText, r.lit ? Theme::BasilDark : Theme::Wood);
    }
}

}  // namespace lumora
