#pragma once
#include <string>

namespace lumora {

class GameplayManager;

// The bonus words jar on the board: its button's animations, its pop-up with the progress and
// the claim that pays the jar's coins and makes the next jar bigger.
class BonusJar {
public:
    // How long after an extra word fills the jar it shows itself full.
    static constexpr float kFullJarDelay = 1.6f;
    // How long the "Bonus word" label takes to fly from the strip into the jar.
    static constexpr float kWordFlightSeconds = 0.45f;

    explicit BonusJar(GameplayManager& board) : board(board) {}

    void ExtraButtonClicked();
    void ClaimBonus();
    void CloseBonusCoinsPopup();
    // Plays a state of the jar button ("ExtraWordsJarOpenAnimation", "JarExtraWord", ...).
    void PlayOnJarButton(const std::string& state) const;
    bool JarButtonIn(const std::string& state) const;

private:
    void ShowProgress(int collected, int required);
    void ShowFull();

    GameplayManager& board;
};

}  // namespace lumora
