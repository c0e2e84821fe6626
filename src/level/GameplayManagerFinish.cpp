// The level's end: the hint word check, the level-finished pop-up, the star count-up, the next level.
#include <string>
#include <tuple>
#include <vector>

#include "level/GameplayManager.h"
#include "level/LetterHint.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "level/Main.h"
#include "services/MenuManager.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/GameAnalytics.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {
// These paths are looked up relative to levelFinishedPopup, so renaming one of its children breaks
// the lookup and the matching step is skipped.
constexpr const char* kAlreadyCompleted = "AnimationHolder/AlreadyCompletedText";
constexpr const char* kStarHolder = "AnimationHolder/StarNumberHolder";
constexpr const char* kStarAnimation = "AnimationHolder/StarNumberHolder/AnimationHolder";
constexpr const char* kStarText = "AnimationHolder/StarNumberHolder/AnimationHolder/Text";
}  // namespace

bool GameplayManager::OnFinalLevel() {
    return LevelsParser::selectedPack == LevelsParser::kFinalPack &&
           LevelsParser::selectedWorld == LevelsParser::kFinalWorld &&
           LevelsParser::selectedLevel == LevelsParser::kFinalLevel;
}

bool GameplayManager::OnLastUnlockedLevel() {
    const LevelsParser* parser = LevelsParser::levelParser;
    return parser && std::tie(LevelsParser::selectedPack, LevelsParser::selectedWorld, LevelsParser::selectedLevel) ==
                         std::tie(parser->lastUnlockedPack, parser->lastUnlockedWorld, parser->lastUnlockedLevel);
}

void GameplayManager::CheckWordIsSolved(SceneObject* go, int /*index*/) { StartRoutine(WordCheck(go)); }

// Decides whether hints alone have completed a row. The object passed in sits directly in a cell,
// so its grandparent is the row, and the word counts as solved once every LetterHint below that
// row has hintGiven set. The state is read after the wait, so hints given meanwhile are included.
Routine GameplayManager::WordCheck(SceneObject* go) {
    co_await WaitForSeconds(kWordCheckDelay);
    SceneObject* cell = go ? go->parent() : nullptr;
    SceneObject* row = cell ? cell->parent() : nullptr;
    if (!row) co_return;
    std::vector<LetterHint*> markers;
    row->GetComponentsInChildren<LetterHint>(markers);
    if (markers.empty()) co_return;
    for (LetterHint* marker : markers)
        if (!marker->hintGiven) co_return;
    auto* target = row->GetComponent<TargetWord>();
    // A word is handed over once, even when two hints finished it within the wait.
    if (!target || target->wordSolved) co_return;
    // Goes through the same entry point as a swiped word, so a word completed by hints gets the
    // same handling.
    if (Main::instance && Main::instance->finger) Main::instance->finger->FoundCorrect_Word(target->word, 0);
}

void GameplayManager::LevelFinished() {
    // Set at once and not inside the routine, because FreeBoard and GoHome read it and either may
    // run during the finish delay.
    levelComplete = true;
    StartRoutine(LevelFinishedRoutine());
}

// Pays and stores the finish, then leaves the visible count-up to AddStars. The stored result does
// not depend on the pop-up having opened.
Routine GameplayManager::LevelFinishedRoutine() {
    gameFinished = true;
    co_await WaitForSeconds(kFinishDelay);
    // Taken before the catalogue is told of the reward, so the count-up starts from the total the
    // player had before this level.
    const int oldStars = static_cast<int>(GlobalVariables::stars);
    // Another pop-up (open, or still closing) makes the menu refuse this one: it is asked for
    // again every frame rather than lost, while the finish below is paid and stored now, so
    // leaving the level or quitting meanwhile keeps it.
    if (menuManager && levelFinishedPopup) {
        if (!menuManager->ShowPopUpMenu(levelFinishedPopup)) StartRoutine(AskForLevelFinishedPopup());
    } else if (levelFinishedPopup) {
        levelFinishedPopup->SetActive(true);
    }
    // One coin for each target word: a level with 5 words pays 5 coins, and AddStars counts up by
    // the same 5.
    const int reward = static_cast<int>(targetWords.size());
    // The unlock, stars, coins and jar of a finish reach the disk in one transaction: a kill
    // or a full disk keeps all of them or none.
    SettingsStore::Batch finish;
    GlobalVariables::AddCoins(reward);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->levelFinished);
    // The amount is read back from the store, so this has to follow AddCoins.
    if (CoinsCountText) CoinsCountText->text = std::to_string(SettingsStore::Get().GetInt(SettingsKeys::Coins));

    // Asked before CheckIfLastLevelWasFinished, which may move the last unlocked level; afterwards
    // the comparison could fail for a first finish. A replay hides the star holder and leaves the
    // already-completed text as it is.
    if (OnLastUnlockedLevel()) {
        if (SceneObject* text = levelFinishedPopup ? levelFinishedPopup->Find(kAlreadyCompleted) : nullptr)
            text->SetActive(false);
        addStarsCor = StartRoutine(AddStars(oldStars));
    } else if (SceneObject* stars = levelFinishedPopup ? levelFinishedPopup->Find(kStarHolder) : nullptr) {
        stars->SetActive(false);
    }

    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::BonusWordsCollected, GlobalVariables::bonusWordsCollected);
    store.Save();

    if (LevelsParser::levelParser) LevelsParser::levelParser->CheckIfLastLevelWasFinished(reward);

    // The stored LastLevelSolved flag makes the closing message and the GameComplete event happen
    // once, however often the final level is replayed.
    if (OnFinalLevel() && store.GetInt(SettingsKeys::LastLevelSolved) != 1) {
        for (SceneObject* o : hideGos)
            if (o) o->SetActive(false);
        if (congoText) congoText->SetActive(true);
        store.SetInt(SettingsKeys::LastLevelSolved, 1);
        if (GameAnalytics::instance) GameAnalytics::instance->GameComplete();
    }
}

// Waits a frame before the first try because the caller has just been refused. It is started only
// where menuManager and levelFinishedPopup are known to be set.
Routine GameplayManager::AskForLevelFinishedPopup() {
    do {
        co_await NextFrame();
    } while (!menuManager->ShowPopUpMenu(levelFinishedPopup));
}

// Counts the label up by one per target word, spreading the steps over kStarsDuration. From 40
// stars with 5 words it shows 41 to 45, each a fifth of the duration apart. It only changes the
// display; the real total is not touched here.
Routine GameplayManager::AddStars(int oldStarsNumber) {
    addingStars = true;
    Text* text = nullptr;
    Animator* star = nullptr;
    if (levelFinishedPopup) {
        if (SceneObject* t = levelFinishedPopup->Find(kStarText)) text = t->GetComponent<Text>();
        if (SceneObject* a = levelFinishedPopup->Find(kStarAnimation)) star = a->GetComponent<Animator>();
    }
    if (text) text->text = std::to_string(oldStarsNumber);
    co_await WaitForSeconds(kStarsFirstWait);
    const int n = static_cast<int>(targetWords.size());
    const float step = n > 0 ? kStarsDuration / static_cast<float>(n) : 0.f;
    for (int i = 0; i < n; ++i) {
        co_await WaitForSeconds(step);
        if (text) text->text = std::to_string(oldStarsNumber + i + 1);
        SoundManager* sound = SoundManager::Instance();
        // The last step gets the star animation and its own sound, the earlier ones just a click.
        if (i + 1 == n) {
            if (star) star->Play("AddStar");
            if (sound) sound->Play_Sound(sound->shopItemBought);
        } else if (sound) {
            sound->Play_ButtonClick();
        }
    }
    addingStars = false;
}

void GameplayManager::NextLevelPressed() { StartRoutine(LoadNextLevel()); }

// Button and blocker are shut first, since a second press during the waits below would advance the
// selection twice.
Routine GameplayManager::LoadNextLevel() {
    if (Scene* scene = gameObject->scene())
        if (SceneObject* next = scene->FindByName("BtnNext"))
            if (auto* button = next->GetComponent<Button>()) button->interactable = false;
    if (clicksBlocker) clicksBlocker->SetActive(true);
    // The flag is static, so a block left standing would be carried into the next scene.
    gameFinished = false;
    if (loadingHolder) loadingHolder->SetActive(true);

    // Leaving in the middle of the count-up jumps to its result. The routine is stopped before the
    // final total is written, or its next step would overwrite it, and addingStars is cleared by
    // hand because the stopped routine no longer reaches its last line. The extra wait gives the
    // player time to see the total.
    if (addingStars) {
        StopRoutine(addStarsCor);
        if (levelFinishedPopup) {
            if (SceneObject* t = levelFinishedPopup->Find(kStarText))
                if (auto* text = t->GetComponent<Text>()) text->text = std::to_string(GlobalVariables::stars);
            if (SceneObject* a = levelFinishedPopup->Find(kStarAnimation))
                if (auto* star = a->GetComponent<Animator>()) star->Play("AddStar");
        }
        addingStars = false;
        co_await WaitForSeconds(kFinishDelay);
    }

    // Nothing follows the final level, so the selection is not advanced and the main scene is
    // loaded instead.
    if (OnFinalLevel()) {
        SceneManager::LoadScene("MainScene");
        co_return;
    }
    GlobalVariables::playLoadingDepartAtTheBegining = true;
    if (loadingHolder)
        if (SceneObject* curtain = loadingHolder->GetChild(0))
            if (auto* animator = curtain->GetComponent<Animator>()) animator->Play("LoadingArrive");
    // Advances the selection before the scene loads, because the new scene's Start reads it. The
    // event below therefore reports the level being entered, not the one just finished.
    if (LevelsParser::levelParser) LevelsParser::levelParser->IncrementLastSelectedLevel();
    co_await WaitForSeconds(kCurtainSeconds);
    if (GameAnalytics::instance)
        GameAnalytics::instance->EventLog(LevelsParser::selectedPack, LevelsParser::selectedWorld,
                                          LevelsParser::selectedLevel);
    SceneManager::LoadScene("Level");
}

}  // namespace lumora
