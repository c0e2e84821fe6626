#include "scenes/MapClips.h"

#include <memory>

#include "platform/anim/Animator.h"

namespace lumora {

namespace {
using P = AnimationClip::Property;
}  // namespace

// Opening overshoots: the holder grows from 0.86 to 1.04 at 0.2 and settles at 1 by 0.28. Both
// transitions hang on "IsOpen", so code that opens or closes a panel sets that one flag.
void MapClips::Panel(Animator& animator) {
    auto idle = AnimationClip::Make("Idle", 0);
    auto open = AnimationClip::Make("Open", 0.28f);
    open->Add("", P::Alpha, {{0, 0}, {0.2f, 1}});
    open->Add("AnimationHolder", P::Scale, {{0, 0.86f}, {0.2f, 1.04f}, {0.28f, 1}});
    auto close = AnimationClip::Make("Close", 0.25f);
    close->Add("", P::Alpha, {{0, 1}, {0.25f, 0}});
    close->Add("AnimationHolder", P::Scale, {{0, 1}, {0.25f, 0.9f}});
    animator.AddState("Idle", idle);
    animator.AddState("Open", open);
    animator.AddState("Close", close);
    animator.defaultState = "Idle";
    animator.AddTransition({"", "Open", "IsOpen", true});
    animator.AddTransition({"", "Close", "IsOpen", false});
}

// Unlike Panel this adds no transitions, so the arrival and departure have to be started by state
// name.
void MapClips::DailyReward(Animator& animator) {
    auto idle = AnimationClip::Make("Idle", 0);
    auto arrival = AnimationClip::Make("DailyRewardArrival", 0.45f);
    arrival->Add("", P::Alpha, {{0, 0}, {0.25f, 1}});
    arrival->Add("AnimationHolder", P::Scale, {{0, 0.6f}, {0.3f, 1.06f}, {0.45f, 1}});
    auto departing = AnimationClip::Make("DailyRewardDeparting", 0.3f);
    departing->Add("", P::Alpha, {{0, 1}, {0.3f, 0}});
    departing->Add("AnimationHolder", P::Scale, {{0, 1}, {0.3f, 0.85f}});
    animator.AddState("Idle", idle);
    animator.AddState("DailyRewardArrival", arrival);
    animator.AddState("DailyRewardDeparting", departing);
    animator.defaultState = "Idle";
}

void MapClips::DayTile(Animator& animator) {
    auto idle = AnimationClip::Make("Idle", 0);
    auto pulse = AnimationClip::Make("DailyRewardDay", 1.2f, true);
    pulse->Add("", P::Scale, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}).Decorative();
    animator.AddState("Idle", idle);
    animator.AddState("DailyRewardDay", pulse);
    animator.defaultState = "Idle";
}

void MapClips::Banner(Animator& animator) {
    auto show = AnimationClip::Make("Show", 0.35f);
    show->Add("AnimationHolder", P::PositionY, {{0, 160}, {0.35f, 0}});
    show->Add("", P::Alpha, {{0, 0}, {0.2f, 1}});
    animator.AddState("Show", show);
    // "Show" is the default state, so the drop from 160 to 0 needs no trigger.
    animator.defaultState = "Show";
}

}  // namespace lumora
