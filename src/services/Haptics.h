#pragma once

namespace lumora {

// The phone's buzz under the finger: a short one when a swipe finds a word, if the player has
// vibration on and has not asked for reduced motion.
class Haptics {
public:
    static constexpr int kWordFoundMs = 30;
    static bool Enabled();
    static void WordFound();
};

}  // namespace lumora
