/*
 * Saves screenshots from a coroutine that waits for the end of the frame, and reads the screen
 * into an image by way of a temporary PNG. A single behaviour, created on first use in the
 * persistent scene, runs the captures and counts those still waiting. ReadScreen works at once and
 * needs no instance.
 */
#include "platform/ScreenCapture.h"

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/render/PngFile.h"

namespace lumora {

ScreenCapture* ScreenCapture::instance_ = nullptr;

ScreenCapture::~ScreenCapture() {
    // Lets the next capture create a new instance instead of using a dead pointer.
    if (instance_ == this) instance_ = nullptr;
}

void ScreenCapture::CaptureScreenshot(const std::string& fileName) {
    if (!instance_) {
        Scene* keep = SceneManager::PersistentScene();
        if (!keep) return;
        instance_ = keep->CreateRoot("ScreenCapture")->AddComponent<ScreenCapture>();
    }
    const std::string path = !fileName.empty() && fileName[0] == '/' ? fileName : Resources::DataPath(fileName);
    ++instance_->pending_;
    instance_->StartRoutine(instance_->CaptureAtEndOfFrame(path));
}

int ScreenCapture::pending() { return instance_ ? instance_->pending_ : 0; }

// The path is taken by value because the coroutine outlives the call that started it.
Routine ScreenCapture::CaptureAtEndOfFrame(std::string path) {
    co_await EndOfFrame();
    // Lowered before the attempt, so a failed capture does not stay pending.
    --pending_;
    Backend* backend = Engine::backend();
    if (!backend)
        Log::Warning("No screen to capture into " + path);
    else if (!backend->SaveScreenshot(path))
        Log::Warning("The screenshot " + path + " could not be written");
}

bool ScreenCapture::ReadScreen(PixelImage& out) {
    Backend* backend = Engine::backend();
    if (!backend) {
        Log::Warning("No screen to read");
        return false;
    }
    // The backends write pixels only as PNG files: read one back.
    const std::string temp = Resources::DataPath("screen-read.tmp");
    if (!backend->SaveScreenshot(temp)) {
        Log::Warning("The screen could not be read");
        return false;
    }
    const auto data = Resources::ReadFile(temp);
    // Deleted before decoding, so a bad picture leaves no file behind either.
    Resources::DeleteFile(temp);
    std::string error;
    if (!data || !PngFile::Decode(*data, out, &error)) {
        Log::Warning("The screen could not be read: " + (data ? error : std::string("no picture was written")));
        return false;
    }
    return true;
}

}  // namespace lumora
