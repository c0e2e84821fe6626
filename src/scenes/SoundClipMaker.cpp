#include "scenes/SoundClipMaker.h"

#include "platform/audio/AudioClip.h"
#include "scenes/SoundClips.h"

namespace lumora {

void SoundClipMaker::Update() {
    if (done_ || updates_++ < kWaitUpdates) return;
    if (SoundClips::MakesInBackground()) {
        SoundClips::StartMaking();
        done_ = true;
    } else {
        done_ = !SoundClips::MakeSome(kBudgetPerUpdate);
    }
    if (done_) enabled = false;
}

}  // namespace lumora
