#include "level/KeyboardControls.h"

#include <algorithm>
#include <cctype>

#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "level/FingerControls.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"

namespace lumora {

OfferedLetter* KeyboardControls::LetterFor(char typed) const {
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (!gm || !gm->offeredLettersHolder || !finger) return nullptr;
    const std::string wanted(1, static_cast<char>(std::tolower(static_cast<unsigned char>(typed))));
    const auto& selected = finger->listOfSelectedLetters;
    for (int i = 0; i < gm->offeredLettersHolder->childCount(); ++i) {
        SceneObject* holder = gm->offeredLettersHolder->GetChild(i)->Find("AnimationHolder/LetterHolder");
        if (!holder || !holder->activeInHierarchy()) continue;
        auto* letter = holder->GetComponent<OfferedLetter>();
        if (letter && letter->letter == wanted &&
            std::find(selected.begin(), selected.end(), letter) == selected.end())
            return letter;
    }
    return nullptr;
}

void KeyboardControls::Update() {
    // The pointer owns the selection while it is down.
    if (!finger || finger->holdingDownFinger || Input::GetMouseButton()) return;
    for (char c : Input::inputString())
        if (std::isalpha(static_cast<unsigned char>(c)))
            if (OfferedLetter* letter = LetterFor(c); letter && finger->SelectLetter(letter))
                finger->typedSelection = true;
    if (Input::GetKeyDown(Key::Backspace)) finger->RemoveLastLetter();
    if (Input::GetKeyDown(Key::Enter)) finger->CheckIfSelectedLettersAreValid();
    // Shuffling under a half-typed word would scatter it; the shuffle waits for an empty one.
    if (Input::GetKeyDown(Key::Space) && finger->listOfSelectedLetters.empty())
        if (GameplayManager* gm = GameplayManager::gameplayManager()) gm->ShuffleLetters();
}

}  // namespace lumora
