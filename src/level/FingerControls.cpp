#include "level/FingerControls.h"
#include "level/JarWordList.h"

#include <algorithm>

#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UISystem.h"
#include "services/GameAnalytics.h"
#include "services/Haptics.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The strip tile for a letter: the first by name whose shown state is `active`, else the first
// by name. Tiles of a repeated letter are alike, so picking the right state keeps the strip in
// step with the selection.
SceneObject* StripTile(SceneObject* strip, const std::string& name, bool active) {
    SceneObject* first = nullptr;
    for (int i = 0; i < strip->childCount(); ++i) {
        SceneObject* tile = strip->GetChild(i);
        if (tile->name != name) continue;
        if (tile->activeSelf() == active) return tile;
        if (!first) first = tile;
    }
    return first;
}

// Takes a pointer to member so callers can name a sound without first checking that a SoundManager
// exists.
void PlaySound(AudioSource* SoundManager::*which) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->*which);
}

}  // namespace

void FingerControls::Awake() {
    if (Scene* scene = gameObject->scene()) canvasRect = scene->FindByName("Canvas");
    listOfSelectedLetters.clear();
    finishedWords.clear();
    finishedAdditionalWords.clear();
    consecutiveWordsFound = 0;
    // ExtraWordFound starts this routine by name, so the two strings must match.
    RegisterRoutine("PlayFullJarAnimation", [this] { return PlayFullJarAnimation(); });
}

SceneObject* FingerControls::Strip() const {
    GameplayManager* gm = GameplayManager::gameplayManager();
    return gm ? gm->selectedLettersHolder : nullptr;
}

void FingerControls::PlayMarkerParticle(bool play) {
    SceneObject* effect = gameObject->GetChild(0);
    auto* particles = effect ? effect->GetComponent<ParticleSystem>() : nullptr;
    if (!particles) return;
    // The trail asks for it every held frame: a running effect goes on rather than restarting
    // its emission.
    if (play && !particles->isPlaying())
        particles->Play();
    else if (!play)
        particles->Stop();
}

void FingerControls::Update() {
    auto* trigger = gameObject->GetComponent<BoxCollider2D>();
    if (Input::GetMouseButtonDown()) {
        if (typedSelection) CancelSelection();
        gameObject->SetAsLastSibling();
        holdingDownFinger = true;
        if (trigger) {
            trigger->enabled = true;
            trigger->hasLast = false;  // a new press starts a new path, not one from the last release
        }
        for (SceneObject* hit : UISystem::HitTest(Camera::ScreenToCanvas(Input::mousePosition())))
            if (hit->name == "Pan" && !GameplayManager::gameFinished()) PlayMarkerParticle(true);
    }
    if (Input::GetMouseButton() && !GameplayManager::gameFinished() && holdingDownFinger)
        SetObjectPositionToCanvasPosition(gameObject, Camera::ScreenToWorldPoint(Input::mousePosition()));
    if (Input::GetMouseButtonUp()) {
        holdingDownFinger = false;
        if (trigger) trigger->enabled = false;
        CheckIfSelectedLettersAreValid();
        PlayMarkerParticle(false);
    }
}

void FingerControls::SetObjectPositionToCanvasPosition(SceneObject* obj, Vec2 worldPosition) {
    viewportPosition = Camera::WorldToViewportPoint(worldPosition);
    const Vec2 size = canvasRect ? canvasRect->RectSize() : Camera::CanvasSize();
    screenPosition = {viewportPosition.x * size.x - size.x * 0.5f, viewportPosition.y * size.y - size.y * 0.5f};
    obj->SetCanvasPosition(screenPosition);
}

void FingerControls::OnTriggerEnter2D(BoxCollider2D& other) {
    SceneObject* object = other.gameObject;
    if (!object || object->tag != "Letter") return;
    auto* letter = object->GetComponent<OfferedLetter>();
    if (!letter) return;
    if (SelectLetter(letter)) return;
    // SelectLetter refuses a letter already in the list. If it is the last but one, the finger has
    // gone back, which undoes the last: with C, A, T selected, touching A (index 1 = 3 - 2) drops
    // T, while touching C changes nothing.
    const int count = static_cast<int>(listOfSelectedLetters.size());
    auto found = std::find(listOfSelectedLetters.begin(), listOfSelectedLetters.end(), letter);
    if (found != listOfSelectedLetters.end() && found - listOfSelectedLetters.begin() == count - 2) RemoveLastLetter();
}

bool FingerControls::SelectLetter(OfferedLetter* letter) {
    if (GameplayManager::gameFinished() || !letter) return false;
    if (std::find(listOfSelectedLetters.begin(), listOfSelectedLetters.end(), letter) != listOfSelectedLetters.end())
        return false;
    SceneObject* strip = Strip();
    if (listOfSelectedLetters.empty() && strip) {
        SceneObject* stripParent = strip->parent();
        auto* group = stripParent ? stripParent->GetComponent<CanvasGroup>() : nullptr;
        if (group) group->alpha = 0;
        for (int i = 0; i < strip->childCount(); ++i) strip->GetChild(i)->SetActive(false);
        PlayStrip("SelectedLettersVisibleIdle");
        if (group) group->alpha = 0;
    }
    listOfSelectedLetters.push_back(letter);
    letter->ShowPicked(true);
    if (strip)
        if (SceneObject* tile = StripTile(strip, letter->letter, false)) {
            tile->SetActive(true);
            tile->SetAsLastSibling();
        }
    PlaySound(&SoundManager::letterSelected);
    return true;
}

bool FingerControls::RemoveLastLetter() {
    const int count = static_cast<int>(listOfSelectedLetters.size());
    if (count == 0) return false;
    if (SceneObject* strip = Strip()) {
        if (SceneObject* last = strip->GetChild(strip->childCount() - 1)) last->SetActive(false);
        // The hidden tile is still the last child, so a tile of the letter before it moves to the
        // end, where the next removal will look. After T of C, A, T goes, A's tile is last.
        if (count >= 2)
            if (SceneObject* tile = StripTile(strip, listOfSelectedLetters[count - 2]->letter, true))
                tile->SetAsLastSibling();
    }
    listOfSelectedLetters.back()->ShowPicked(false);
    listOfSelectedLetters.pop_back();
    if (listOfSelectedLetters.empty()) typedSelection = false;
    return true;
}

void FingerControls::CheckIfSelectedLettersAreValid() {
    const size_t n = listOfSelectedLetters.size();
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (n == 1) {
        WrongWord();
    } else if (n >= 2 && gm) {
        std::string word;
        for (OfferedLetter* letter : listOfSelectedLetters) word += letter->letter;
        if (Contains(finishedWords, word)) {
            TargetAgain(word);
        } else if (Contains(gm->targetWords, word)) {
            FoundCorrect_Word(word, 1);
        } else if (Contains(finishedAdditionalWords, word)) {
            Log::Message("Additional word:  " + word);
            ExtraAgain();
        } else if (Contains(gm->additionalWords, word)) {
            Log::Message("adding additional word == " + word);
            finishedAdditionalWords.push_back(word);
            if (gm->ExtrasFillJar()) {
                ExtraWordFound();
                PlayStrip("AdditionalWord");
            } else {
                SetLineRendererColor(kYellow);
                PlayStrip("AlreadyFoundWord");
            }
            gm->WordFound(word, false);
            AdvanceStreak();
            PlaySound(&SoundManager::wordSolved);
        } else if (Contains(gm->solvedWords, word)) {
            TargetAgain(word);
        } else {
            WrongWord();
        }
    }
    for (OfferedLetter* letter : listOfSelectedLetters) letter->ShowPicked(false);
    listOfSelectedLetters.clear();
    typedSelection = false;
    if (line) line->SetPositionCount(0);
}

// Drops the selection without judging it: no sound, no change to the streak, and the tiles are
// hidden at once rather than left for a result animation.
void FingerControls::CancelSelection() {
    for (OfferedLetter* letter : listOfSelectedLetters) letter->ShowPicked(false);
    listOfSelectedLetters.clear();
    typedSelection = false;
    if (SceneObject* strip = Strip())
        for (int i = 0; i < strip->childCount(); ++i) strip->GetChild(i)->SetActive(false);
    PlayStrip("Hidden");
    if (line) line->SetPositionCount(0);
}

void FingerControls::WrongWord() {
    SetLineRendererColor(kRed);
    PlayStrip("WrongWord");
    // Only a wrong word resets the streak during play; repeats go through AlreadyFound, which does
    // not touch it.
    consecutiveWordsFound = 0;
    PlaySound(&SoundManager::wrongWord);
}

void FingerControls::AlreadyFound() {
    SetLineRendererColor(kYellow);
    PlayStrip("AlreadyFoundWord");
}

void FingerControls::TargetAgain(const std::string& word) {
    AlreadyFound();
    if (GameplayManager* gm = GameplayManager::gameplayManager())
        for (TargetWord* row : gm->grid.Rows())
            if (row->word == word) row->Flash();
    PlaySound(&SoundManager::alreadyFound);
}

void FingerControls::ExtraAgain() {
    AlreadyFound();
    if (GameplayManager* gm = GameplayManager::gameplayManager()) {
        if (gm->wordIntoCookieJarAnimator) gm->wordIntoCookieJarAnimator->Play("ExtraWordAgain");
        // A full jar keeps showing itself full.
        if (!gm->jar.JarButtonIn("ExtraWordsJarOpenAnimation")) gm->jar.PlayOnJarButton("JarAlreadyHas");
    }
    PlaySound(&SoundManager::extraAgain);
}

Routine FingerControls::BonusWordLanded() {
    co_await WaitForSeconds(BonusJar::kWordFlightSeconds);
    PlaySound(&SoundManager::bonusWord);
}

void FingerControls::FoundCorrect_Word(const std::string& _word, int32_t index) {
    SetLineRendererColor(kGreen);
    if (index == 1) PlayStrip("CorrectWord");
    PlaySound(&SoundManager::wordSolved);
    Haptics::WordFound();

    GameplayManager* gm = GameplayManager::gameplayManager();
    if (gm) {
        if (!gm->grid.twoColumnLayout) {
            SceneObject* column = gm->targetWordsHolder;
            const int rows = column ? std::min(column->childCount(), static_cast<int>(gm->targetWords.size())) : 0;
            for (int i = 0; i < rows; ++i)
                if (auto* row = column->GetChild(i)->GetComponent<TargetWord>(); row && row->word == _word)
                    row->ShowWord();
        } else {
            for (TargetWord* row : gm->grid.Rows())
                if (row->word == _word) {
                    row->ShowWord();
                    break;
                }
        }
    }
    finishedWords.push_back(_word);
    if (gm) gm->WordFound(_word, true);
    if (gm && finishedWords.size() == gm->targetWords.size()) {
        GameplayManager::gameFinished() = true;
        gm->finish.LevelFinished();  // straight to the finish: its routine saves the level
    } else {
        AdvanceStreak();
    }
}

void FingerControls::AdvanceStreak() {
    consecutiveWordsFound += 1;
    // Acts on the 3rd, 6th, 9th word and so on; targets and new extras both count.
    if (consecutiveWordsFound % 3 != 0) return;
    if (consecutiveWordsAnimator) consecutiveWordsAnimator->Play("GameTextAnimation");
    if (consecutiveWordsSprites.empty()) return;
    const int r = Random::Range(0, static_cast<int>(consecutiveWordsSprites.size()));
    // Also switches the others off, so a sprite from an earlier streak does not stay visible.
    for (int i = 0; i < static_cast<int>(consecutiveWordsSprites.size()); ++i)
        if (consecutiveWordsSprites[i]) consecutiveWordsSprites[i]->SetActive(i == r);
}

void FingerControls::SetLineRendererColor(Color color) {
    if (!line) return;
    line->startColor = color;
    line->endColor = color;
}

void FingerControls::PlayStrip(const std::string& state) {
    SceneObject* strip = Strip();
    // The animator sits on the strip's parent; if any part is missing, no animation plays.
    SceneObject* parent = strip ? strip->parent() : nullptr;
    if (auto* animator = parent ? parent->GetComponent<Animator>() : nullptr) animator->Play(state);
}

void FingerControls::ExtraWordFound() {
    SettingsStore& store = SettingsStore::Get();
    const int64_t found = store.Increment(SettingsKeys::ExtraWordsFoundCount);  // saturates, never wraps
    if (GameAnalytics::instance()) GameAnalytics::instance()->ExtraWordsCollected(found);

    GlobalVariables::bonusWordsCollected() += 1;
    if (!finishedAdditionalWords.empty()) JarWordList::Remember(finishedAdditionalWords.back());
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (gm) gm->bonusWordsCollecedOnThisLevel += 1;
    if (GlobalVariables::bonusWordsCollected() >= GlobalVariables::bonusWordsRequired())
        StartRoutine("PlayFullJarAnimation");
    SetLineRendererColor(kBlue);
    Haptics::WordFound();
    if (!gm) return;
    if (gm->wordIntoCookieJarAnimator) gm->wordIntoCookieJarAnimator->Play("ExtraWordFound");
    gm->jar.PlayOnJarButton("JarExtraWord");
    StartRoutine(BonusWordLanded());
}

Routine FingerControls::PlayFullJarAnimation() {
    co_await WaitForSeconds(BonusJar::kFullJarDelay);
    if (GameplayManager* gm = GameplayManager::gameplayManager()) gm->jar.PlayOnJarButton("ExtraWordsJarOpenAnimation");
}

}  // namespace lumora
