#pragma once
#include "platform/Behaviour.h"

namespace lumora {

// Lives for the whole run: when the app is paused or quits outside the menu scene (whose daily
// reward calendar does this itself), it stores the quit time the first daily reward counts
// from. A player who always leaves from inside a level would otherwise never get one.
class QuitTimeKeeper : public Behaviour {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace lumora
