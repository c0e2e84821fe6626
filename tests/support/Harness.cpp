/*
 * Builds a headless engine around each test and turns player actions into pointer events followed
 * by the frames that play them out. SetUp makes the context first and then installs the backend,
 * the audio device and the settings store; TearDown takes the context down before the backend and
 * the data directory.
 */
#include "support/Harness.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"

namespace lumora::testing {

Harness::Harness() = default;
// Defined here because the unique_ptr members need the complete engine types, which the header
// only declares.
Harness::~Harness() = default;

void Harness::SetUp() {
    engine_ = std::make_unique<EngineContext>();
    ownedBackend_ = std::make_unique<HeadlessBackend>();
    backend_ = ownedBackend_.get();
    Engine::SetBackend(backend_);
    auto audio = std::make_unique<RecordingAudioDevice>();
    audio_ = audio.get();
    AudioDevice::Install(std::move(audio));
    Random::Seed(kSeed);
    Log::StartCapture();

    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string must be writable. On failure SetUp returns
    // with dataDir_ empty, and TearDown then deletes nothing.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot create a temporary data directory";
    dataDir_ = pattern;
    Resources::SetDataDir(dataDir_);
    SettingsStore::Open(dataDir_ + "/settings.db");
}

void Harness::TearDown() {
    // The context frees the scenes before the store, as their destructors may still write settings.
    engine_.reset();
    // Engine was given only a raw pointer to the backend, so the backend is freed after the
    // context.
    ownedBackend_.reset();
    backend_ = nullptr;
    audio_ = nullptr;
    if (!dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::Advance(float seconds) { Engine::Advance(seconds); }

void Harness::Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame();
}

Vec2 Harness::CanvasCenter(const SceneObject& object) {
    Vec2 c[4];
    object.CanvasCorners(c);
    // The mean of the corners is the centre of a rotated rectangle too.
    return (c[0] + c[1] + c[2] + c[3]) / 4;
}

bool Harness::Press(const std::string& path) {
    SceneObject* o = Find(path);
    if (!o) {
        ADD_FAILURE() << "Press: no object at \"" << path << "\" in scene \"" << SceneManager::ActiveSceneName()
                      << "\"";
        return false;
    }
    if (!o->activeInHierarchy()) {
        ADD_FAILURE() << "Press: \"" << path << "\" is inactive";
        return false;
    }
    TapCanvas(CanvasCenter(*o));
    return true;
}

void Harness::TapCanvas(Vec2 canvasPoint) {
    backend_->PointerDown(canvasPoint);
    backend_->PointerUp(canvasPoint);
    Frames(2);
}

void Harness::Back() {
    backend_->PressBack();
    Frames(1);
}

void Harness::PointerPath(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    backend_->PointerDown(points.front());
    for (size_t i = 1; i < points.size(); ++i) backend_->PointerMove(points[i]);
    backend_->PointerUp(points.back());
    // One frame per event: three points make a down, two moves and an up, hence four frames.
    Frames(static_cast<int>(points.size()) + 1);
}

SceneObject* Harness::Find(const std::string& path) { return SceneManager::Find(path); }

}  // namespace lumora::testing
