#pragma once
#include "catalogue/GameSession.h"
#include <cstdint>
#include <string>
#include <vector>

#include "level/BonusJar.h"
#include "level/HintGiver.h"
#include "level/LetterGrid.h"
#include "level/LetterWheel.h"
#include "level/LevelFinish.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

namespace lumora {

class Animator;
class LevelSource;
class MeaningCard;
class MenuManager;
class Text;
struct Sprite;

// The controller of the "Level" scene: starts the level, owns the board flag, runs the curtain,
// the pause, shop, home and sound buttons and the back key. The grid, the wheel, the hints, the
// jar and the level's end are parts of their own that read the scene references below; the
// board's operations forward to them. One instance lives exactly as long as one level.
class GameplayManager : public Behaviour {
public:
    static constexpr float kCurtainSeconds = 0.9f;

    static GameplayManager*& gameplayManager() { return GameSession::Current().gameplayManager; }
    static bool& gameFinished() { return GameSession::Current().gameFinished; }
    static bool& isBonus() { return GameSession::Current().isBonus; }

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
    // The level's end: the coins that fly from the pop-up into the header's counter (raised over
    // the pop-ups meanwhile), and the ribbon that marks a world's, a pack's or the game's end
    // (its "Text" child, and confetti on its ParticleSystem).
    std::vector<SceneObject*> flyingCoins;
    SceneObject* headerCoins = nullptr;
    SceneObject* worldEndRibbon = nullptr;
    // Says "Bonus level!" while a bonus level's extra letters move in.
    Animator* bonusLevelBanner = nullptr;

    // Where the words come from when not from the catalogue's selection (the daily puzzle);
    // null plays the selection. The level builder hands it in.
    LevelSource* levelSource = nullptr;

    // The meaning card over the board, and the jar pop-up's list of this board's extra words:
    // its holder and the template of one tappable word. The level builder hands them in.
    MeaningCard* meaningCard = nullptr;
    SceneObject* jarWordList = nullptr;
    Template jarWord;
    // The list's grid: words per line and the step from one word's centre to the next (the
    // first word sits at the holder's top left cell).
    int jarWordColumns = 4;
    Vec2 jarWordStep{0, 0};
    static constexpr int kJarListMax = 24;  // the list's room; the latest words are shown

    // The board's parts.
    LetterGrid grid{*this};
    LetterWheel wheel{*this};
    HintGiver hints{*this};
    BonusJar jar{*this};
    LevelFinish finish{*this};

    ~GameplayManager() override;

    // --- the controller itself ---
    void Awake() override;  // creation step
    void Start() override;  // level start
    void Update() override; // the back key, and the grid following the screen's shape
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
    // Plays a state of the loading curtain ("LoadingArrive", "LoadingDepart").
    void PlayOnCurtain(const std::string& state);
    // Whether the selection is the final level of the catalogue.
    static bool OnFinalLevel();
    // Whether the selection is the last unlocked level.
    static bool OnLastUnlockedLevel();
    // Whether extra words go into the jar: at the catalogue's frontier, and always in a level
    // of a source (it has no replay).
    bool ExtrasFillJar() const;
    // Whether this kind of board ever fills the jar: a catalogue level or the daily puzzle
    // does, a puzzle a player made does not (its jar gauge is hidden).
    bool BoardPaysJar() const;

    // --- a level of a source (GameplayManagerSource.cpp) ---
    // Whether a word was found on an earlier visit to the source's level.
    bool FoundBefore(const std::string& word) const;
    // Hands the earlier visit's words to the finger's lists; finishes the level when they were
    // all the targets (a kill came between the last word and the pay).
    void RestoreFoundWords();
    // A newly found word: the source keeps it.
    void WordFound(const std::string& word, bool target);
    // A hint uncovered the letter `holder` of a row: the source learns which word it helped.
    void HintGiven(SceneObject* holder);
    // "Share result" on a source's finished board: its result text handed to the system's
    // clipboard (and share sheet). False when there was nothing to share or nowhere to put it.
    bool ShareResult();
    // The finish of a source's level: the source pays, its line replaces the star count.
    void SourceLevelFinished();

    // --- grid ---
    void CreateTargetWords() { grid.CreateTargetWords(); }
    void ChangeRect(SceneObject* cell) { grid.ChangeRect(cell); }
    Routine SetTargetWordLettersToSameSize() { return grid.SetTargetWordLettersToSameSize(); }

    // --- wheel ---
    void CreateOfferedLetters() { wheel.CreateOfferedLetters(); }
    const Sprite* GetLetterSprite(const std::string& letter) const { return wheel.GetLetterSprite(letter); }
    Routine SetBonusLetter() { return wheel.SetBonusLetter(); }
    void ShuffleLetters() { wheel.ShuffleLetters(); }

    // --- hints ---
    void ShowHint() { hints.ShowHint(); }

    // --- jar ---
    void ExtraButtonClicked() { jar.ExtraButtonClicked(); }
    void ClaimBonus() { jar.ClaimBonus(); }
    void CloseBonusCoinsPopup() { jar.CloseBonusCoinsPopup(); }

    // --- meaning card (GameplayManagerCard.cpp) ---
    // Fills the jar pop-up's list with the extra words found on this board, latest first.
    // The jar pop-up's word rows, latest first; each opens its meaning card.
    void FillJarWords(const std::vector<std::string>& words);
    // A tap on a grid row: a found word's card opens while the board is free.
    void RowTapped(SceneObject* row);
    // A tap on a word of the jar's list: its card opens over the jar pop-up.
    void JarWordTapped(const std::string& word);
    void CloseMeaningCard();

    // --- level's end ---
    void CheckWordIsSolved(SceneObject* go, int /*index*/) { finish.CheckWordIsSolved(go); }
    void LevelFinished() { finish.LevelFinished(); }
    void NextLevelPressed() { finish.NextLevelPressed(); }
    Routine LoadNextLevel() { return finish.LoadNextLevel(); }

private:
    static bool Shown(const SceneObject* o);
    bool cardFromBoard_ = false;  // the card blocked the board itself, so closing it frees it
};

}  // namespace lumora
