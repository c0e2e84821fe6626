/*
 * Holds the sound output of the current engine context in one slot, which is filled with a silent
 * recording device when none was installed, so Get can return a reference.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/EngineContext.h"

namespace lumora {

namespace {
std::unique_ptr<AudioDevice>& Installed() {
    return EngineContext::Current().Get<std::unique_ptr<AudioDevice>>(EngineContext::Part::Audio);
}
}  // namespace

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    Installed() = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
}

AudioDevice& AudioDevice::Get() {
    if (!Installed()) Installed() = std::make_unique<RecordingAudioDevice>();
    return *Installed();
}

}  // namespace lumora
