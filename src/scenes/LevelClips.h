#pragma once

namespace lumora {

class Animator;

// The animation states of the "Level" scene's pieces. Clips are data only.
class LevelClips {
public:
    static constexpr float kRevealSeconds = 0.3f;
    static constexpr float kShuffleSeconds = 1.0f;  // letters gather before the swap, part after
    static constexpr float kBonusMoveSeconds = 0.8f;
    static constexpr float kBonusWaitScale = 0.3f;
    static constexpr float kRowFlashSeconds = 0.5f;
    static constexpr float kBannerLeadIn = 0.7f;
    static constexpr float kBannerSeconds = 1.6f;  // a waiting bonus letter sits small near the centre

    // A grid cell's animation holder: "Empty" (entry), "BonusLetterIdle", "Hinted",
    // "BonusLetterHinted", "Solved", "HintedSolved", "BonusLetterSolved". The holder's own image
    // is the cell's face; "LetterImage" shows the letter, "CoinMark" marks a bonus cell.
    static void Cell(Animator& animator);
    // A wheel letter's animation holder: "Idle" (entry), "BonusLetterIdle", "BonusIdleToPosition",
    // "Shuffle".
    static void WheelLetter(Animator& animator);
    // The selected-letters strip: "Hidden" (entry), "SelectedLettersVisibleIdle", "CorrectWord",
    // "AlreadyFoundWord", "AdditionalWord", "WrongWord".
    static void Strip(Animator& animator);
    // The jar on the jar button: "ExtraWordsJarIdleAnimation" (entry), "ExtraWordsJarOpenAnimation"
    // (full, looping), "JarExtraWord" (a word dropped in, then back to idle), "JarAlreadyHas"
    // (a shrug: the word is in the jar already).
    static void Jar(Animator& animator);
    // The "Bonus word" label flying from the strip into the jar: "Hidden" (entry),
    // "ExtraWordFound"; and "ExtraWordAgain", its "Already in the jar" twin, which rises under
    // the strip and fades there.
    // The children "BonusLabel" and "AgainLabel" are the two texts.
    static void WordIntoJar(Animator& animator, float fromX, float fromY, float toX, float toY);
    // The ribbon of a world's end: "Show" (entry), which swings it in.
    static void Ribbon(Animator& animator);
    // A banner that shows itself once: "Hidden" (entry), "Show".
    static void Banner(Animator& animator);
    // A grid row: "Idle" (entry), "Flash" (its word swiped again).
    static void Row(Animator& animator);
    // The streak text: "Hidden" (entry), "GameTextAnimation".
    static void Streak(Animator& animator);
    // The star counter of the level-finished pop-up: "Idle" (entry), "AddStar".
    static void Star(Animator& animator);
    // The coins-paid label of the jar pop-up: "Hidden" (entry), "AddCoinsAnimation".
    static void AddCoins(Animator& animator);
};

}  // namespace lumora
