#pragma once
#include <memory>
#include <string>
#include <vector>

namespace lumora {

struct AudioClip;

// The game's sounds, synthesised once at start-up: soft effects, a calm menu loop and a calm
// gameplay loop. Each is named after the sound player's source that plays it.
class SoundClips {
public:
    static constexpr float kEffectLoudness = 0.14f;
    static constexpr float kMusicLoudness = 0.10f;

    // The 16 source names, in the sound player's field order.
    static const std::vector<std::string>& Names();
    // The clip for a source name (made on first use, then shared); nullptr for unknown names.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    static bool Loops(const std::string& name);  // the two music clips
    static void Clear();  // frees the cache
};

}  // namespace lumora
