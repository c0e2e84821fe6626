#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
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
        std::vector<std::int16_t> samples;  // our own copy of a clip we do not keep
        std::shared_ptr<const AudioClip> kept;  // or the clip itself, kept while the chunk lives
        const std::int16_t* source = nullptr;
        size_t sourceSize = 0;
        Mix_Chunk* chunk = nullptr;
    };
    ~Chunks() {
        for (auto& [clip, c] : byClip) Mix_FreeChunk(c.chunk);
    }
    Mix_Chunk* For(const AudioClip& clip, const std::shared_ptr<const AudioClip>& shared);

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

Mix_Chunk* SdlAudioDevice::Chunks::For(const AudioClip& clip, const std::shared_ptr<const AudioClip>& shared) {
    auto it = byClip.find(&clip);
    if (it != byClip.end()) {
        if (it->second.source == clip.samples.data() && it->second.sourceSize == clip.samples.size()) {
            if (shared && !it->second.kept) {
                // Kept from now on: the copy made for a plain reference can go once nothing plays it.
                bool playing = false;
                for (int ch = 0; ch < kChannels; ++ch) playing = playing || Mix_GetChunk(ch) == it->second.chunk;
                if (!playing) {
                    Mix_FreeChunk(it->second.chunk);
                    byClip.erase(it);
                    return For(clip, shared);
                }
            }
            return it->second.chunk;
        }
        // Same address, different samples (the clip changed or another took its place).
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        byClip.erase(it);
    }
    Chunk c;
    c.source = clip.samples.data();
    c.sourceSize = clip.samples.size();
    const std::int16_t* data = c.source;
    if (shared) {
        c.kept = shared;
    } else {
        c.samples = clip.samples;
        data = c.samples.data();
    }
    // The mixer only reads the samples; its API just is not const.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(data)),
                                static_cast<Uint32>(c.sourceSize * sizeof(std::int16_t)));
    if (!c.chunk) return nullptr;
    return byClip.emplace(&clip, std::move(c)).first->second.chunk;
}

int SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    clip.Wait();
    if (clip.samples.empty()) return -1;
    return PlayChunk(chunks_->For(clip, nullptr), volume, loop);
}

int SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return -1;
    clip->Wait();
    if (clip->samples.empty()) return -1;
    return PlayChunk(chunks_->For(*clip, clip), volume, loop);
}

int SdlAudioDevice::PlayChunk(Mix_Chunk* chunk, float volume, bool loop) {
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
