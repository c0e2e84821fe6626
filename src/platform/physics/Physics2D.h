#pragma once

namespace lumora {

// Each frame: reports every pair of colliders whose overlap began this frame, once, to
// OnTriggerEnter2D of the behaviours on both objects (the object's own behaviours get the
// other collider). A pair that stays overlapping is not reported again until it separates.
class Physics2D {
public:
    static void Step();
    static void Reset();
};

}  // namespace lumora
