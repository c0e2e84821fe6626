#include "app/desktop/GameServiceScreen.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/MenuManager.h"

namespace lumora {

namespace {

const Sprite kPanel{"service_panel", SpriteShape::RoundedRect, 40, "", {}, 0, false};
const Sprite kRow{"service_row", SpriteShape::RoundedRect, 24, "", {}, 0, false};
const Sprite kRound{"service_round", SpriteShape::Circle, 0, "", {}, 0, false};
const Sprite kTrophy{"service_trophy", SpriteShape::Icon, 0, "trophy", {}, 0, false};
const Sprite kLock{"service_lock", SpriteShape::Icon, 0, "lock", {}, 0, false};
const Sprite kClose{"service_close", SpriteShape::Icon, 0, "close", {}, 0, false};

constexpr Color kInk = Color::Hex(0xf1f3f8);
constexpr Color kDim = Color::Hex(0x8b93a7);
constexpr Color kGold = Color::Hex(0xf4c542);

Text* Label(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text, float fontSize,
            Color color, Text::Align align = Text::Align::Center) {
    Text* t = UiBuilder::AddText(UiBuilder::Node(parent, name, pos, size), text, fontSize, color);
    t->alignment = align;
    return t;
}

Image* Picture(SceneObject* o, const Sprite* sprite, Color color, bool catchesTaps = false) {
    Image* img = UiBuilder::AddImage(o, sprite, color);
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
    if (current_ == this && Input::GetCapturedKeyDown(Key::Back)) Close();
    // Fades in and rises into place instead of cutting in over the game.
    if (fade_ && fade_->alpha < 1) {
        fade_->alpha = std::min(1.f, fade_->alpha + Engine::deltaTime() / kOpenSeconds);
        const float t = 1 - fade_->alpha;
        if (panel_) panel_->anchoredPosition = {0, -kRise * t * t};
    }
}

void GameServiceScreen::Build(const std::string& title, const std::string& subtitle, const std::vector<Row>& rows,
                              const std::string& emptyText) {
    // The backdrop catches every tap so the game underneath does not react.
    Picture(gameObject, nullptr, Color::Hex(0x0b0d17, 0.9f), true);
    fade_ = gameObject->AddComponent<CanvasGroup>();
    fade_->alpha = 0;
    SceneObject* panel = UiBuilder::Node(gameObject, "Panel", {0, -kRise}, {980, 1640});
    panel_ = panel;
    Picture(panel, &kPanel, Color::Hex(0x222a3d), true);
    Label(panel, "Title", {-60, 720}, {700, 100}, title, 64, kInk, Text::Align::Left);
    Label(panel, "Subtitle", {-60, 640}, {700, 60}, subtitle, 36, kDim, Text::Align::Left);

    SceneObject* close = UiBuilder::Node(panel, "BtnClose", {400, 700}, {120, 120});
    Picture(close, &kRound, Color::Hex(0x3d4459), true);
    Picture(UiBuilder::Node(close, "Icon", {0, 0}, {64, 64}), &kClose, kInk);
    close->AddComponent<Button>()->AddListener([this] { Close(); });

    SceneObject* list = UiBuilder::Node(panel, "List", {0, -80}, {920, 1360});
    if (rows.empty()) {
        Label(list, "Empty", {0, 0}, {860, 200}, emptyText, 44, kDim)->wrap = true;
        return;
    }
    const float step = 1360.f / 8;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SceneObject* row = UiBuilder::Node(list, "Row" + std::to_string(i), {0, 680 - step * (float(i) + 0.5f)}, {920, step - 14});
        Picture(row, &kRow, r.lit ? Color::Hex(0x33405e) : Color::Hex(0x2a3142));
        SceneObject* badge = UiBuilder::Node(row, "Badge", {-380, 0}, {112, 112});
        Picture(badge, &kRound, r.lit ? kGold : Color::Hex(0x464d60));
        Picture(UiBuilder::Node(badge, "Icon", {0, 0}, {68, 68}), r.lit ? &kTrophy : &kLock,
                r.lit ? Color::Hex(0x5a3d00) : Color::Hex(0x9aa1b3));
        Label(row, "Title", {-20, 26}, {560, 60}, r.title, 44, r.lit ? kInk : kDim, Text::Align::Left);
        Label(row, "Detail", {-20, -32}, {560, 46}, r.detail, 30, kDim, Text::Align::Left);
        Label(row, "State", {358, 0}, {180, 56}, r.state, 34, r.lit ? kGold : kDim);
    }
}

}  // namespace lumora
