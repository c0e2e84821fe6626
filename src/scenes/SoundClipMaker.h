#pragma once
#include <chrono>

#include "platform/Behaviour.h"

namespace lumora {

// Has the game's sound clips made once the first frame is on screen, so that none of their
// synthesis stands between the start and the first picture. With a worker thread the whole set
// goes to it at once; without threads (the browser) each frame makes a few milliseconds of it,
// so that no frame waits long on a whole clip (a music loop is seconds of notes). A clip wanted
// before its turn is made when it is played.
class SoundClipMaker : public Behaviour {
public:
    // Updates that pass before the first clip is started: the first frame is presented at the
    // start of the second.
    static constexpr int kWaitUpdates = 1;
    // Making done in one update without threads: well under a frame, even on a slow phone.
    static constexpr std::chrono::steady_clock::duration kBudgetPerUpdate = std::chrono::milliseconds(3);
    void Update() override;
    bool done() const { return done_; }

private:
    int updates_ = 0;
    bool done_ = false;
};

}  // namespace lumora
