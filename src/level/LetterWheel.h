#pragma once
#include <string>

#include "platform/Routine.h"

namespace lumora {

class GameplayManager;
class SceneObject;
struct Sprite;

// The letter wheel: the letters on their circle, the selected-letters strip, the bonus letters
// that move in on a bonus level, and the shuffle. It reads the templates, holders and letter
// lists off the board it belongs to and blocks the board while letters move.
class LetterWheel {
public:
    static constexpr float kBonusLetterWait = 1.f;
    static constexpr float kShuffleBefore = 0.4f;
    static constexpr float kShuffleAfter = 0.6f;
    static constexpr int kShuffleAttempts = 4;

    explicit LetterWheel(GameplayManager& board) : board(board) {}

    void CreateOfferedLetters();
    const Sprite* GetLetterSprite(const std::string& letter) const;
    Routine SetBonusLetter();
    // Starts the shuffle unless the board is blocked.
    void ShuffleLetters();

private:
    void AddWheelLetter(const std::string& letter, bool bonus, float angle);
    void AddStripItem(const std::string& letter);
    Routine ShuffleLettersRoutine();
    void SwapLetters(int i, int j);

    GameplayManager& board;
};

}  // namespace lumora
