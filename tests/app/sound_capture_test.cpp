/*
 * Plays game sounds through an SDL audio device whose disk driver writes the mix to a file, then
 * reads that file back and measures its loudest sample. The environment picks both the driver and
 * the file, so the variables must be set before the device opens and stay set until it closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "sdl/SdlTestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "scenes/SoundClips.h"

using namespace lumora;

namespace {

// Sets an environment variable for the test's length.
struct EnvScope {
    std::string name;
    std::string old;
    bool had;
    EnvScope(const char* n, const std::string& value) : name(n) {
        const char* v = std::getenv(n);
        had = v != nullptr;
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned.
        if (had) old = v;
        setenv(n, value.c_str(), 1);
    }
    ~EnvScope() {
        // A variable that was unset is removed again, not left behind as an empty one.
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

// What SDL's disk driver wrote while `clip` played for `ms` milliseconds: peak, as a fraction
// of full scale.
float CapturedPeak(const std::string& file, const std::string& clipName, int ms) {
    std::string error;
    auto device = SdlAudioDevice::Open(&error);
    if (!device) {
        ADD_FAILURE() << "no audio device: " << error;
        return 0;
    }
    auto clip = SoundClips::Get(clipName);
    EXPECT_GE(device->Play(*clip, 1.f, SoundClips::Loops(clipName)), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    device.reset();  // closes the file
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    // Reads signed 16-bit samples and ignores an odd last byte.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t s;
        std::memcpy(&s, &bytes[i], 2);
        peak = std::max(peak, std::abs(int(s)));
    }
    return peak / 32767.f;
}

TEST(SoundCapture, GameSoundsReachTheMixerOutputAudibleAndUnclipped) {
    TempDir dir;
    EnvScope driver("SDL_AUDIODRIVER", "disk");
    for (const char* name : {"wordSolved", "menuMusic"}) {
        const std::string file = dir.File(std::string(name) + ".raw");
        EnvScope output("SDL_DISKAUDIOFILE", file);
        const float peak = CapturedPeak(file, name, 700);
        // The bounds are sample values of about 1638 and 29490 out of 32767.
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LT(peak, 0.9f) << name;
    }
}

}  // namespace
