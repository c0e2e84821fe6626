#pragma once

namespace lumora {

class GameplayManager;

// The hint button: sells one hidden letter of an unsolved word for coins, or sends a player
// short of coins to the shop. The word check after the hint belongs to the level's end.
class HintGiver {
public:
    explicit HintGiver(GameplayManager& board) : board(board) {}

    void ShowHint();

private:
    GameplayManager& board;
};

}  // namespace lumora
