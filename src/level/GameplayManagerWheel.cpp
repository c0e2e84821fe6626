// The letter wheel: letters on a circle, the selected-letters strip, bonus letters, the shuffle.
#include <string>

#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "catalogue/SettingsKeys.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "services/GameAnalytics.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

// Builds the letter wheel and the strip of selected letters, and later changes what the wheel
// shows. CreateOfferedLetters places the ordinary letters first and the bonus letters after them,
// and SetBonusLetter counts on that order to find the bonus ones by child index before adding them
// to offeredLetters. A shuffle swaps letters among the wheel's objects without moving the objects.
// Both routines raise gameFinished while they wait, which keeps ShuffleLetters from starting in
// between.
void PlayOnAnimationHolder(SceneObject* wheelLetter, const std::string& state) {
    if (!wheelLetter) return;
    if (SceneObject* holder = wheelLetter->GetChild(0))
        if (auto* animator = holder->GetComponent<Animator>()) animator->Play(state);
}

// Follows first children only, two levels down from the wheel letter. A missing step gives
// nullptr, so callers must check.
OfferedLetter* LetterOf(SceneObject* wheelLetter) {
    SceneObject* holder = wheelLetter ? wheelLetter->GetChild(0) : nullptr;
    SceneObject* letterHolder = holder ? holder->GetChild(0) : nullptr;
    return letterHolder ? letterHolder->GetComponent<OfferedLetter>() : nullptr;
}

}  // namespace

const Sprite* GameplayManager::GetLetterSprite(const std::string& letter) const {
    if (lettersSprites.empty()) return nullptr;
    size_t index = 0;
    // 'c' gives index 2. Anything but one lowercase letter, or a letter past the end of the list,
    // falls back to the first sprite.
    if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z') index = static_cast<size_t>(letter[0] - 'a');
    return index < lettersSprites.size() ? lettersSprites[index] : lettersSprites[0];
}

void GameplayManager::CreateOfferedLetters() {
    const size_t n = offeredLetters.size(), b = offeredBonusLetters.size(), a = n + b;
    const float side = a == 4 ? 80.f : a == 5 ? 65.f : 40.f;
    // Letters share the full circle: four ordinary letters and one bonus letter make five steps of
    // 72 degrees, with the bonus one at 288.
    const float step = a > 0 ? 360.f / static_cast<float>(a) : 0.f;
    float angle = 0;
    for (size_t k = 0; k < a; ++k) {
        const bool bonus = k >= n;
        const std::string& letter = bonus ? offeredBonusLetters[k - n] : offeredLetters[k];

        SceneObject* wheelLetter = Instantiate(offeredLetter, offeredLettersHolder, "OfferedLetter");
        if (bonus) PlayOnAnimationHolder(wheelLetter, "BonusLetterIdle");
        SceneObject* holder = wheelLetter->Find("AnimationHolder/LetterHolder");
        if (auto* offered = holder ? holder->GetComponent<OfferedLetter>() : nullptr) {
            offered->letter = letter;
            if (offered->letterHolder) offered->letterHolder->sprite = GetLetterSprite(letter);
        }
        wheelLetter->localScale = {1, 1};
        wheelLetter->SetLocalPosition({0, 0});
        if (auto* trigger = holder ? holder->GetComponent<BoxCollider2D>() : nullptr) trigger->size = {side, side};
        // World rotation `angle`; the letter itself turns back so it stays upright.
        const float parentRotation = offeredLettersHolder ? offeredLettersHolder->CanvasRotation() : 0.f;
        // With a parent turned by 30 and an angle of 72 the local rotation is 42, and the inner
        // -72 brings the total back to 0.
        wheelLetter->localRotation = angle - parentRotation;
        if (holder) holder->localRotation = -angle;

        SceneObject* item = Instantiate(selectedLetter, selectedLettersHolder, letter);
        if (auto* image = item->GetComponent<Image>()) image->sprite = GetLetterSprite(letter);
        item->localScale = {1, 1};
        item->SetLocalPosition({0, 0});
        item->name = letter;
        // Strip items start hidden, one for each wheel letter and in the same order.
        item->SetActive(false);

        angle += step;
    }
}

Routine GameplayManager::SetBonusLetter() {
    gameFinished = true;
    co_await WaitForSeconds(kBonusLetterWait);
    const int n = static_cast<int>(offeredLetters.size());
    const int a = n + static_cast<int>(offeredBonusLetters.size());
    // With four ordinary letters and one bonus letter this touches child 4 alone.
    for (int k = a - 1; k >= n; --k)
        if (offeredLettersHolder) PlayOnAnimationHolder(offeredLettersHolder->GetChild(k), "BonusIdleToPosition");
    // From here the bonus letters count as ordinary ones, so a shuffle includes them.
    // offeredBonusLetters is not cleared here, so a second run on the same lists would append them
    // again.
    offeredLetters.insert(offeredLetters.end(), offeredBonusLetters.begin(), offeredBonusLetters.end());
    co_await WaitForSeconds(kBonusLetterWait);
    gameFinished = false;
}

void GameplayManager::ShuffleLetters() {
    if (gameFinished) return;
    StartRoutine(ShuffleLettersRoutine());
}

Routine GameplayManager::ShuffleLettersRoutine() {
    gameFinished = true;
    SettingsStore& store = SettingsStore::Get();
    const int64_t used = store.Increment(SettingsKeys::ShuffleUsed);  // saturates, never wraps
    if (GameAnalytics::instance) GameAnalytics::instance->ShufflesUsed(used);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->shuffle);
    if (offeredLettersHolder)
        for (int k = 0; k < offeredLettersHolder->childCount(); ++k)
            PlayOnAnimationHolder(offeredLettersHolder->GetChild(k), "Shuffle");

    co_await WaitForSeconds(kShuffleBefore);
    const int size = static_cast<int>(offeredLetters.size());
    for (int attempt = 0; attempt < kShuffleAttempts && offeredLettersHolder; ++attempt) {
        const int i = Random::Range(0, size), j = Random::Range(0, size);
        // Picking the same place twice uses up an attempt, so the number of swaps varies.
        if (i == j) continue;
        OfferedLetter* first = LetterOf(offeredLettersHolder->GetChild(i));
        OfferedLetter* second = LetterOf(offeredLettersHolder->GetChild(j));
        if (!first || !second) continue;
        // Letter and sprite change together, so each face still matches its letter and the wheel
        // keeps the same set of letters.
        std::swap(first->letter, second->letter);
        if (first->letterHolder) first->letterHolder->sprite = GetLetterSprite(first->letter);
        if (second->letterHolder) second->letterHolder->sprite = GetLetterSprite(second->letter);
    }
    co_await WaitForSeconds(kShuffleAfter);
    // A hint's word check may have finished the level while the letters moved.
    FreeBoard();
}

}  // namespace lumora
