#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace lumora {

static_assert(AudioClip::kChannels == 1, "the mixer reads mono clips");

namespace {

constexpr int kUnity = 256;  // a voice's gain at full volume
constexpr int kBlock = 512;  // frames mixed at a time

// Volumes outside 0 to 1 are clamped; 0.5 becomes 128.
int Gain(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * kUnity)); }

}  // namespace

// The callback runs on SDL's audio thread; everything else takes the device lock first. A voice
// that ends keeps its clip until the next Play reuses it, so no clip is freed on that thread; a
// stopped one lets go of it at once.
struct SdlAudioDevice::Mixer {
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::size_t at = 0;  // next frame
        int gain = kUnity;
        int id = -1;
        bool loop = false;
        bool playing = false;
    };

    SDL_AudioDeviceID device = 0;
    std::array<Voice, kChannels> voices;
    int nextId = 0;

    // While this is held SDL does not run the callback, so a voice cannot change or end between
    // finding it and using it.
    struct Lock {
        SDL_AudioDeviceID device;
        explicit Lock(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(device); }
    };

    // An ended voice keeps its id until it is reused, so the playing flag has to be checked too.
    // Negative ids, such as the -1 of a failed Play, match nothing.
    Voice* Find(int id) {
        if (id < 0) return nullptr;
        for (Voice& v : voices)
            if (v.id == id && v.playing) return &v;
        return nullptr;
    }

    static void SDLCALL Fill(void* self, Uint8* stream, int bytes) {
        // A frame is two 16-bit samples, 4 bytes: 4096 bytes are 1024 frames.
        static_cast<Mixer*>(self)->Mix(reinterpret_cast<std::int16_t*>(stream), bytes / int(2 * sizeof(std::int16_t)));
    }

    void Mix(std::int16_t* out, int frames) {
        // Wide enough for all voices at full scale: 24 * 32768 * 256 is about 201 million, well
        // within 32 bits. Clamping waits until everything is added, so two loud voices summing to
        // 65534 come out as 32767 instead of wrapping round.
        std::array<std::int32_t, kBlock> sum;
        for (int done = 0; done < frames; done += kBlock) {
            const int n = std::min(kBlock, frames - done);
            std::fill_n(sum.begin(), n, 0);
            for (Voice& v : voices)
                if (v.playing) Add(v, sum.data(), n);
            for (int i = 0; i < n; ++i) {
                const auto s = static_cast<std::int16_t>(std::clamp(sum[i] / kUnity, -32768, 32767));
                out[2 * (done + i)] = s;
                out[2 * (done + i) + 1] = s;
            }
        }
    }

    // Adds up to n frames in runs that stop at the clip's end. A looping clip of 300 samples fills
    // a block of 512 with runs of 300 and 212, and at is left at 212. An empty looping clip would
    // never advance here, which is why Play refuses one.
    static void Add(Voice& v, std::int32_t* sum, int n) {
        const std::vector<std::int16_t>& samples = v.clip->samples;
        int i = 0;
        while (i < n) {
            if (v.at >= samples.size()) {
                if (!v.loop) {
                    // Noticed only when more frames are asked for, so a clip that ends exactly
                    // with a block counts as playing until the next one.
                    v.playing = false;
                    return;
                }
                v.at = 0;
            }
            const int run = static_cast<int>(std::min<std::size_t>(n - i, samples.size() - v.at));
            const std::int16_t* from = samples.data() + v.at;
            for (int k = 0; k < run; ++k) sum[i + k] += from[k] * v.gain;
            i += run;
            v.at += static_cast<std::size_t>(run);
        }
    }
};

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio output (") + SDL_GetError() + ")";
        return nullptr;
    }
    auto mixer = std::make_unique<Mixer>();
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Mixer::Fill;
    // Points at the Mixer itself, which stays put when the unique_ptr is moved into the device
    // below.
    want.userdata = mixer.get();
    // No allowed changes: SDL converts to whatever the hardware takes.
    SDL_AudioSpec have{};
    mixer->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (mixer->device == 0) {
        if (error) *error = std::string("no audio output (") + SDL_GetError() + ")";
        // Balances the SDL_InitSubSystem above; after a successful Open the destructor does this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts running here.
    SDL_PauseAudioDevice(mixer->device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(mixer)));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(mixer_->device);  // the callback has stopped once this returns
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    clip.Wait();
    if (clip.samples.empty()) return -1;
    auto copy = std::make_shared<AudioClip>();
    copy->name = clip.name;
    copy->samples = clip.samples;
    return Play(std::shared_ptr<const AudioClip>(std::move(copy)), volume, loop);
}

int SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return -1;
    // Waits before taking the lock, so a clip that is not ready does not hold up the audio thread.
    clip->Wait();
    if (clip->samples.empty()) return -1;
    // Declared before the lock, so it is destroyed after it.
    std::shared_ptr<const AudioClip> ended;  // freed after the lock is let go
    Mixer::Lock lock(mixer_->device);
    for (Mixer::Voice& v : mixer_->voices) {
        if (v.playing) continue;
        ended = std::exchange(v.clip, clip);
        v.at = 0;
        v.gain = Gain(volume);
        v.loop = loop;
        v.id = ++mixer_->nextId;
        v.playing = true;
        return v.id;
    }
    // All voices are busy: the new sound is dropped and none of the playing ones is cut off.
    return -1;
}

void SdlAudioDevice::Stop(int voice) {
    std::shared_ptr<const AudioClip> stopped;  // freed after the lock is let go
    Mixer::Lock lock(mixer_->device);
    if (Mixer::Voice* v = mixer_->Find(voice)) {
        v->playing = false;
        stopped = std::move(v->clip);  // a stopped loop's samples are not held by the device
    }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    Mixer::Lock lock(mixer_->device);
    if (Mixer::Voice* v = mixer_->Find(voice)) v->gain = Gain(volume);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    Mixer::Lock lock(mixer_->device);
    return mixer_->Find(voice) != nullptr;
}

}  // namespace lumora
