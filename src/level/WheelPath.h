#pragma once
#include <vector>

#include "platform/Math2D.h"

namespace lumora {

// The pointer path of a swipe over wheel letters: from letter to letter, with a detour through
// the wheel's centre wherever the straight line would brush a letter that is not part of this
// step, so the fingertip crosses exactly the letters of the word. Canvas units.
class WheelPath {
public:
    // How far the path keeps from the centre of a letter it must not pick: the radius of the
    // letter's hit disc (60) and a margin.
    static constexpr float kClearance = 70;

    // `letters`: the centres of every wheel letter; `order`: indices into it, in swipe order.
    // Points are at most `step` apart; the first is on the first letter, the last on the last.
    static std::vector<Vec2> Plan(const std::vector<Vec2>& letters, const std::vector<int>& order, Vec2 centre,
                                  float step);
    // Whether the segment a-b keeps clear of every letter other than those at a and b.
    static bool Clear(const std::vector<Vec2>& letters, Vec2 a, Vec2 b);
};

}  // namespace lumora
