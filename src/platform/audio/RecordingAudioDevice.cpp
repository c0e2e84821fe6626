/*
 * Keeps a log of started clips and judges from game time whether each would still sound; a voice
 * id is its index in voices_, so entries are never removed.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"

namespace lumora {

int RecordingAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    played_.push_back(clip.name);
    // lengthSeconds uses the clip's known frame count when set, so no samples are needed.
    voices_.push_back(Voice{clip.name, volume, loop, Engine::time(), clip.lengthSeconds(), false});
    return static_cast<int>(voices_.size()) - 1;
}

void RecordingAudioDevice::Stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[static_cast<size_t>(voice)].stopped = true;
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[static_cast<size_t>(voice)].volume = volume;
}

bool RecordingAudioDevice::IsPlaying(int voice) const {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    const Voice& v = voices_[static_cast<size_t>(voice)];
    if (v.stopped) return false;
    // A 2 s clip started at game time 10 plays until 12; a looping one ends only when stopped.
    return v.loop || Engine::time() < v.startedAt + v.length;
}

void RecordingAudioDevice::Clear() {
    played_.clear();
    // Voice ids stay valid for sources that still hold them: mark, do not drop.
    for (Voice& v : voices_) v.stopped = true;
}

}  // namespace lumora
