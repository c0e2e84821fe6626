#include "platform/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/sdl/SdlBackend.h"
#include "platform/web/WebStorage.h"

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
    // SDL names the page after its window: an empty title would blank the page's own.
    options.title = "Lumora";
    // WebGL, whatever draws it: a page cannot see whether the browser has a GPU behind it.
    options.renderer = SdlBackend::Renderer::Accelerated;
    // Pictures are painted in software on the page's one thread: a scene's first frame would
    // otherwise paint every one of them at once, a long task on a phone.
    options.pictureBudgetMs = 4;
    std::unique_ptr<WebBackend> backend(new WebBackend());
    backend->window_ = SdlBackend::Create(options, error);
    if (!backend->window_) return nullptr;
    // The page asks for a canvas that keeps its pixels; a browser that gave one lets the frames
    // repaint straight into it.
    const bool kept = EM_ASM_INT({
        const gl = Module.ctx;
        const attributes = gl && gl.getContextAttributes ? gl.getContextAttributes() : null;
        return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
    });
    backend->window_->SetBackBufferKept(kept);
    emscripten_set_visibilitychange_callback(backend.get(), EM_FALSE, OnVisibility);
    return backend;
}

WebBackend::~WebBackend() { emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr); }

float WebBackend::BeginFrame(InputState& input) { return window_->BeginFrame(input); }

void WebBackend::Draw(const DrawList& list) { window_->Draw(list); }

bool WebBackend::drawsThisFrame() const { return window_->drawsThisFrame(); }

bool WebBackend::SaveScreenshot(const std::string& path) { return window_->SaveScreenshot(path); }

namespace {
// The copy is made during the tap that asked for it, as browsers require; a phone then also
// offers its share sheet. The last text shared stays readable for the page's own tests.
EM_JS(int, ShareTextInPage, (const char* utf8), {
    const text = UTF8ToString(utf8);
    Module['lumoraSharedText'] = text;
    let handed = 0;
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).catch(() => {});
        handed = 1;
    }
    const touch = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    if (touch && navigator.share) {
        navigator.share({text: text}).catch(() => {});
        handed = 1;
    }
    return handed;
});
}  // namespace

bool WebBackend::ShareText(const std::string& text) { return ShareTextInPage(text.c_str()) != 0; }

bool WebBackend::savesInFlight() const { return WebStorage::inFlight(); }

SaveKeeping WebBackend::saveKeeping() const { return WebStorage::keeping(); }

void WebBackend::AskToKeepSaves() { WebStorage::AskToKeep(); }

}  // namespace lumora
