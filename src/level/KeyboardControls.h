#pragma once
#include "platform/Behaviour.h"

namespace lumora {

class FingerControls;
class OfferedLetter;

// Keyboard play for desktop players, beside the swipe: a typed letter selects the first
// unselected wheel letter showing it, Backspace takes back the last letter, Enter judges the
// word and Space shuffles the wheel. It goes through the swipe's own selection and judging, so
// both kinds of input give the same results. Keys are ignored while a swipe is under way, and
// only Enter judges typed letters: a pointer press first drops them unjudged.
class KeyboardControls : public Behaviour {
public:
    FingerControls* finger = nullptr;  // the scene's finger marker

    void Update() override;

    // The wheel letter a typed character selects, or nullptr.
    OfferedLetter* LetterFor(char typed) const;
};

}  // namespace lumora
