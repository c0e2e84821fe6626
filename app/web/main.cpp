// The browser entry point: the game from its intro in the page's canvas, its progress in the
// browser's storage, its frames driven by the browser (lumora.html loads it).
#include <emscripten.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "app/desktop/NetworkReachability.h"
#include "catalogue/DailyPool.h"
#include "catalogue/WordMeanings.h"
#include "level/MeaningCard.h"
#include "meta/DailyPuzzle.h"
#include "app/desktop/SystemOpener.h"
#include "app/web/BrowserSystemServices.h"
#include "app/web/WebProgressFiles.h"
#include "app/web/WebShareBridge.h"
#include "catalogue/FriendPuzzleBuilder.h"
#include "catalogue/PuzzleCode.h"
#include "catalogue/WordList.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/services/Services.h"
#include "platform/audio/AudioDevice.h"
#include "platform/services/Services.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/storage/SettingsStore.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebStorage.h"
#include "scenes/Game.h"
#include "scenes/GameOptions.h"
#include "scenes/ProgressBackupPopUp.h"
#include "scenes/SoundClips.h"

using namespace lumora;

namespace {

// What the page keeps while it lives: main returns, the browser calls Frame on. The system
// stand-in outlives the engine that holds it; the engine comes next and goes after the rest.
struct Page {
    BrowserSystemServices system;
    std::unique_ptr<EngineContext> engine;
    std::unique_ptr<WebBackend> backend;
    WebShareBridge share;
    bool firstFrame = true;
    std::string linkedCode;  // a "#p=CODE" link's code, waiting for the word list
    bool started = false;
} gPage;

EM_JS(void, TellPageFirstFrame, (), {
    if (Module['lumoraFirstFrame']) Module['lumoraFirstFrame']();
});
EM_JS(void, TellPageFailed, (const char* reason), {
    if (Module['lumoraFailed']) Module['lumoraFailed'](UTF8ToString(reason));
});
EM_JS(void, TellPageNotKept, (), {
    if (Module['lumoraStorageLost']) Module['lumoraStorageLost']();
});
EM_JS(void, AskPageForSafeArea, (), {
    if (Module['lumoraSafeAreaWanted']) Module['lumoraSafeAreaWanted']();
});
EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });
// SDL's Web Audio keeps playing in a hidden page: its context is held while the page is away.
EM_JS(void, HoldSound, (int hold), {
    const context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) return;
    if (hold) context.suspend();
    else context.resume();
});
EM_JS(int, PageAsksForLog, (), { return /[?&]log(=1)?(&|$)/.test(location.search) ? 1 : 0; });
// Only web addresses: a new tab that cannot reach back into the game's page.
EM_JS(int, OpenInNewTab, (const char* address), {
    const url = UTF8ToString(address);
    const lower = url.toLowerCase();
    if (!lower.startsWith("https://") && !lower.startsWith("http://")) return 0;
    window.open(url, '_blank', 'noopener,noreferrer');
    return 1;
});

// The code of a "#p=CODE" link the page was opened with; "" for none.
EM_JS(void, LinkedPuzzleCode, (char* out, int size), {
    const match = /[#&]p=([^&]*)/.exec(location.hash);
    let code = "";
    try {
        code = match ? decodeURIComponent(match[1]) : "";
    } catch (e) {
        code = "?";  // a broken escape: refused by the code's own check
    }
    stringToUTF8(code, out, size);
});

int Fail(const std::string& reason) {
    Log::Warning(reason);
    TellPageFailed(reason.c_str());
    return 1;
}

void Frame() {
    Engine::Frame();
    // Whatever this frame committed goes to the browser's storage now, not on a timer.
    WebStorage::WriteBackIfChanged();
    if (gPage.firstFrame) {
        gPage.firstFrame = false;
        TellPageFirstFrame();
    }
}

// A hidden page gets no frames: the game pauses (and saves what pausing saves) right away, goes
// quiet, and what that save changed is written back before the page can be closed. Every
// earlier commit was written after its frame, so this is a small write or none.
void OnHidden(bool hidden) {
    Engine::SendPause(hidden);
    HoldSound(hidden);
    if (!hidden) return;
    SettingsStore::Get().Save();
    WebStorage::WriteBackIfChanged();
}

// Boots the game and hands the page's frames to it.
int Start() {
    GameOptions options;
    if (!gPage.linkedCode.empty()) {
        // The menu then, never a guess at what the code meant; the game says why.
        const PuzzleCode::Decoded decoded = PuzzleCode::Decode(gPage.linkedCode);
        if (decoded.ok) {
            options.puzzleCode = PuzzleCode::Encode(decoded.letters);
            options.puzzleFromLink = true;
        } else {
            options.puzzleRefused = decoded.reason;
        }
    }
    gPage.started = true;
    Services::Get().share = &gPage.share;
    if (!Game::Boot(options)) return Fail(Game::error());
    ProgressBackupPopUp::Install(WebProgressFiles::Make());
    gPage.backend->onHidden = OnHidden;
    // The browser calls Frame once per animation frame; main returns and the page lives on.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

// A linked puzzle waits for the word list it is checked against; everything else starts at once.
void StartIfWaitingFor(const std::string& file) {
    if (file == WordList::kFile && !gPage.started && !gPage.linkedCode.empty()) Start();
}

// The page fetches a file kept out of the start-up download now rather than after the first
// frame (lumora.html).
EM_JS(void, FetchContentNow, (const char* name), { Module['lumoraFetchLater'](UTF8ToString(name)); });

}  // namespace

// The page tells the game which edges of its canvas a notch, rounded corners or the system's
// bars may cover (env(safe-area-inset-*), in canvas pixels), at the start and whenever they
// change.
extern "C" EMSCRIPTEN_KEEPALIVE void lumora_safe_area(double top, double right, double bottom, double left) {
    auto pixels = [](double v) { return v > 0 && v < 1e5 ? static_cast<float>(v) : 0.f; };
    Camera::SetSafeAreaInsets({pixels(top), pixels(right), pixels(bottom), pixels(left)});
}

// A content file kept out of the start-up download has landed in the content folder (the page
// fetched it after the first frame, or when asked): whoever reads it at start reads it now.
extern "C" EMSCRIPTEN_KEEPALIVE void lumora_content_arrived(const char* name) {
    const std::string file = name ? name : "";
    if (file == WordMeanings::kIndexFile || file == WordMeanings::kExceptionsFile) {
        std::string error;
        // Both files are needed: the first to land waits for the second.
        if (MeaningCard::OpenMeanings(Resources::ContentDir(), error)) Log::Message("Word meanings arrived");
    } else if (file == DailyPool::kFile) {
        DailyPuzzle* daily = DailyPuzzle::instance();
        if (daily && !daily->available() && !daily->LoadPool(Resources::ContentPath(DailyPool::kFile)))
            Log::Warning("No daily puzzle this run: " + std::string(DailyPool::kFile) + " cannot be read");
    }
    StartIfWaitingFor(file);
}

// It could not be had (no network, and not kept yet): what needs it says so when asked.
extern "C" EMSCRIPTEN_KEEPALIVE void lumora_content_missing(const char* name) {
    const std::string file = name ? name : "";
    Log::Warning(file + " did not arrive");
    StartIfWaitingFor(file);
}

namespace {

// The start-up in steps, each in a task of its own: the page's thread is never held long enough
// to miss a tap or a frame of the curtain's bar. Each returns false when the game cannot start
// (the page was told why).
bool OpenFont() {
    std::string error;
    if (!TextRenderer::LoadFont(Resources::ContentPath("Font.ttf"), &error)) {
        Fail(error);
        return false;
    }
    TextRenderer::InstallMeasurer();
    return true;
}

bool OpenDrawing() {
    std::string error;
    gPage.backend = WebBackend::Create(&error);
    if (!gPage.backend) {
        Fail("Lumora cannot draw in this page: " + error);
        return false;
    }
    return true;
}

bool OpenSound() {
    std::string error;
    if (auto device = SdlAudioDevice::Open(&error))
        AudioDevice::Install(std::move(device));
    else
        Log::Warning("Playing without sound: " + error);
    return true;
}

bool OpenSettings() {
    SettingsStore::Open(Resources::DataPath("settings.db"));
    if (!SettingsStore::Get().persistent()) TellPageNotKept();
    WebStorage::Watch(SettingsStore::Get().db());
    Engine::SetBackend(gPage.backend.get());
    AskPageForSafeArea();  // before the first scene is built, so it is laid out for this screen
    Services::Get().system = &gPage.system;
    return true;
}

bool StartGame() {
    char linked[PuzzleCode::kLongestText + 2] = {};
    LinkedPuzzleCode(linked, sizeof linked);
    gPage.linkedCode = linked;
    // The word list players' puzzles are built from stays out of the first download: it comes
    // after the first frame, or now for a linked puzzle, which opens once it is here.
    if (gPage.linkedCode.empty()) return Start() == 0;
    FetchContentNow(WordList::kFile);
    return true;
}

constexpr bool (*kStartSteps[])() = {OpenFont, OpenDrawing, OpenSound, OpenSettings, StartGame};

// Runs one step and hands the next to a later task, after whatever the browser has waiting.
void RunStartStep(void* at) {
    const auto step = reinterpret_cast<std::uintptr_t>(at);
    if (!kStartSteps[step]()) return;
    if (step + 1 < std::size(kStartSteps))
        emscripten_async_call(RunStartStep, reinterpret_cast<void*>(step + 1), 0);
}

}  // namespace

int main() {
    gPage.engine = std::make_unique<EngineContext>();
    if (PageAsksForLog()) Log::SetEchoToStderr(true);
    Resources::SetContentDir("/content");
    Resources::SetDataDir(WebStorage::kDataDir);
    // The browser has no threads here, no processes and no network interfaces to read.
    SoundClips::SetMakeInBackground(false);
    SystemOpener::SetLauncher([](const std::vector<std::string>& argv) {
        return !argv.empty() && OpenInNewTab(argv.back().c_str()) != 0;
    });
    NetworkReachability::SetProbe([] {
        return BrowserOnline() ? SystemServices::Reachability::ViaLocalArea : SystemServices::Reachability::NotReachable;
    });
    RunStartStep(nullptr);
    return 0;
}
