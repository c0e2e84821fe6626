#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace lumora {

struct AudioClip;

// The game's sounds, synthesised once: soft effects, a calm menu loop and a calm gameplay loop.
// Each is named after the sound player's source that plays it. A clip is handed out with its
// length at once; its samples are made when first needed, or ahead of that on a worker thread
// (StartMaking) when a device will play them. A silent device never has them made.
class SoundClips {
public:
    static constexpr float kEffectLoudness = 0.14f;
    static constexpr float kMusicLoudness = 0.10f;

    // The 22 source names, in the sound player's field order.
    static const std::vector<std::string>& Names();
    // The clip for a source name with its samples made (on this thread when no worker has yet),
    // then shared; nullptr for unknown names.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    // Has every clip not made yet made on a worker thread and returns at once; until one is
    // made, AudioClip::Wait() holds a reader back.
    static void StartMaking();
    // Where there are no threads (the browser build) StartMaking makes every clip before it
    // returns instead; MakeSome spreads the same work over frames.
    static void SetMakeInBackground(bool on);
    // Goes on making the clips not made yet, in name order, for about `budget` (at least one
    // piece: a note, a noise, an echo or a filter pass, or a clip's finishing); false once every
    // clip is made.
    static bool MakeSome(std::chrono::steady_clock::duration budget);
    static bool MakesInBackground();
    // The shared clip for a name, its samples perhaps not made yet (see AudioClip::Wait).
    static std::shared_ptr<const AudioClip> Pending(const std::string& name);
    static bool Loops(const std::string& name);  // the two music clips
    static void Clear();  // frees the cache (after the worker, if any, has finished)
};

}  // namespace lumora
