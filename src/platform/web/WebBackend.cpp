/*
 * Runs the game in a page by passing frames, drawing and screenshots on to an SDL window it owns,
 * and reports the page's visibility changes through onHidden.
 */
#include "platform/web/WebBackend.h"

#include <emscripten/html5.h>

#include "platform/sdl/SdlBackend.h"

namespace lumora {

namespace {

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    auto* backend = static_cast<WebBackend*>(user);
    if (backend->onHidden) backend->onHidden(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

std::unique_ptr<WebBackend> WebBackend::Create(std::string* error) {
    SdlBackend::Options options;
    options.paceFrames = false;
    // WebGL, whatever draws it: a page cannot see whether the browser has a GPU behind it.
    options.renderer = SdlBackend::Renderer::Accelerated;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<WebBackend> backend(new WebBackend());
    backend->window_ = SdlBackend::Create(options, error);
    if (!backend->window_) return nullptr;
    // Registered only once the window exists, with the backend's raw address as user data; the
    // destructor therefore has to take the callback off again before that address goes stale.
    emscripten_set_visibilitychange_callback(backend.get(), EM_FALSE, OnVisibility);
    return backend;
}

WebBackend::~WebBackend() { emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr); }

float WebBackend::BeginFrame(InputState& input) { return window_->BeginFrame(input); }

void WebBackend::Draw(const DrawList& list) { window_->Draw(list); }

bool WebBackend::SaveScreenshot(const std::string& path) { return window_->SaveScreenshot(path); }

}  // namespace lumora
