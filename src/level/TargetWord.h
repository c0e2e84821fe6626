#pragma once
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

// One word row of the grid: its letter cells are the row's children.
class TargetWord : public Behaviour {
public:
    static constexpr float kRevealStep = 0.12f;

    std::string word;  // empty for the filler row
    bool wordSolved = false;

    void Awake() override;

    // Reveals the row letter by letter; the first letter changes before this returns.
    void ShowWord();
    Routine ShowLettersPeriodically();
    // Flashes the row ("Flash" on the row's animator) when its word is swiped again.
    void Flash();
};

}  // namespace lumora
