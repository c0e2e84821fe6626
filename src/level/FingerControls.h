#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math2D.h"

namespace lumora {

class Animator;
class LineRenderer;
class OfferedLetter;
class SceneObject;

// Turns one press-drag-release into a word: the finger marker (this object, with its trigger
// box and, as first child, a particle effect) follows the pointer, wheel letters it enters are
// selected, and on release the word is judged against the level's lists.
class FingerControls : public Behaviour {
public:
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kGreen{0, 1, 0, 1};
    static constexpr Color kYellow{1, 0.921568632f, 0.0156862754f, 1};
    static constexpr Color kBlue{0, 0, 1, 1};

    SceneObject* canvasRect = nullptr;  // the "Canvas" object; only its size is used
    Vec2 screenPosition;
    Vec2 viewportPosition;
    std::vector<OfferedLetter*> listOfSelectedLetters;
    bool holdingDownFinger = false;
    std::vector<std::string> finishedWords;
    std::vector<std::string> finishedAdditionalWords;
    int32_t consecutiveWordsFound = 0;
    Animator* consecutiveWordsAnimator = nullptr;
    std::vector<SceneObject*> consecutiveWordsSprites;
    LineRenderer* line = nullptr;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(BoxCollider2D& other) override;

    // The selection steps of a letter contact, also used by keyboard play. SelectLetter
    // appends an unselected letter (false while the board is blocked or when it is selected);
    // RemoveLastLetter takes the last one back (false when nothing is selected).
    bool SelectLetter(OfferedLetter* letter);
    bool RemoveLastLetter();
    // Typed letters are the keyboard's: only Enter judges them, and a pointer press drops them
    // unjudged before it starts a swipe of its own.
    bool typedSelection = false;
    void CancelSelection();

    void SetObjectPositionToCanvasPosition(SceneObject* obj, Vec2 worldPosition);
    void CheckIfSelectedLettersAreValid();
    void FoundCorrect_Word(const std::string& _word, int32_t index);
    void SetLineRendererColor(Color color);
    void ExtraWordFound();
    Routine PlayFullJarAnimation();
    // The marker's sparkle effect (its first child) on or off.
    void PlayMarkerParticle(bool play);

private:
    void WrongWord();
    void AlreadyFound();
    // The two "already" outcomes, each with its own sign: the grid row flashes, or the jar
    // shrugs with an "Already in the jar" label.
    void TargetAgain(const std::string& word);
    void ExtraAgain();
    Routine BonusWordLanded();
    void AdvanceStreak();
    void PlayStrip(const std::string& state);
    SceneObject* Strip() const;
};

}  // namespace lumora
