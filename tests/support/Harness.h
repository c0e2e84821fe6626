#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Math2D.h"

namespace lumora {
class EngineContext;
class HeadlessBackend;
class RecordingAudioDevice;
class SceneObject;
}  // namespace lumora

namespace lumora::testing {

// A fresh engine context on the headless backend for each test: fixed 1/60 s frames, a seeded random
// source, the log captured, sound recorded, and a fresh data directory with its settings store
// (removed afterwards). The player actions run the frames they need.
class Harness : public ::testing::Test {
protected:
    static constexpr unsigned kSeed = 1234;

    Harness();
    ~Harness() override;
    void SetUp() override;
    void TearDown() override;

    HeadlessBackend& backend() { return *backend_; }
    RecordingAudioDevice& audio() { return *audio_; }
    const std::string& dataDir() const { return dataDir_; }

    // Runs frames until that much game time passed (1/60 s each).
    void Advance(float seconds);
    void Frames(int n);
    // Pointer down and up at the centre of the object at that scene path, over two frames.
    // Fails the test (and returns false) when the object is missing or inactive.
    bool Press(const std::string& path);
    // Pointer down and up at a canvas point, over two frames.
    void TapCanvas(Vec2 canvasPoint);
    // The back key, for one frame.
    void Back();
    // Down at the first point, one frame per further point held at it, up at the last point.
    void PointerPath(const std::vector<Vec2>& canvasPoints);
    // The object at a root path ("Canvas/PopUps/Shop") of the active or persistent scene.
    SceneObject* Find(const std::string& path);
    // Centre of an object's rectangle in canvas units.
    static Vec2 CanvasCenter(const SceneObject& object);

private:
    std::unique_ptr<EngineContext> engine_;
    std::unique_ptr<HeadlessBackend> ownedBackend_;
    HeadlessBackend* backend_ = nullptr;
    RecordingAudioDevice* audio_ = nullptr;
    std::string dataDir_;
};

}  // namespace lumora::testing
