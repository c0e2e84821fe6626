// F11 and the window size kept between runs (SDL's dummy video driver).
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SdlTestSupport.h"
#include "platform/Input.h"
#include "platform/sdl/SdlBackend.h"

using namespace lumora;

namespace {

InputState PressKey(SdlBackend& backend, SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    InputState in;
    backend.BeginFrame(in);
    return in;
}

TEST(WindowMemory, F11TogglesFullScreenAndKeepsTheWindowedSize) {
    std::string error;
    SdlBackend::Options options;
    options.width = 600;
    options.height = 1000;
    auto backend = SdlBackend::Create(options, &error);
    ASSERT_TRUE(backend) << error;
    InputState in = PressKey(*backend, SDLK_F11);
    EXPECT_TRUE(in.keyDown[static_cast<int>(Key::F11)]);
    ASSERT_TRUE(backend->fullscreen()) << SDL_GetError();
    int w = 0, h = 0;
    backend->WindowedSize(w, h);
    EXPECT_EQ(w, 600);  // what the window goes back to, not the screen's size
    EXPECT_EQ(h, 1000);
    PressKey(*backend, SDLK_F11);
    EXPECT_FALSE(backend->fullscreen());
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WindowMemory, TheGameOpensAtTheSizeItClosedWith) {
    TempDir dir;
    std::ofstream(dir.File("window.txt")) << "600 1000\n";
    const std::string cmd = std::string(LUMORA_EXE) + " --frames 2 --data-dir " + dir.path +
                            " >/dev/null 2>" + dir.File("err");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadAll(dir.File("err"));
    EXPECT_EQ(ReadAll(dir.File("window.txt")), "600 1000\n");
    // A first run, with no file yet, keeps the default size for next time.
    TempDir fresh;
    const std::string first = std::string(LUMORA_EXE) + " --frames 2 --data-dir " + fresh.path + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(first.c_str()), 0);
    EXPECT_EQ(ReadAll(fresh.File("window.txt")), "540 960\n");
}

}  // namespace
