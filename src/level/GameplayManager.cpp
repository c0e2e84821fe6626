#include "level/GameplayManager.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelParameters.h"
#include "catalogue/LevelsParser.h"
#include "level/LevelSource.h"
#include "level/FingerControls.h"
#include "level/Main.h"
#include "level/MeaningCard.h"
#include "services/MenuManager.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/anim/Animator.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

namespace lumora {


GameplayManager::~GameplayManager() {
    if (gameplayManager() == this) gameplayManager() = nullptr;
}

// Null counts as hidden, and so does an object whose own flag is on but whose parent is inactive.
bool GameplayManager::Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

void GameplayManager::Awake() {
    gameplayManager() = this;
    RegisterRoutine("SetTargetWordLettersToSameSize", [this] { return SetTargetWordLettersToSameSize(); });
    RegisterRoutine("SetBonusLetter", [this] { return SetBonusLetter(); });

    if (GlobalVariables::playLoadingDepartAtTheBegining()) {
        gameFinished() = true;
        if (loadingHolder) loadingHolder->SetActive(true);
        PlayOnCurtain("LoadingDepart");
        StartRoutine(DisableLoadingHolder());
    }
    if (!GlobalVariables::backFromGameplay()) {
        // From the first level on, every arrival in the map and in a level uses the curtain.
        GlobalVariables::playLoadingDepartAtTheBegining() = true;
        GlobalVariables::backFromGameplay() = true;
    }
    bonusWordsCollecedOnThisLevel = 0;
    ShowCoins();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Stop_MenuMusic();
        sound->Play_GameplayMusic();
    }
    if (SoundManager::musicOn() == 0 && soundOffImageHolder) soundOffImageHolder->SetActive(true);
}

Routine GameplayManager::DisableLoadingHolder() {
    co_await WaitForSeconds(kCurtainSeconds);
    if (loadingHolder) loadingHolder->SetActive(false);
    // On a bonus level the bonus-letter routine frees the board once its letters are in place.
    if (!isBonus()) gameFinished() = false;
}

void GameplayManager::Start() {
    LevelParameters parameters;
    std::string title;
    if (levelSource) {
        title = levelSource->Title();
        levelSource->Fill(parameters);
    } else {
        LevelsParser* parser = LevelsParser::levelParser();
        if (!parser) {
            Log::Warning("Level scene started without a level catalogue; the board stays empty");
            return;
        }
        const int p = LevelsParser::selectedPack(), w = LevelsParser::selectedWorld(), l = LevelsParser::selectedLevel();
        title = parser->WorldAttribute(p, w, "title") + " " + std::to_string(l + 1);
        isBonus() = parser->IsBonusLevel(p, w, l);
        parameters.isBonus = isBonus();
        parameters.offeredBonusLetters = offeredBonusLetters;
        parser->SetLevelParameters(parameters);
    }
    if (Scene* scene = gameObject->scene())
        if (SceneObject* header = scene->FindByName("LevelNameAndNumber"))
            if (auto* text = header->GetComponent<Text>()) text->text = title;

    targetWords = std::move(parameters.targetWords);
    offeredLetters = std::move(parameters.offeredLetters);
    offeredBonusLetters = std::move(parameters.offeredBonusLetters);
    additionalWords = std::move(parameters.additionalWords);
    solvedWords = std::move(parameters.solvedWords);
    isBonus() = parameters.isBonus;

    if (GlobalVariables::bonusWordsCollected() >= GlobalVariables::bonusWordsRequired())
        jar.PlayOnJarButton("ExtraWordsJarOpenAnimation");
    CreateTargetWords();
    CreateOfferedLetters();
    if (isBonus()) StartRoutine("SetBonusLetter");
    if (levelSource) {
        RestoreFoundWords();
        levelSource->Started();
    }
}

void GameplayManager::Update() {
    grid.FollowScreenShape();
    if (!Input::GetKeyDown(Key::Back)) return;
    PlayButtonClickSound();
    // A half-built word goes first, then whatever lies over the pop-ups (settings, cards).
    if (Main::instance() && Main::instance()->finger && !Main::instance()->finger->holdingDownFinger &&
        !Main::instance()->finger->listOfSelectedLetters.empty()) {
        Main::instance()->finger->CancelSelection();
        return;
    }
    if (menuManager)
        if (SceneObject* over = menuManager->TopPopUpOver()) {
            menuManager->ClosePopUpOver(over);
            return;
        }
    if (meaningCard && meaningCard->shown()) {
        CloseMeaningCard();
        return;
    }
    const bool pause = Shown(pausePopup), shop = Shown(shopMenu), finished = Shown(levelFinishedPopup);
    if (Shown(videoNotAvailablePopup)) {
        if (menuManager) menuManager->ClosePopUpOver(videoNotAvailablePopup);
    } else if (Shown(extraWordsPopup) && !pause && !shop && !finished) {
        FreeBoard();
        if (menuManager) menuManager->ClosePopUpMenu(extraWordsPopup);
    } else if (!pause && !shop && !finished && !gameFinished()) {
        PauseGame();
    } else if (pause && !shop && !finished && gameFinished()) {
        ContinueGame();
    } else if (shop && !finished && !pause) {
        CloseShop();
    }
}

void GameplayManager::PauseGame() {
    if (gameFinished()) return;
    gameFinished() = true;
    // The menu refuses a pop-up while another one is still closing: the board must not stay
    // blocked with nothing on screen.
    if (!menuManager || !menuManager->ShowPopUpMenuSoon(pausePopup)) gameFinished() = false;
}

// FreeBoard rather than a plain reset, because the level may have been completed while the pause
// pop-up was open.
void GameplayManager::ContinueGame() {
    if (menuManager) menuManager->ClosePopUpMenu(pausePopup);
    FreeBoard();
}

void GameplayManager::OpenShop() {
    if (menuManager) menuManager->Open_CloseParticleSystem(false);
    if (!InternetStatus()) {
        if (menuManager) menuManager->ShowPopUpMenuSoon(noInternetPopup);
        return;
    }
    if (gameFinished()) return;  // another pop-up has the player's attention
    gameFinished() = true;
    if (!menuManager || !menuManager->ShowPopUpMenuSoon(shopMenu)) gameFinished() = false;
}

void GameplayManager::CloseShop() {
    FreeBoard();
    if (menuManager) menuManager->ClosePopUpMenu(shopMenu);
}

void GameplayManager::HomeButtonClicked() { StartRoutine(GoHome()); }

Routine GameplayManager::GoHome() {
    if (clicksBlocker) clicksBlocker->SetActive(true);
    if (loadingHolder) loadingHolder->SetActive(true);
    // The level is left unfinished: its extra words come out of the jar again. A claim made in
    // this level may already have emptied the jar, so the count stops at 0. A level finished
    // meanwhile (its pop-up waiting behind the pause pop-up) has stored its jar: it keeps it.
    // A source's level keeps its extra words (and their place in the jar) for the next visit.
    if (!finish.levelComplete && !levelSource)
        GlobalVariables::bonusWordsCollected() =
            std::max(0, GlobalVariables::bonusWordsCollected() - bonusWordsCollecedOnThisLevel);
    GlobalVariables::playLoadingDepartAtTheBegining() = true;
    PlayOnCurtain("LoadingArrive");
    co_await WaitForSeconds(kCurtainSeconds);
    SceneManager::LoadScene("MainScene");
}

void GameplayManager::ToggleSound() {
    const bool on = SoundManager::ToggleSound(SoundManager::Music::Gameplay);
    if (soundOffImageHolder) soundOffImageHolder->SetActive(!on);
}

void GameplayManager::PlayButtonClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}

bool GameplayManager::InternetStatus() const {
    SystemServices* system = Services::Get().system;
    // Without a system service there is nobody to ask; the shop then opens as if online.
    if (!system) return true;
    // Any state other than NotReachable counts as online, whatever the kind of connection.
    return system->internetReachability() != SystemServices::Reachability::NotReachable;
}

void GameplayManager::FreeBoard() {
    if (!finish.levelComplete) gameFinished() = false;
}

// The Animator is looked for on the holder's first child, not on the holder. Awake and GoHome
// activate the holder before they call this.
void GameplayManager::PlayOnCurtain(const std::string& state) {
    if (!loadingHolder) return;
    if (SceneObject* curtain = loadingHolder->GetChild(0))
        if (auto* animator = curtain->GetComponent<Animator>()) animator->Play(state);
}

bool GameplayManager::OnFinalLevel() {
    return LevelsParser::selectedPack() == LevelsParser::kFinalPack &&
           LevelsParser::selectedWorld() == LevelsParser::kFinalWorld &&
           LevelsParser::selectedLevel() == LevelsParser::kFinalLevel;
}

bool GameplayManager::OnLastUnlockedLevel() {
    const LevelsParser* parser = LevelsParser::levelParser();
    return parser && std::tie(LevelsParser::selectedPack(), LevelsParser::selectedWorld(), LevelsParser::selectedLevel()) ==
                         std::make_tuple(parser->lastUnlockedPack(), parser->lastUnlockedWorld(), parser->lastUnlockedLevel());
}

void GameplayManager::ShowCoins() {
    const std::string coins = std::to_string(GlobalVariables::coins());
    if (coinsText) coinsText->text = coins;
    if (coinsTextShop) coinsTextShop->text = coins;
}

}  // namespace lumora
