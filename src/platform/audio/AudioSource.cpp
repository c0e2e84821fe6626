/*
 * Ties one sound to a device voice: Play takes a voice, and the per-frame Sync starts playOnAwake
 * sources, forgets finished voices and passes on volume changes.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace lumora {

namespace {
float Effective(const AudioSource& s) { return s.mute ? 0.f : s.volume; }
}  // namespace

void AudioSource::Play() {
    if (!clip) return;
    AudioDevice& device = AudioDevice::Get();
    if (voice_ >= 0) device.Stop(voice_);
    // Remembered so that Sync calls the device only when the effective volume differs.
    appliedVolume_ = Effective(*this);
    voice_ = device.Play(clip, appliedVolume_, loop);
}

void AudioSource::Stop() {
    if (voice_ < 0) return;
    AudioDevice::Get().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioDevice::Get().IsPlaying(voice_); }

void AudioSource::Sync() {
    if (playOnAwake && !autoPlayed_) {
        autoPlayed_ = true;
        Play();
        return;
    }
    if (voice_ < 0) return;
    AudioDevice& device = AudioDevice::Get();
    if (!device.IsPlaying(voice_)) {
        // Dropping the finished voice keeps later calls from addressing it.
        voice_ = -1;
        return;
    }
    const float v = Effective(*this);
    if (v != appliedVolume_) {
        device.SetVolume(voice_, v);
        appliedVolume_ = v;
    }
}

// Without this a looping voice would outlive its source.
AudioSource::~AudioSource() { Stop(); }

}  // namespace lumora
