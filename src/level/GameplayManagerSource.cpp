// A level of a source (the daily puzzle): the words found on earlier visits, each new word
// handed to the source, and a finish the source pays.
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/LevelSource.h"
#include "level/TargetWord.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

// Ties the board to a LevelSource, if it has one. Words the source already knows are recognised by
// FoundBefore and put into the finger's finished lists by RestoreFoundWords, and each word
// reported to WordFound is passed on to the source. When the level ends, SourceLevelFinished asks
// the source for its closing line and shows it in the finish pop-up. Without a source, restoring
// and reporting words do nothing.
bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

FingerControls* FindFinger(Scene* scene) {
    if (!scene) return nullptr;
    for (auto& root : scene->roots())
        if (auto* finger = root->GetComponentInChildren<FingerControls>(true)) return finger;
    return nullptr;
}

}  // namespace

bool GameplayManager::ExtrasFillJar() const { return levelSource ? levelSource->Pays() : OnLastUnlockedLevel(); }

bool GameplayManager::BoardPaysJar() const { return !levelSource || levelSource->Pays(); }

bool GameplayManager::FoundBefore(const std::string& word) const {
    return levelSource && Contains(levelSource->FoundTargets(), word);
}

void GameplayManager::RestoreFoundWords() {
    FingerControls* finger = FindFinger(gameObject->scene());
    if (!levelSource || !finger) return;
    for (const std::string& word : levelSource->FoundTargets())
        if (Contains(targetWords, word) && !Contains(finger->finishedWords, word)) finger->finishedWords.push_back(word);
    for (const std::string& word : levelSource->FoundExtras())
        if (Contains(additionalWords, word) && !Contains(finger->finishedAdditionalWords, word))
            finger->finishedAdditionalWords.push_back(word);
    if (!targetWords.empty() && finger->finishedWords.size() == targetWords.size()) {
        gameFinished() = true;
        LevelFinished();
    }
}

void GameplayManager::WordFound(const std::string& word, bool target) {
    if (levelSource) levelSource->WordFound(word, target);
}

void GameplayManager::HintGiven(SceneObject* holder) {
    // holder -> letter cell -> the word's row
    SceneObject* cell = holder ? holder->parent() : nullptr;
    SceneObject* row = cell ? cell->parent() : nullptr;
    auto* target = row ? row->GetComponent<TargetWord>() : nullptr;
    if (levelSource && target && !target->wordSolved) levelSource->HintUsed(target->word);
}

bool GameplayManager::ShareResult() {
    const std::string text = levelSource ? levelSource->ResultText() : "";
    Backend* backend = Engine::backend();
    return !text.empty() && backend && backend->ShareText(text);
}

void GameplayManager::SourceLevelFinished() {
    // The bonus, the streak and the jar reach the disk together, as a catalogue finish does.
    SettingsStore::Batch batch(SettingsStore::Durability::SurvivesPowerCut);
    const std::string line = levelSource->Solved();
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->levelFinished);
    ShowCoins();
    if (CoinsCountText) CoinsCountText->text = std::to_string(GlobalVariables::coins());
    if (levelFinishedPopup) {
        if (SceneObject* stars = levelFinishedPopup->Find("AnimationHolder/StarNumberHolder")) stars->SetActive(false);
        if (SceneObject* share = levelFinishedPopup->Find("AnimationHolder/BtnShareResult"))
            share->SetActive(!levelSource->ResultText().empty());
        if (SceneObject* said = levelFinishedPopup->Find("AnimationHolder/AlreadyCompletedText")) {
            said->SetActive(true);
            if (auto* text = said->GetComponent<Text>()) text->text = line;
        }
    }
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::BonusWordsCollected, GlobalVariables::bonusWordsCollected());
    store.Save();
}

}  // namespace lumora
