#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

namespace lumora {

class Animator;
class MenuManager;
class TargetWord;
class Text;
struct Sprite;

// The controller of the "Level" scene: starts the level, owns the board flag, runs the curtain,
// the pause, shop, home and sound buttons and the back key; builds and runs the grid, the wheel,
// the hints, the jar and the level's end. One instance lives exactly as long as one level.
class GameplayManager : public Behaviour {
public:
    static constexpr float kCurtainSeconds = 0.9f;
    static constexpr float kBonusLetterWait = 1.f;
    static constexpr float kShuffleBefore = 0.4f;
    static constexpr float kShuffleAfter = 0.6f;
    static constexpr float kWordCheckDelay = 0.1f;
    static constexpr float kFullJarDelay = 1.6f;
    static constexpr float kFinishDelay = 0.7f;
    static constexpr float kStarsFirstWait = 0.2f;
    static constexpr float kStarsDuration = 1.4f;
    static constexpr int kShuffleAttempts = 4;

    static GameplayManager* gameplayManager;
    static bool gameFinished;
    static bool isBonus;

    Template wordHolder;
    Template letterHolder;
    Template emptyLetter;
    Template selectedLetter;
    SceneObject* targetWordsHolder = nullptr;
    SceneObject* targetWordsHolder1 = nullptr;
    SceneObject* targetWordsHolder2 = nullptr;
    std::vector<std::string> targetWords;
    std::vector<std::string> offeredLetters;
    std::vector<std::string> offeredBonusLetters;
    std::vector<std::string> additionalWords;
    std::vector<std::string> solvedWords;
    Template offeredLetter;  // one wheel letter
    SceneObject* offeredLettersHolder = nullptr;
    SceneObject* selectedLettersHolder = nullptr;
    std::vector<const Sprite*> lettersSprites;  // "a" to "z"
    SceneObject* loadingHolder = nullptr;
    Text* coinsText = nullptr;
    Text* coinsTextShop = nullptr;
    Animator* wordIntoCookieJarAnimator = nullptr;
    SceneObject* extraWordButton = nullptr;
    SceneObject* pausePopup = nullptr;
    SceneObject* shopMenu = nullptr;
    SceneObject* levelFinishedPopup = nullptr;
    SceneObject* extraWordsPopup = nullptr;
    SceneObject* noInternetPopup = nullptr;
    MenuManager* menuManager = nullptr;
    std::vector<SceneObject*> bonusLetters;
    int32_t bonusWordsCollecedOnThisLevel = 0;
    SceneObject* soundOffImageHolder = nullptr;
    SceneObject* clicksBlocker = nullptr;
    Text* CoinsCountText = nullptr;
    std::vector<SceneObject*> hideGos;
    SceneObject* congoText = nullptr;
    RoutineHandle addStarsCor;
    bool addingStars = false;
    // The scene's shop's video-not-available pop-up (its ShopManager's), which the back key
    // hides before anything else. The level builder hands it in.
    SceneObject* videoNotAvailablePopup = nullptr;

    // Which grid layout CreateTargetWords chose: two columns, or the single one.
    bool twoColumnLayout = false;
    // Set once the last target word was found; nothing but the next level frees the board then.
    bool levelComplete = false;
    // Largest cell width; cells of a long word share their column's width instead. 0 leaves
    // the cell template's width alone.
    float cellMaxWidth = 0;

    ~GameplayManager() override;

    // --- controller (GameplayManager.cpp) ---
    void Awake() override;  // creation step
    void Start() override;  // level start
    void Update() override; // back key
    Routine DisableLoadingHolder();
    void PauseGame();
    void ContinueGame();
    void OpenShop();
    void CloseShop();
    void HomeButtonClicked();
    Routine GoHome();
    void ToggleSound();
    void PlayButtonClickSound();
    bool InternetStatus() const;
    // Shows the balance in the board's and the shop's coin counters.
    void ShowCoins();
    // Frees the board when a pop-up closes or a shuffle ends, unless the level is complete:
    // a finished level stays blocked until the next level is loaded.
    void FreeBoard();

    // --- grid (GameplayManagerGrid.cpp) ---
    void CreateTargetWords();
    void ChangeRect(SceneObject* cell);
    Routine SetTargetWordLettersToSameSize();
    // The grid's rows in the layout in force (column 1 then column 2, or the single column).
    std::vector<TargetWord*> Rows() const;

    // --- wheel (GameplayManagerWheel.cpp) ---
    void CreateOfferedLetters();
    const Sprite* GetLetterSprite(const std::string& letter) const;
    Routine SetBonusLetter();
    void ShuffleLetters();
    Routine ShuffleLettersRoutine();

    // --- hints (GameplayManagerHints.cpp) ---
    void ShowHint();

    // --- jar (GameplayManagerJar.cpp) ---
    void ExtraButtonClicked();
    void ClaimBonus();
    void CloseBonusCoinsPopup();

    // --- level's end (GameplayManagerFinish.cpp) ---
    void CheckWordIsSolved(SceneObject* go, int index);
    Routine WordCheck(SceneObject* go);
    void LevelFinished();
    Routine LevelFinishedRoutine();
    // Asks for the level-finished pop-up every frame until the menu takes it.
    Routine AskForLevelFinishedPopup();
    Routine AddStars(int oldStarsNumber);
    void NextLevelPressed();
    Routine LoadNextLevel();
    // Whether the selection is the final level of the catalogue.
    static bool OnFinalLevel();
    // Whether the selection is the last unlocked level.
    static bool OnLastUnlockedLevel();

private:
    SceneObject* BuildRow(SceneObject* column, const std::string& word, bool hidden,
                          std::vector<SceneObject*>& hiddenCells);
    void SetJarProgress(int collected, int required);
    static bool Shown(const SceneObject* o);
};

}  // namespace lumora
