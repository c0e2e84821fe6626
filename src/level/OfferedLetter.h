#pragma once
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class Image;

// One letter of the wheel, on its "LetterHolder" object (the one with the trigger area).
class OfferedLetter : public Behaviour {
public:
    std::string letter;
    Image* letterHolder = nullptr;  // the "LetterImage" child

    void Awake() override;
};

}  // namespace lumora
