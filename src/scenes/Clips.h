#pragma once
#include <string>

#include "platform/anim/AnimationClip.h"

namespace lumora {

class Animator;

// The shared animation clips: menus and pop-ups opening and closing on "IsOpen", and the
// loading curtain. Clips are data only; the operations they call are named events.
class Clips {
public:
    // Menu and pop-up states.
    static constexpr const char* kClosed = "Closed";  // hidden look, the entry state
    static constexpr const char* kOpen = "Open";
    static constexpr const char* kClose = "Close";
    // Curtain states (on the curtain object's first child).
    static constexpr const char* kLoadingArrive = "LoadingArrive";
    static constexpr const char* kLoadingDepart = "LoadingDepart";
    static constexpr const char* kCovering = "Covering";  // closed, silent: the entry state
    static constexpr const char* kArriving = "Arriving";  // the loading panel's arrival
    static constexpr float kMenuSeconds = 0.28f;   // within the 0.34 s before a menu is hidden
    static constexpr float kPopUpOpenSeconds = 0.35f;
    static constexpr float kPopUpCloseSeconds = 0.3f;
    static constexpr float kCurtainSeconds = 0.55f;
    // The curtain halves' resting and hidden heights.
    static constexpr float kCurtainClosedY = 480;
    static constexpr float kCurtainAwayY = 1500;

    // A full-screen menu fades and settles in from slightly larger; it fades out shrinking.
    static ClipPtr MenuOpen();
    static ClipPtr MenuClose();
    // A pop-up: the whole object (with its dimmed backdrop) fades, and `holder` (the panel)
    // pops from small with a little overshoot.
    static ClipPtr PopUpOpen(const std::string& holder = "AnimationHolder");
    static ClipPtr PopUpClose(const std::string& holder = "AnimationHolder");
    // The curtain: "Top" and "Bottom" children meet in the middle (arrive) or part (depart);
    // each plays its sound through AnimEvents at its start.
    static ClipPtr LoadingArrive(const std::string& stateName = kLoadingArrive);
    static ClipPtr LoadingDepart();
    static ClipPtr Covering();
    static ClipPtr Away(const std::string& stateName = "Away");
    // A gentle endless breathing of an object's scale (play buttons, logos).
    static ClipPtr Breathe(float amount = 0.04f, float seconds = 1.6f);

    // Adds "Closed", "Open" and "Close" with the "IsOpen" transitions.
    static void AddMenuStates(Animator& animator);
    static void AddPopUpStates(Animator& animator, const std::string& holder = "AnimationHolder");
    // Adds "Covering", "LoadingArrive" and "LoadingDepart".
    static void AddCurtainStates(Animator& animator);
    // A toast: "Hidden" (entry) and "Show", which drops it in from the top, holds it for
    // kToastSeconds and lifts it out again.
    static constexpr float kToastSeconds = 2.4f;
    static void AddToastStates(Animator& animator);
};

}  // namespace lumora
