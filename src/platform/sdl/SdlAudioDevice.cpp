#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/audio/AudioClip.h"

namespace lumora {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio output (") + SDL_GetError() + ")";
        return nullptr;
    }
    // No allowed changes: SDL converts to the device, so clips stay 44100 Hz stereo 16-bit.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) != 0) {
        if (error) *error = std::string("no audio output (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) {
        if (it->second.source == clip.samples.data() && it->second.sourceSize == clip.samples.size())
            return it->second.chunk;
        // Same address, different samples (the clip changed or another took its place).
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Chunk c;
    c.samples = clip.samples;
    c.source = clip.samples.data();
    c.sourceSize = clip.samples.size();
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t)));
    if (!c.chunk) return nullptr;
    return chunks_.emplace(&clip, std::move(c)).first->second.chunk;
}

int SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    clip.Wait();
    if (clip.samples.empty()) return -1;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return -1;
    Mix_Volume(channel, MixVolume(volume));
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    voices_[channel] = ++nextVoice_;
    return nextVoice_;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (voices_[ch] == voice) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

void SdlAudioDevice::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(int voice) const { return ChannelOf(voice) >= 0; }

}  // namespace lumora
