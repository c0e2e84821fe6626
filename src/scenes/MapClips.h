#pragma once

namespace lumora {

class Animator;

// Animation states of the map's panels. Clips are data: they move, scale and fade objects; no
// logic lives here.
class MapClips {
public:
    // "Open" / "Close" driven by "IsOpen", on the panel and its "AnimationHolder".
    static void Panel(Animator& animator);
    // "DailyRewardArrival" / "DailyRewardDeparting" of the daily reward pop-up.
    static void DailyReward(Animator& animator);
    // "DailyRewardDay": the active day's tile pulses.
    static void DayTile(Animator& animator);
    // "Show": the coins-added banner drops in.
    static void Banner(Animator& animator);
};

}  // namespace lumora
