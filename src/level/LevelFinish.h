#pragma once
#include <cstdint>

#include "platform/Routine.h"

namespace lumora {

class GameplayManager;
class SceneObject;

// The level's end: the word check after a hint, the level-finished pop-up with its pay and
// unlocking, the star count-up, and the way on to the next level or back to the map.
class LevelFinish {
public:
    static constexpr float kWordCheckDelay = 0.1f;
    static constexpr float kFinishDelay = 0.7f;
    static constexpr float kStarsFirstWait = 0.2f;
    static constexpr float kStarsDuration = 1.4f;
    // The pop-up comes in first; then the coins leave it one after another.
    static constexpr float kCoinFlightDelay = 0.5f;
    static constexpr float kCoinFlightSeconds = 0.6f;
    static constexpr float kCoinStagger = 0.09f;
    // The longest the pop-up waits for its save to be written (a browser's storage).
    static constexpr float kSaveWaitSeconds = 5.f;

    // What the end of this level also ends, decided on its first finish.
    enum class Moment { None, World, Pack, Game };
    static Moment MomentOf(int pack, int world, int level);

    explicit LevelFinish(GameplayManager& board) : board(board) {}

    // Set once the last target word was found; nothing but the next level frees the board then.
    bool levelComplete = false;

    void CheckWordIsSolved(SceneObject* go);
    void LevelFinished();
    void NextLevelPressed();
    Routine LoadNextLevel();

private:
    Routine WordCheck(SceneObject* go);
    Routine LevelFinishedRoutine();
    // Asks for the level-finished pop-up every frame until the finish is kept and the menu
    // takes it.
    Routine AskForLevelFinishedPopup();
    static bool SavesInFlight();
    void ShowLevelFinishedPopup();
    void ShowFinalCongratulation();
    Routine AddStars(int64_t oldStarsNumber);
    void ShowFinalStars();
    // Coins fly from the pop-up into the header, whose counter counts up to the new total.
    Routine FlyCoins(int64_t oldCoins, int64_t reward);
    void ShowMoment(Moment moment);

    GameplayManager& board;
};

}  // namespace lumora
