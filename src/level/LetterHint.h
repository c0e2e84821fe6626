#pragma once
#include "platform/Behaviour.h"

namespace lumora {

// Marks a grid cell that a hint has uncovered; it never goes back.
class LetterHint : public Behaviour {
public:
    bool hintGiven = false;
    void Hint() { hintGiven = true; }
};

}  // namespace lumora
