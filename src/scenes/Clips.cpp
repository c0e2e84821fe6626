#include "scenes/Clips.h"

#include <memory>

#include "services/Menu.h"
#include "platform/anim/Animator.h"
#include "scenes/Theme.h"

namespace lumora {

namespace {

using P = AnimationClip::Property;

// Both transitions test the one flag Menu::kIsOpen: set leads to Open, cleared to Close. Closed is
// only the entry state; neither transition leads back to it.
void AddOpenClose(Animator& a, ClipPtr closed, ClipPtr open, ClipPtr close) {
    a.AddState(Clips::kClosed, std::move(closed));
    a.AddState(Clips::kOpen, std::move(open));
    a.AddState(Clips::kClose, std::move(close));
    a.defaultState = Clips::kClosed;
    a.AddTransition({"", Clips::kOpen, Menu::kIsOpen, true});
    a.AddTransition({"", Clips::kClose, Menu::kIsOpen, false});
}

}  // namespace

ClipPtr Clips::MenuOpen() {
    auto c = AnimationClip::Make(kOpen, kMenuSeconds);
    c->Add("", P::Alpha, {{0, 0}, {kMenuSeconds, 1}});
    c->Add("", P::Scale, {{0, 1.04f}, {kMenuSeconds, 1}});
    return c;
}

ClipPtr Clips::MenuClose() {
    auto c = AnimationClip::Make(kClose, kMenuSeconds);
    c->Add("", P::Alpha, {{0, 1}, {kMenuSeconds, 0}});
    c->Add("", P::Scale, {{0, 1}, {kMenuSeconds, 0.97f}});
    return c;
}

// With t at 0.35 s the fade is complete at 0.21 s, while the panel peaks at 1.05 at about 0.23 s
// and settles to 1 at the end.
ClipPtr Clips::PopUpOpen(const std::string& holder) {
    const float t = kPopUpOpenSeconds;
    auto c = AnimationClip::Make(kOpen, t);
    c->Add("", P::Alpha, {{0, 0}, {t * 0.6f, 1}});
    c->Add(holder, P::Scale, {{0, 0.7f}, {t * 0.65f, 1.05f}, {t, 1}});
    return c;
}

ClipPtr Clips::PopUpClose(const std::string& holder) {
    const float t = kPopUpCloseSeconds;
    auto c = AnimationClip::Make(kClose, t);
    c->Add("", P::Alpha, {{0, 1}, {t, 0}});
    // A small swell to 1.03 at 0.09 s comes before the shrink. It ends at 0.75, not at the 0.7 of
    // the Closed pose, but by then alpha is 0 and the difference cannot be seen.
    c->Add(holder, P::Scale, {{0, 1}, {t * 0.3f, 1.03f}, {t, 0.75f}});
    return c;
}

ClipPtr Clips::LoadingArrive(const std::string& stateName) {
    const float t = kCurtainSeconds;
    auto c = AnimationClip::Make(stateName, t);
    c->Add("Top", P::PositionY, {{0, kCurtainAwayY}, {t, kCurtainClosedY}});
    c->Add("Bottom", P::PositionY, {{0, -kCurtainAwayY}, {t, -kCurtainClosedY}});
    // The badge stays at scale 0 until 0.44 s, when the halves have nearly met, then pops to 1.1
    // at about 0.51 s and rests at 1.
    c->Add("Badge", P::Scale, {{0, 0}, {t * 0.8f, 0}, {t * 0.92f, 1.1f}, {t, 1}});
    c->On(0, "PlayLoadingArriveSound");
    return c;
}

ClipPtr Clips::LoadingDepart() {
    const float t = kCurtainSeconds;
    auto c = AnimationClip::Make(kLoadingDepart, t);
    c->Add("Top", P::PositionY, {{0, kCurtainClosedY}, {t, kCurtainAwayY}});
    c->Add("Bottom", P::PositionY, {{0, -kCurtainClosedY}, {t, -kCurtainAwayY}});
    // The badge is gone after 0.11 s, before the halves have parted far.
    c->Add("Badge", P::Scale, {{0, 1}, {t * 0.2f, 0}});
    c->On(0, "PlayLoadingDepartSound");
    return c;
}

// A zero-length pose equal to the last keys of LoadingArrive and the first keys of LoadingDepart,
// so going to or from it does not jump. It carries no sound event.
ClipPtr Clips::Covering() {
    auto c = AnimationClip::Make(kCovering, 0);
    c->Add("Top", P::PositionY, {{0, kCurtainClosedY}});
    c->Add("Bottom", P::PositionY, {{0, -kCurtainClosedY}});
    c->Add("Badge", P::Scale, {{0, 1}});
    return c;
}

// The opposite pose: where LoadingDepart ends and LoadingArrive begins.
ClipPtr Clips::Away(const std::string& stateName) {
    auto c = AnimationClip::Make(stateName, 0);
    c->Add("Top", P::PositionY, {{0, kCurtainAwayY}});
    c->Add("Bottom", P::PositionY, {{0, -kCurtainAwayY}});
    c->Add("Badge", P::Scale, {{0, 0}});
    return c;
}

ClipPtr Clips::Breathe(float amount, float seconds) {
    auto c = AnimationClip::Make("Breathe", seconds, true);
    c->Add("", P::Scale, {{0, 1}, {seconds / 2, 1 + amount}, {seconds, 1}}).Decorative();
    return c;
}

void Clips::AddMenuStates(Animator& animator) {
    auto closed = AnimationClip::Make(kClosed, 0);
    closed->Add("", P::Alpha, {{0, 0}});
    AddOpenClose(animator, closed, MenuOpen(), MenuClose());
}

void Clips::AddPopUpStates(Animator& animator, const std::string& holder) {
    auto closed = AnimationClip::Make(kClosed, 0);
    closed->Add("", P::Alpha, {{0, 0}});
    closed->Add(holder, P::Scale, {{0, 0.7f}});
    AddOpenClose(animator, closed, PopUpOpen(holder), PopUpClose(holder));
}

// No transitions are added: unlike menus, the curtain's states do not follow a flag.
void Clips::AddCurtainStates(Animator& animator) {
    animator.AddState(kCovering, Covering());
    animator.AddState(kLoadingArrive, LoadingArrive());
    animator.AddState(kLoadingDepart, LoadingDepart());
    animator.defaultState = kCovering;
}

void Clips::AddToastStates(Animator& animator) {
    auto hidden = AnimationClip::Make("Hidden", 0);
    hidden->Add("", AnimationClip::Property::Alpha, {{0, 0}}, AnimationClip::Ease::Step);
    animator.AddState("Hidden", hidden);
    // The end works out to 0.3 + 2.4 + 0.3 = 3 s: the toast drops in until 0.3 s, holds until 2.7
    // s and then leaves.
    const float top = Theme::kCanvasHeight / 2, in = 0.3f, end = in + kToastSeconds + 0.3f;
    auto show = AnimationClip::Make("Show", end);
    show->Add("", AnimationClip::Property::Alpha, {{0, 0}, {in, 1}, {end - 0.3f, 1}, {end, 0}});
    show->Add("", AnimationClip::Property::PositionY,
              {{0, top + 100}, {in, top - 150}, {end - 0.3f, top - 150}, {end, top + 100}});
    animator.AddState("Show", show, "Hidden");
    animator.defaultState = "Hidden";
}

}  // namespace lumora
