// The desktop entry point: options, backend choice, the main loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "autoplay/AutoPlayer.h"
#include "catalogue/ContentCheck.h"
#include "catalogue/FriendPuzzleBuilder.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/ProgressBackup.h"
#include "catalogue/SettingsKeys.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/PrintableText.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioDevice.h"
#include "app/desktop/AnalyticsOutbox.h"
#include "app/desktop/CommandLine.h"
#include "app/desktop/DesktopAdsConfig.h"
#include "app/desktop/DesktopHostActivity.h"
#include "app/desktop/DesktopProgressFiles.h"
#include "app/desktop/DesktopServices.h"
#include "app/desktop/WindowSizeFile.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRasterizer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/storage/DataDirLock.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/DemoScene.h"
#include "scenes/Game.h"
#include "scenes/ProgressBackupPopUp.h"

using namespace lumora;

namespace {

std::atomic<bool> gStopSignal{false};

// Headless runs have no window to close: Ctrl+C and kill end them cleanly, so nothing is lost.
void OnStopSignal(int) { gStopSignal = true; }

void Say(const std::string& line) { std::fprintf(stderr, "lumora: %s\n", line.c_str()); }

// The game from its intro, or the engine demo with --demo. False when the game cannot run.
bool StartScenes(const CommandLine::Options& options) {
    if (options.demo) {
        DemoScene::Register();
        SceneManager::LoadScene(DemoScene::kName);
        return true;
    }
    if (!options.ads.empty()) DesktopAdsConfig::SetMode(options.ads);
    GameOptions game;
    game.pack = options.pack;
    game.world = options.world;
    game.level = options.level;
    game.dailyDate = options.daily;
    game.puzzleCode = options.puzzleCode;
    game.puzzleFromLink = options.puzzleFromLink;
    game.puzzleRefused = options.linkRefused;
    DesktopServices::Options services;
    services.offline = options.offline;
    services.gameServiceOffline = options.gameServiceOffline;
    DesktopServices::Install(services);
    if (!Game::Boot(game)) {
        Say(Game::error());
        return false;
    }
    ProgressBackupPopUp::Install(DesktopProgressFiles::Make());
    if (options.autoplay) {
        AutoPlayer::Options bot;
        bot.levels = options.autoplayLevels;
        bot.humanSpeed = !options.headless;  // a demo at a player's pace in the window
        AutoPlayer::Install(bot);
    }
    return true;
}

// The window opens at the size it had when the game last closed.
SdlBackend::Options WindowOptions(const CommandLine::Options& options) {
    SdlBackend::Options window;
    window.title = "Lumora";
    if (!options.renderer.empty()) SdlBackend::ParseRenderer(options.renderer, window.renderer);
    window.minWidth = WindowSizeFile::kMinWidth;
    window.minHeight = WindowSizeFile::kMinHeight;
    WindowSizeFile::Size size;
    std::string error;
    if (WindowSizeFile::Load(Resources::DataPath(WindowSizeFile::kFileName), size, &error)) {
        window.width = size.width;
        window.height = size.height;
    } else if (!error.empty()) {
        Say("warning: " + error + "; using " + std::to_string(window.width) + " x " + std::to_string(window.height));
    }
    window.restRate = options.screenshot.empty();
    if (options.screenWidth > 0) {
        window.width = options.screenWidth;
        window.height = options.screenHeight;
    }
    return window;
}

void RememberWindow(Backend* backend) {
    auto* window = dynamic_cast<SdlBackend*>(backend);
    if (!window) return;
    WindowSizeFile::Size size;
    window->WindowedSize(size.width, size.height);
    std::string error;
    if (!WindowSizeFile::Save(Resources::DataPath(WindowSizeFile::kFileName), size, &error))
        Log::Warning("Window size not kept: " + error);
}

std::string Usage() { return CommandLine::Usage("lumora"); }

// Runs a start-up step and tells the player what went wrong with the files it read (a saved
// progress set aside, missing product settings): those warnings matter beyond the debug log.
template <class Fn>
auto SayingWarnings(Fn step) {
    Log::ClearCaptured();
    Log::StartCapture();
    auto result = step();
    Log::StopCapture();
    int said = 0;
    const auto& entries = Log::Captured();
    // A warning repeated inside a later, fuller one (or the error already said) is said once.
    auto repeated = [&entries](size_t i) {
        if (entries[i].text == Game::error()) return true;
        for (size_t j = 0; j < entries.size(); ++j)
            if (j != i && entries[j].level == Log::Level::Warning &&
                entries[j].text.find(entries[i].text) != std::string::npos && (entries[j].text != entries[i].text || j < i))
                return true;
        return false;
    };
    if (!Log::EchoToStderr())
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].level == Log::Level::Warning && !repeated(i)) {
                Say("warning: " + entries[i].text);
                ++said;
            }
    Log::ClearCaptured();
    return std::make_pair(result, said);
}

// Looks for the content folder, saying what it passed over; false (and why) when none is there.
bool FindContent() {
    const std::string problem = SayingWarnings([] { return Resources::ContentProblem(); }).first;
    if (problem.empty()) return true;
    Say(problem);
    return false;
}

// `lumora --check-content [FILE]`: 0 when the file is clean, 1 with problems.
int CheckContent(const std::string& given) {
    if (given.empty() && !FindContent()) return 1;
    const std::string file = given.empty() ? Resources::ContentPath(LevelsParser::kLevelFile) : given;
    return ContentCheck::Run(file, std::cout);
}

// `lumora --make-puzzle WORD`: the code on stdout (0), or the reason and a suggestion (1).
int MakePuzzle(const std::string& word) {
    if (!FindContent()) return 1;
    FriendPuzzleBuilder builder;
    std::string error;
    if (!builder.Open(Resources::ContentDir(), error)) {
        Say("cannot make puzzles: " + error);
        return 1;
    }
    const FriendPuzzleBuilder::Result made = builder.FromWord(word);
    if (!made.ok) {
        Say(made.reason + (made.suggestion.empty() ? "" : " Try " + made.suggestion + "."));
        return 1;
    }
    std::printf("%s\n", made.code.c_str());
    return 0;
}

void OpenSettings() {
    const int said = SayingWarnings([] {
        SettingsStore::Open(Resources::DataPath("settings.db"));
        return true;
    }).second;
    if (!SettingsStore::Get().persistent() && said == 0)
        Say("warning: cannot save in " + Resources::DataDir() + "; progress lasts for this run only");
}

// `lumora --export-progress FILE`: 0 when written.
int ExportProgress(const std::string& file) {
    OpenSettings();
    if (!SettingsStore::Get().HasKey(SettingsKeys::Stars)) {
        SettingsStore::Close();
        Say("there is no saved progress in " + Resources::DataDir() + " to export (play a level first)");
        return 1;
    }
    const std::string text = ProgressBackup::Export(SettingsStore::Get());
    const ProgressBackup::Summary s = ProgressBackup::Summarise(ProgressBackup::Read(SettingsStore::Get()));
    SettingsStore::Close();
    if (std::string why = ProgressBackup::WriteFile(file, text); !why.empty()) {
        Say("could not write the progress to " + PrintableText::Of(file) + ": " + why);
        return 1;
    }
    std::printf("Progress written to %s: %lld stars, pack %lld, world %lld, level %lld, %lld coins, daily streak %lld\n",
                PrintableText::Of(file).c_str(), static_cast<long long>(s.stars), static_cast<long long>(s.pack + 1),
                static_cast<long long>(s.world + 1), static_cast<long long>(s.level + 1),
                static_cast<long long>(s.coins), static_cast<long long>(s.streak));
    return 0;
}

// `lumora --import-progress FILE [--yes]`: says what would change; replaces the progress only
// when confirmed. A file that is refused changes nothing.
int ImportProgress(const std::string& file, bool confirmed) {
    const std::string shown = PrintableText::Of(file);
    std::string text;
    if (std::string why = ProgressBackup::ReadFile(file, text); !why.empty()) {
        Say("cannot import " + shown + ": " + why + "; nothing was changed");
        return 1;
    }
    ProgressBackup::Settings incoming;
    if (std::string why = ProgressBackup::Parse(text, incoming); !why.empty()) {
        Say("cannot import " + shown + ": " + why + "; nothing was changed");
        return 1;
    }
    OpenSettings();
    SettingsStore& store = SettingsStore::Get();
    const ProgressBackup::Summary now = ProgressBackup::Summarise(ProgressBackup::Read(store));
    const ProgressBackup::Summary in = ProgressBackup::Summarise(incoming);
    const std::vector<std::string> changes = ProgressBackup::Changes(now, in);
    std::printf("Importing %s would change:\n", shown.c_str());
    for (const std::string& line : changes) std::printf("  %s\n", line.c_str());
    if (changes.empty()) std::printf("  nothing you can see (stars, position, coins and streak stay)\n");
    const bool back = ProgressBackup::MovesBack(now, in);
    if (back) std::printf("This moves your progress BACK: what you have beyond the file is lost.\n");
    if (!confirmed) {
        std::printf("Nothing was changed. Run again with --yes to replace your progress with the file's.\n");
        SettingsStore::Close();
        return 1;
    }
    if (!ProgressBackup::Apply(store, incoming)) {
        Say("the progress could not be saved (" + store.problemDetail() + "); your progress on the disk is as it was");
        SettingsStore::Close();
        return 1;
    }
    SettingsStore::Close();
    std::printf("Progress imported from %s.\n", shown.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures and scenes come and go in blocks of tens of kilobytes: give freed heap back to the
    // system sooner than glibc's default, which otherwise keeps megabytes a game never reuses.
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
    // The whole engine lives in here; whatever return ends the run frees it.
    auto engine = std::make_unique<EngineContext>();
    CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    if (!parsed.ok) {
        Say(parsed.error);
        std::fputs(Usage().c_str(), stderr);
        return 2;
    }
    const CommandLine::Options& options = parsed.options;
    if (options.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (options.checkContent) return CheckContent(options.checkContentFile);
    if (!options.makePuzzle.empty()) return MakePuzzle(options.makePuzzle);
    const char* logEnv = std::getenv("LUMORA_LOG");
    if (options.log || (logEnv && std::string(logEnv) == "1")) Log::SetEchoToStderr(true);
    if (!options.dataDir.empty()) Resources::SetDataDir(options.dataDir);
    // Printing what the game kept needs neither a window nor the game.
    if (options.printAnalytics || options.printReminders) {
        OpenSettings();
        if (options.printAnalytics) AnalyticsOutbox::Print(std::cout);
        if (options.printReminders) DesktopHostActivity::Print(std::cout);
        SettingsStore::Close();
        return 0;
    }
    if (!options.exportProgress.empty()) return ExportProgress(options.exportProgress);
    // One game per data folder, for the whole run: a second window would write its stale
    // progress over the first's.
    if (std::string why; !DataDirLock::Acquire(Resources::DataDir(), &why)) {
        Say(why);
        return 1;
    } else if (!why.empty()) {
        Say("warning: " + why);
    }
    if (!options.importProgress.empty()) {
        const int status = ImportProgress(options.importProgress, options.yes);
        DataDirLock::Release();
        return status;
    }

    if (!FindContent()) return 1;
    // The font is needed whenever pixels are drawn: the window, or a headless screenshot.
    const bool draws = !options.headless || !options.screenshot.empty();
    if (draws) {
        std::string error;
        if (!TextRenderer::LoadFont(Resources::ContentPath("Font.ttf"), &error)) {
            Say(error + " (install fonts-dejavu-core and rebuild)");
            return 1;
        }
        TextRenderer::InstallMeasurer();
    }

    std::unique_ptr<Backend> backend;
    if (options.headless) {
        HeadlessBackend::SetRasterizer(&SdlRasterizer::WritePng);
        auto headless = std::make_unique<HeadlessBackend>();
        headless->SetDrawsFrames(!options.screenshot.empty());
        if (options.screenWidth > 0) Camera::SetScreenSize(options.screenWidth, options.screenHeight);
        backend = std::move(headless);
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
    } else {
        std::string error;
        auto window = SdlBackend::Create(WindowOptions(options), &error);
        if (!window) {
            Say(error + "; run with --headless to play without a window");
            return 1;
        }
        backend = std::move(window);
        std::string audioError;
        if (auto device = SdlAudioDevice::Open(&audioError)) {
            AudioDevice::Install(std::move(device));
        } else {
            Log::Warning("Playing without sound: " + audioError);
        }
    }

    OpenSettings();
    Engine::SetBackend(backend.get());
    const bool started = SayingWarnings([&options] { return StartScenes(options); }).first;

    // A headless run with no end set keeps real time instead of spinning a core.
    // The player bot plays headless as fast as the machine allows.
    const bool paceHeadless =
        options.headless && options.frames == 0 && options.screenshot.empty() && !options.autoplay;
    auto nextFrame = std::chrono::steady_clock::now();
    int status = started ? 0 : 1;
    bool shot = false;
    int frames = 0;
    for (int frame = 1; started; ++frame) {
        Engine::Frame();
        frames = frame;
        if (!options.screenshot.empty() && Engine::time() + 1e-4f >= options.after) {
            shot = true;
            if (!backend->SaveScreenshot(options.screenshot)) {
                Say("could not write the screenshot " + options.screenshot);
                status = 1;
            }
            break;
        }
        if (options.frames > 0 && frame >= options.frames) break;
        if (backend->quitRequested() || Engine::quitting() || gStopSignal) break;
        if (paceHeadless) {
            nextFrame += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(nextFrame);
        }
    }

    if (AutoPlayer* bot = AutoPlayer::instance()) {
        std::printf("%s\n", bot->Summary().c_str());
        if (bot->stalled()) status = 1;
    }
    if (started && !options.screenshot.empty() && !shot) {
        Say("the run ended after " + std::to_string(frames) + " frames, before the screenshot time (--after " +
            std::to_string(options.after) + " s); no picture was written");
        status = 1;
    }
    RememberWindow(backend.get());
    Engine::SendQuit();
    // Quitting with progress that never reached the disk is a failure, said as one.
    SettingsStore& store = SettingsStore::Get();
    if (!store.Save() && store.unsaved()) {
        Say("progress of this run could not be saved (" + store.problemDetail() + "); it is lost");
        if (status == 0) status = 1;
    }
    SettingsStore::Close();
    DataDirLock::Release();
    Engine::Reset();  // the scenes die while the game's services are still wired
    DesktopServices::Uninstall();
    // The rest of the engine (the sound device among it) goes before the window.
    engine.reset();
    backend.reset();
    TextRenderer::UnloadFont();
    return status;
}
