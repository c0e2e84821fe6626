#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Math2D.h"

namespace lumora {

class Image;

// One letter of the wheel, on its "LetterHolder" object (the one with the trigger area).
class OfferedLetter : public Behaviour {
public:
    // How a letter looks while it is part of the selection and while it is not. The scene
    // fills both from its theme; the scale grows the drawn disc and glyph, not the hit zone,
    // so going back onto a picked letter works as on any other.
    struct Look {
        Color disc{1, 1, 1, 1};
        Color glyph{0, 0, 0, 1};
        float scale = 1;
    };

    std::string letter;
    Image* letterHolder = nullptr;  // the "LetterImage" child
    Image* disc = nullptr;          // the "Disc" child, when the scene draws one
    Look idleLook, pickedLook;
    // Shown while picked: a ring that tells a picked letter by shape too (high contrast shows
    // its holder). May be null.
    SceneObject* pickedMark = nullptr;

    void Awake() override;
    void ShowPicked(bool picked);
    bool picked() const { return picked_; }

private:
    bool picked_ = false;
};

}  // namespace lumora
