#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lumora {

namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudioDevice::Chunks {
    struct Chunk {
        std::vector<std::int16_t> samples;  // our own copy: the mixer reads it while playing
        const std::int16_t* source = nullptr;
        size_t sourceSize = 0;
        Mix_Chunk* chunk = nullptr;
    };
    ~Chunks() {
        for (auto& [clip, c] : byClip) Mix_FreeChunk(c.chunk);
    }
    Mix_Chunk* For(const AudioClip& clip);

    std::map<const AudioClip*, Chunk> byClip;
};

SdlAudioDevice::SdlAudioDevice() : chunks_(std::make_unique<Chunks>()) { voices_.fill(-1); }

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
    chunks_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunks::For(const AudioClip& clip) {
    auto it = byClip.find(&clip);
    if (it != byClip.end()) {
        if (it->second.source == clip.samples.data() && it->second.sourceSize == clip.samples.size())
            return it->second.chunk;
        // Same address, different samples (the clip changed or another took its place).
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        byClip.erase(it);
    }
    Chunk c;
    c.samples = clip.samples;
    c.source = clip.samples.data();
    c.sourceSize = clip.samples.size();
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t)));
    if (!c.chunk) return nullptr;
    return byClip.emplace(&clip, std::move(c)).first->second.chunk;
}

int SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    clip.Wait();
    if (clip.samples.empty()) return -1;
    Mix_Chunk* chunk = chunks_->For(clip);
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
