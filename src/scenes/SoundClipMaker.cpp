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
        const auto& names = SoundClips::Names();
        while (next_ < names.size() && SoundClips::Pending(names[next_])->isReady()) ++next_;
        if (next_ < names.size()) SoundClips::Get(names[next_++]);
        done_ = next_ >= names.size();
    }
    if (done_) enabled = false;
}

}  // namespace lumora
