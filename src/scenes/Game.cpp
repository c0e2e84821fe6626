#include "scenes/Game.h"

#include <tuple>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "platform/BuildScope.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/GameIcons.h"
#include "scenes/IntroScene.h"
#include "scenes/LoadingScreen.h"
#include "scenes/MainScene.h"
#include "scenes/SoundClipMaker.h"
#include "scenes/SoundClips.h"
#include "scenes/SplashScreen.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "meta/AchievementToast.h"
#include "meta/Achievements_LeaderBoard.h"
#include "level/MeaningCard.h"
#include "meta/AdsManager.h"
#include "meta/DailyPuzzle.h"
#include "meta/FriendPuzzle.h"
#include "meta/QuitTimeKeeper.h"
#include "services/GameAnalytics.h"
#include "services/PlayerPreferences.h"
#include "services/SoundManager.h"
#if __has_include("scenes/LevelScene.h")
#include "scenes/LevelScene.h"
#include "scenes/SaveNotice.h"
#define LUMORA_HAS_LEVEL_SCENE 1
#endif

namespace lumora {

namespace {

// A function-local static is built on first use, so the text exists whenever it is asked for, even
// during static initialisation.
std::string& Error() {
    static std::string error;
    return error;
}

// The result is always false, so a caller can write "return Fail(...)" and record, log and give up
// in one statement.
bool Fail(const std::string& why) {
    Error() = why;
    Log::Warning(why);
    return false;
}

// A root object of the run (kept across scene loads) carrying one component.
template <class T>
T* PersistentRoot(const char* name) {
    SceneObject* root = SceneManager::PersistentScene()->CreateRoot(name);
    return root->AddComponent<T>();
}

}  // namespace

const std::string& Game::error() { return Error(); }

bool Game::LoadProductSettings(const std::string& path) { return ProductSettings::Load(path); }

void Game::RegisterScenes() {
    SceneManager::Register(IntroScene::kName, IntroScene::Build);
    SceneManager::Register(SplashScreen::kName, SplashScreen::Build);
    SceneManager::Register(MainScene::kName, MainScene::Build);
#ifdef LUMORA_HAS_LEVEL_SCENE
    SceneManager::Register("Level", BuildLevelScene);
#endif
    SceneManager::Register(LoadingScreen::kName, LoadingScreen::Build);
}

void Game::CreateSoundManager() {
    SceneObject* root = SceneManager::PersistentScene()->CreateRoot(SoundManager::kObjectName);
    BuildScope scope;  // Awake once every source is in place
    auto* sound = root->AddComponent<SoundManager>();
    AudioSource* SoundManager::*fields[] = {
        &SoundManager::buttonClick,    &SoundManager::menuMusic,      &SoundManager::gameplayMusic,
        &SoundManager::showPopup,      &SoundManager::hidePopup,      &SoundManager::shopItemBought,
        &SoundManager::loadingArrive,  &SoundManager::loadingDepart,  &SoundManager::letterSelected,
        &SoundManager::wordSolved,     &SoundManager::wrongWord,      &SoundManager::bonuscoin,
        &SoundManager::hint,           &SoundManager::shuffle,        &SoundManager::claimExtraCoins,
        &SoundManager::levelFinished,  &SoundManager::alreadyFound,   &SoundManager::extraAgain,
        &SoundManager::bonusWord,      &SoundManager::coinLanded,     &SoundManager::worldFinished,
        &SoundManager::achievement};
    // The clips are made after the first frame is on screen, long before the menu music is
    // needed; playing a clip that is not made yet waits for it. A silent device needs only
    // their lengths.
    if (AudioDevice::Get().playsSamples()) root->AddComponent<SoundClipMaker>();
    const auto& names = SoundClips::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        AudioSource* source = root->AddChild(names[i])->AddComponent<AudioSource>();
        source->clip = SoundClips::Pending(names[i]);
        source->loop = SoundClips::Loops(names[i]);
        sound->*fields[i] = source;
    }
}

void Game::CreateAchievementToast() {
    SceneObject* root = SceneManager::PersistentScene()->CreateRoot(AchievementToast::kObjectName);
    root->sizeDelta = {Theme::kCanvasWidth, Theme::kCanvasHeight};
    // The design's height hung from the safe area's top: the toast's clip keeps its numbers.
    Widgets::PinToSafeTop(root);
    BuildScope scope;
    // At the top, over the header's row: clear of the grid and of the wheel, and short of the
    // coin counter on the right, where a level's coins may be landing.
    SceneObject* toast = Widgets::Node(root, "Toast", {-40, Theme::kCanvasHeight / 2 - 150}, {600, 150});
    Image* back = Widgets::AddImage(toast, "pill", Theme::ToastBack);
    back->raycastTarget = false;
    Widgets::ImageNode(toast, "Trophy", "icon_trophy", Theme::Butter, {-230, 0}, {96, 96})->raycastTarget = false;
    Text* heading = Widgets::TextNode(toast, "Heading", "Achievement unlocked", 36, Theme::Butter, {50, 32}, {440, 50});
    heading->raycastTarget = false;
    Text* title = Widgets::TextNode(toast, "Title", "", 54, Theme::White, {50, -22}, {440, 70});
    title->raycastTarget = false;
    auto* component = root->AddComponent<AchievementToast>();
    component->title = title;
    component->animator = toast->AddComponent<Animator>();
    Clips::AddToastStates(*component->animator);
}

bool Game::CreatePersistentObjects() {
    PersistentRoot<GlobalVariables>("GlobalVariables");
    LevelsParser* parser = PersistentRoot<LevelsParser>("LevelsParser");
    if (!LevelsParser::levelParser()) return Fail("The level file cannot be read: " + parser->loadError());
    CreateSoundManager();
    PersistentRoot<AdsManager>("AdsManager");
    // --- further single-instance controllers (achievements, notifications) are created here ---
    CreateAchievementToast();
    PersistentRoot<Achievements_LeaderBoard>("Achievements_LeaderBoard");
    PersistentRoot<GameAnalytics>(GameAnalytics::kObjectName);
    SaveNotice::Create();
    PersistentRoot<DailyPuzzle>(DailyPuzzle::kObjectName);
    PersistentRoot<FriendPuzzle>(FriendPuzzle::kObjectName);
    PersistentRoot<QuitTimeKeeper>("QuitTimeKeeper");
    return true;
}

bool Game::Boot(const GameOptions& options) {
    Error().clear();
    const std::string settings =
        options.productSettings.empty() ? Resources::ContentPath("product.cfg") : options.productSettings;
    if (!LoadProductSettings(settings)) Log::Warning("Running without product settings: " + settings);
    GameIcons::Register();
    Engine::SetClearColor(Theme::Backdrop);
    RegisterScenes();
    if (!CreatePersistentObjects()) return false;
    // The player's motion, contrast and text settings hold from the first frame.
    PlayerPreferences::Apply();
    KeyboardFocus::SetLook({.ring = Theme::GetSprite("focus_ring"),
                            .ringWide = Theme::GetSprite("focus_ring_wide"),
                            .bar = Theme::GetSprite("rect"),
                            .inner = Theme::Cocoa,
                            .outer = Theme::White,
                            .width = 8,
                            .gap = 10});
    // The meaning cards read the index for the whole run; without it they say so per word.
    std::string meaningsError;
    if (!MeaningCard::OpenMeanings(Resources::ContentDir(), meaningsError))
        Log::Warning("Word meanings are not available: " + meaningsError);
    std::string first = options.startScene.empty() ? IntroScene::kName : options.startScene;
    if (options.pack >= 0 || options.world >= 0 || options.level >= 0) {
        const LevelsParser* parser = LevelsParser::levelParser();
        if (options.pack < 0 || options.world < 0 || options.level < 0 ||
            options.level >= parser->LevelCount(options.pack, options.world))
            return Fail("There is no level " + std::to_string(options.pack) + ", " + std::to_string(options.world) +
                        ", " + std::to_string(options.level) + " in the catalogue");
        // As on the map: only levels up to the last unlocked one can be played, so a start
        // from the command line cannot finish levels the player never reached.
        const auto chosen = std::make_tuple(options.pack, options.world, options.level);
        const auto reached = std::make_tuple(parser->lastUnlockedPack(), parser->lastUnlockedWorld(), parser->lastUnlockedLevel());
        if (chosen > reached)
            return Fail("Level " + std::to_string(options.pack) + ", " + std::to_string(options.world) + ", " +
                        std::to_string(options.level) + " is locked: the last unlocked level is " +
                        std::to_string(std::get<0>(reached)) + ", " + std::to_string(std::get<1>(reached)) + ", " +
                        std::to_string(std::get<2>(reached)));
        LevelsParser::selectedPack() = options.pack;
        LevelsParser::selectedWorld() = options.world;
        LevelsParser::selectedLevel() = options.level;
        // A chosen level with no chosen scene means: play it.
        if (options.startScene.empty()) first = "Level";
    }
    if (!options.dailyDate.empty()) {
        DateTime date;
        if (!DateTime::FromDateText(options.dailyDate, date))
            return Fail("\"" + options.dailyDate + "\" is no date: the daily puzzle needs YYYY-MM-DD");
        DailyPuzzle* daily = DailyPuzzle::instance();
        if (!daily || !daily->Choose(date))
            return Fail("There is no daily puzzle: " + (daily ? daily->error() : std::string("not created")));
        if (options.startScene.empty()) first = "Level";
        GlobalVariables::playLoadingDepartAtTheBegining() = true;
    }
    if (!options.puzzleRefused.empty() && FriendPuzzle::instance())
        FriendPuzzle::instance()->refusedLink = options.puzzleRefused;
    if (!options.puzzleCode.empty()) {
        std::string reason;
        FriendPuzzle* friends = FriendPuzzle::instance();
        if (friends && friends->Choose(options.puzzleCode, reason)) {
            if (options.startScene.empty()) first = "Level";
            GlobalVariables::playLoadingDepartAtTheBegining() = true;
        } else if (friends && options.puzzleFromLink) {
            friends->refusedLink = reason;
        } else {
            return Fail("That puzzle code cannot be played: " + (friends ? reason : std::string("no friend puzzles")));
        }
    }
    if (!SceneManager::IsRegistered(first)) return Fail("There is no scene named \"" + first + "\"");
    SceneManager::LoadScene(first);
    return true;
}

}  // namespace lumora
