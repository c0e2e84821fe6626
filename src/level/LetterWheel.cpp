#include "level/LetterWheel.h"

#include <string>

#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "services/GameAnalytics.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

void PlayOnAnimationHolder(SceneObject* wheelLetter, const std::string& state) {
    if (!wheelLetter) return;
    if (SceneObject* holder = wheelLetter->GetChild(0))
        if (auto* animator = holder->GetComponent<Animator>()) animator->Play(state);
}

// Goes down by first child twice, while AddWheelLetter finds the same node by its path, so
// AnimationHolder and LetterHolder must each stay the first child in the template. A gap at any
// step gives nullptr.
OfferedLetter* LetterOf(SceneObject* wheelLetter) {
    SceneObject* holder = wheelLetter ? wheelLetter->GetChild(0) : nullptr;
    SceneObject* letterHolder = holder ? holder->GetChild(0) : nullptr;
    return letterHolder ? letterHolder->GetComponent<OfferedLetter>() : nullptr;
}

}  // namespace

// Only a single lowercase letter picks its own sprite: "c" gives index 2. Anything else, or an
// index past the end of the list, falls back to the first sprite, and nullptr comes back only when
// the list is empty.
const Sprite* LetterWheel::GetLetterSprite(const std::string& letter) const {
    const auto& sprites = board.lettersSprites;
    if (sprites.empty()) return nullptr;
    size_t index = 0;
    if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z') index = static_cast<size_t>(letter[0] - 'a');
    return index < sprites.size() ? sprites[index] : sprites[0];
}

void LetterWheel::CreateOfferedLetters() {
    const size_t n = board.offeredLetters.size(), b = board.offeredBonusLetters.size(), a = n + b;
    // Five letters and one bonus letter give a step of 60 degrees, with the bonus letter at 300.
    // With no letters the step stays 0 instead of dividing by zero.
    const float step = a > 0 ? 360.f / static_cast<float>(a) : 0.f;
    float angle = 0;
    for (size_t k = 0; k < a; ++k) {
        const bool bonus = k >= n;
        const std::string& letter = bonus ? board.offeredBonusLetters[k - n] : board.offeredLetters[k];
        AddWheelLetter(letter, bonus, angle);
        AddStripItem(letter);
        angle += step;
    }
}

void LetterWheel::AddWheelLetter(const std::string& letter, bool bonus, float angle) {
    SceneObject* wheel = board.offeredLettersHolder;
    SceneObject* wheelLetter = Instantiate(board.offeredLetter, wheel, "OfferedLetter");
    // The bonus letter stays in this state until SetBonusLetter plays its move into position.
    if (bonus) PlayOnAnimationHolder(wheelLetter, "BonusLetterIdle");
    SceneObject* holder = wheelLetter->Find("AnimationHolder/LetterHolder");
    if (auto* offered = holder ? holder->GetComponent<OfferedLetter>() : nullptr) {
        offered->letter = letter;
        if (offered->letterHolder) offered->letterHolder->sprite = GetLetterSprite(letter);
    }
    wheelLetter->localScale = {1, 1};
    wheelLetter->SetLocalPosition({0, 0});
    // World rotation `angle`; the letter itself turns back so it stays upright.
    const float parentRotation = wheel ? wheel->CanvasRotation() : 0.f;
    wheelLetter->localRotation = angle - parentRotation;
    // With the wheel at 30 and an angle of 90, the object gets 60 locally and 90 in total, and
    // this -90 brings the letter back to 0.
    if (holder) holder->localRotation = -angle;
}

void LetterWheel::AddStripItem(const std::string& letter) {
    SceneObject* item = Instantiate(board.selectedLetter, board.selectedLettersHolder, letter);
    if (auto* image = item->GetComponent<Image>()) image->sprite = GetLetterSprite(letter);
    item->localScale = {1, 1};
    item->SetLocalPosition({0, 0});
    item->name = letter;
    item->SetActive(false);
}

Routine LetterWheel::SetBonusLetter() {
    GameplayManager::gameFinished() = true;
    if (board.bonusLevelBanner) board.bonusLevelBanner->Play("Show");
    co_await WaitForSeconds(kBonusLetterWait);
    auto& offeredLetters = board.offeredLetters;
    const auto& bonusLetters = board.offeredBonusLetters;
    const int n = static_cast<int>(offeredLetters.size());
    const int a = n + static_cast<int>(bonusLetters.size());
    for (int k = a - 1; k >= n; --k)
        if (board.offeredLettersHolder)
            PlayOnAnimationHolder(board.offeredLettersHolder->GetChild(k), "BonusIdleToPosition");
    offeredLetters.insert(offeredLetters.end(), bonusLetters.begin(), bonusLetters.end());
    co_await WaitForSeconds(kBonusLetterWait);
    GameplayManager::gameFinished() = false;
}

void LetterWheel::ShuffleLetters() {
    if (GameplayManager::gameFinished()) return;
    board.StartRoutine(ShuffleLettersRoutine());
}

Routine LetterWheel::ShuffleLettersRoutine() {
    GameplayManager::gameFinished() = true;
    SettingsStore& store = SettingsStore::Get();
    const int64_t used = store.Increment(SettingsKeys::ShuffleUsed);  // saturates, never wraps
    if (GameAnalytics::instance()) GameAnalytics::instance()->ShufflesUsed(used);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->shuffle);
    SceneObject* wheel = board.offeredLettersHolder;
    if (wheel)
        for (int k = 0; k < wheel->childCount(); ++k) PlayOnAnimationHolder(wheel->GetChild(k), "Shuffle");

    co_await WaitForSeconds(kShuffleBefore);
    const int size = static_cast<int>(board.offeredLetters.size());
    for (int attempt = 0; attempt < kShuffleAttempts && board.offeredLettersHolder; ++attempt) {
        const int i = Random::Range(0, size), j = Random::Range(0, size);
        if (i != j) SwapLetters(i, j);
    }
    co_await WaitForSeconds(kShuffleAfter);
    // A hint's word check may have finished the level while the letters moved.
    board.FreeBoard();
}

// Wheel objects stay where they are; only their letters trade places.
void LetterWheel::SwapLetters(int i, int j) {
    // Both letters are looked up before either changes, so a missing one leaves the pair
    // untouched. The offeredLetters list is not reordered: after a swap, the OfferedLetter
    // component tells which letter a position holds, not the list.
    OfferedLetter* first = LetterOf(board.offeredLettersHolder->GetChild(i));
    OfferedLetter* second = LetterOf(board.offeredLettersHolder->GetChild(j));
    if (!first || !second) return;
    std::swap(first->letter, second->letter);
    if (first->letterHolder) first->letterHolder->sprite = GetLetterSprite(first->letter);
    if (second->letterHolder) second->letterHolder->sprite = GetLetterSprite(second->letter);
}

}  // namespace lumora
