#include "app/desktop/SponsoredVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace lumora {

namespace {

const Sprite kPanel{"ad_panel", SpriteShape::RoundedRect, 36, "", Color::Hex(0x1d3557), 0, true};
const Sprite kButton{"ad_button", SpriteShape::RoundedRect, 40, "", {}, 0, false};
const Sprite kBar{"ad_bar", SpriteShape::RoundedRect, 14, "", {}, 0, false};
const Sprite kPlay{"ad_play", SpriteShape::Icon, 0, "play", {}, 0, false};
const Sprite kVideo{"ad_video", SpriteShape::Icon, 0, "video", {}, 0, false};

Text* Label(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
            float fontSize, Color color = Color::Hex(0xffffff)) {
    return UiBuilder::AddText(UiBuilder::Node(parent, name, pos, size), text, fontSize, color);
}

}  // namespace

SponsoredVideoOverlay* SponsoredVideoOverlay::current_ = nullptr;

SponsoredVideoOverlay* SponsoredVideoOverlay::Open(const std::string& sponsorLine, float seconds,
                                                   std::function<void(Outcome)> done,
                                                   std::function<void()> onLearnMore) {
    // A running video is not replaced. The new request gets null and its callbacks are not called,
    // so the caller has to deal with that itself.
    if (current_) return nullptr;
    Scene* keep = SceneManager::PersistentScene();
    if (!keep) return nullptr;
    SceneObject* root = keep->CreateRoot("SponsoredVideo");
    root->StretchToParent();
    auto* overlay = root->AddComponent<SponsoredVideoOverlay>();
    // A length of zero or less becomes 5 seconds, which also keeps Refresh from dividing by zero.
    overlay->duration_ = overlay->remaining_ = seconds > 0 ? seconds : 5.f;
    overlay->done_ = std::move(done);
    overlay->onLearnMore_ = std::move(onLearnMore);
    // Asks the member and not the parameter, which has just been moved from.
    overlay->Build(sponsorLine, static_cast<bool>(overlay->onLearnMore_));
    current_ = overlay;
    return overlay;
}

SponsoredVideoOverlay::~SponsoredVideoOverlay() {
    // End has cleared this already in the usual course. The check serves an overlay destroyed from
    // elsewhere, in which case no outcome is reported.
    if (current_ == this) current_ = nullptr;
}

void SponsoredVideoOverlay::Build(const std::string& sponsorLine, bool learnMore) {
    SceneObject* root = gameObject;
    // The backdrop catches every tap so nothing underneath reacts while the video runs; it is
    // opaque, as a video is, so the scene's text does not show through it.
    UiBuilder::AddImage(root, nullptr, Color::Hex(0x0b0d17));
    // A short fade in rather than a cut from the scene.
    fade_ = root->AddComponent<CanvasGroup>();
    fade_->alpha = 0;

    Label(root, "Header", {0, 680}, {900, 90}, "Sponsored video", 58, Color::Hex(0xf4d58d));

    SceneObject* screen = UiBuilder::Node(root, "Screen", {0, 280}, {920, 560});
    UiBuilder::AddImage(screen, &kPanel, Color::Hex(0x457b9d));
    UiBuilder::AddImage(UiBuilder::Node(screen, "PlayIcon", {0, 40}, {200, 200}), &kPlay, Color::Hex(0xffffff, 0.9f));
    Label(screen, "Sponsor", {0, -190}, {820, 70}, sponsorLine, 40, Color::Hex(0xe9eef5));

    SceneObject* bar = UiBuilder::Node(root, "ProgressBack", {0, -90}, {820, 28});
    UiBuilder::AddImage(bar, &kBar, Color::Hex(0x2a3042));
    SceneObject* fill = UiBuilder::Node(bar, "ProgressFill", {0, 0}, {0, 0});
    fill->StretchToParent();
    progress_ = UiBuilder::AddImage(fill, &kBar, Color::Hex(0xf4a261));
    progress_->filled = true;
    progress_->fillAmount = 0;

    countdown_ = Label(root, "Countdown", {0, -230}, {900, 120}, "", 64);
    Label(root, "Hint", {0, -330}, {900, 60}, "Watch to the end to earn your coins", 34, Color::Hex(0xaab2c5));

    SceneObject* skip = UiBuilder::PinToSafeTop(UiBuilder::Node(root, "BtnSkip", {380, 840}, {240, 96}));
    UiBuilder::AddImage(skip, &kButton, Color::Hex(0x3d4459));
    Label(skip, "Text", {0, 0}, {200, 76}, "Skip", 40);
    skip->AddComponent<Button>()->AddListener([this] { Skip(); });

    if (learnMore) {
        SceneObject* more = UiBuilder::Node(root, "BtnLearnMore", {0, -560}, {560, 120});
        UiBuilder::AddImage(more, &kButton, Color::Hex(0x2a9d8f));
        UiBuilder::AddImage(UiBuilder::Node(more, "Icon", {-200, 0}, {70, 70}), &kVideo, Color::Hex(0xffffff));
        Label(more, "Text", {40, 0}, {380, 90}, "Learn more", 44);
        more->AddComponent<Button>()->AddListener([this] { LearnMore(); });
    }
    Refresh();
}

void SponsoredVideoOverlay::Refresh() {
    // Rounds up, so 4.2 seconds left reads 5 and the last second reads 1. The small amount taken
    // off first absorbs float error: 3.00001 reads 3, not 4.
    const int secondsLeft = static_cast<int>(std::ceil(remaining_ - 1e-4f));
    if (countdown_) countdown_->text = "Reward in " + std::to_string(secondsLeft > 0 ? secondsLeft : 0);
    // The share already played: with 2 of 5 seconds left, 1 - 2/5 fills 0.6 of the bar.
    if (progress_) progress_->fillAmount = Clamp01(1.f - remaining_ / duration_);
}

void SponsoredVideoOverlay::Update() {
    // The object may still be updated after End has asked for its destruction; without this test
    // the outcome could be reported twice.
    if (ended_) return;
    if (fade_ && fade_->alpha < 1) fade_->alpha = std::min(1.f, fade_->alpha + Engine::deltaTime() / kFadeSeconds);
    remaining_ -= Engine::deltaTime();
    if (remaining_ <= 0) {
        // The last step usually overshoots zero. Setting it back and refreshing before End leaves
        // the display at 0 with a full bar.
        remaining_ = 0;
        Refresh();
        End(Outcome::Finished);
        return;
    }
    Refresh();
}

void SponsoredVideoOverlay::Skip() {
    if (!ended_) End(Outcome::Skipped);
}

// Does not end or pause the video: the countdown goes on, and each further tap calls the callback
// again.
void SponsoredVideoOverlay::LearnMore() {
    if (!ended_ && onLearnMore_) onLearnMore_();
}

void SponsoredVideoOverlay::End(Outcome outcome) {
    // The state is settled before the callback runs: with current_ cleared, `done` can open
    // another overlay straight away.
    ended_ = true;
    if (current_ == this) current_ = nullptr;
    gameObject->Destroy();
    // Moved into a local so that the callback and what it captured stay alive for the call, even
    // if this object goes away meanwhile.
    auto done = std::move(done_);
    if (done) done(outcome);
}

}  // namespace lumora
