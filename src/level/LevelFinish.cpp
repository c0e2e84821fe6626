#include "level/LevelFinish.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "level/FinishSummary.h"
#include "level/GameplayManager.h"
#include "level/LetterHint.h"
#include "level/LevelSource.h"
#include "level/Main.h"
#include "level/TargetWord.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/GameAnalytics.h"
#include "services/MenuManager.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {
// These paths start at the pop-up's root and must match its node names; a lookup that fails only
// skips its part of the display.
constexpr const char* kAlreadyCompleted = "AnimationHolder/AlreadyCompletedText";
constexpr const char* kStarHolder = "AnimationHolder/StarNumberHolder";
constexpr const char* kStarAnimation = "AnimationHolder/StarNumberHolder/AnimationHolder";
constexpr const char* kStarText = "AnimationHolder/StarNumberHolder/AnimationHolder/Text";

// A null pop-up, a missing node and a missing component all give nullptr, so callers need a single
// test.
template <class T>
T* FindIn(SceneObject* popup, const char* path) {
    SceneObject* o = popup ? popup->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void LevelFinish::CheckWordIsSolved(SceneObject* go) { board.StartRoutine(WordCheck(go)); }

Routine LevelFinish::WordCheck(SceneObject* go) {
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
    if (Main::instance() && Main::instance()->finger) Main::instance()->finger->FoundCorrect_Word(target->word, 0);
}

// The flag is set here and not in the routine's later steps, so it already holds during the finish
// delay.
void LevelFinish::LevelFinished() {
    levelComplete = true;
    board.StartRoutine(LevelFinishedRoutine());
}

Routine LevelFinish::LevelFinishedRoutine() {
    GameplayManager::gameFinished() = true;
    co_await WaitForSeconds(kFinishDelay);
    const int64_t oldStars = GlobalVariables::stars();
    const int64_t oldCoins = GlobalVariables::coins();
    const Moment moment = GameplayManager::OnLastUnlockedLevel()
                              ? MomentOf(LevelsParser::selectedPack(), LevelsParser::selectedWorld(), LevelsParser::selectedLevel())
                              : Moment::None;
    if (board.levelSource) {
        board.SourceLevelFinished();
        ShowLevelFinishedPopup();
        // What the daily puzzle paid flies into the header like a level's reward.
        const int64_t paid = GlobalVariables::coins() - oldCoins;
        FinishSummary::ShowSource(board.levelFinishedPopup, board.levelSource->Title(), paid);
        if (paid > 0) board.StartRoutine(FlyCoins(oldCoins, paid));
        co_return;
    }
    const int reward = static_cast<int>(board.targetWords.size());
    {
        // The unlock, stars, coins and jar of a finish reach the disk in one transaction: a kill
        // or a full disk keeps all of them or none.
        SettingsStore::Batch finish(SettingsStore::Durability::SurvivesPowerCut);
        GlobalVariables::AddCoins(reward);
        board.StartRoutine(FlyCoins(oldCoins, reward));
        ShowMoment(moment);
        if (SoundManager* sound = SoundManager::Instance())
            sound->Play_Sound(moment == Moment::None ? sound->levelFinished : sound->worldFinished);
        if (board.CoinsCountText)
            board.CoinsCountText->text = std::to_string(SettingsStore::Get().GetInt(SettingsKeys::Coins));

        SceneObject* popup = board.levelFinishedPopup;
        if (GameplayManager::OnLastUnlockedLevel()) {
            if (SceneObject* text = popup ? popup->Find(kAlreadyCompleted) : nullptr) text->SetActive(false);
            board.addStarsCor = board.StartRoutine(AddStars(oldStars));
        } else if (SceneObject* stars = popup ? popup->Find(kStarHolder) : nullptr) {
            stars->SetActive(false);
        }

        SettingsStore& store = SettingsStore::Get();
        store.SetInt(SettingsKeys::BonusWordsCollected, GlobalVariables::bonusWordsCollected());
        store.Save();

        if (LevelsParser* parser = LevelsParser::levelParser()) {
            parser->CheckIfLastLevelWasFinished(reward);
            FinishSummary::ShowLevel(popup, *parser, LevelsParser::selectedPack(), LevelsParser::selectedWorld(),
                                     LevelsParser::selectedLevel(), reward,
                                     static_cast<int>(GlobalVariables::stars()) - oldStars);
        }
        if (GameplayManager::OnFinalLevel() && store.GetInt(SettingsKeys::LastLevelSolved) != 1) ShowFinalCongratulation();
    }
    // Saved first, shown second: the pop-up says the level is the player's, so it waits for
    // the commit to reach storage that survives a killed browser.
    ShowLevelFinishedPopup();
}

// Another pop-up (open, or still closing) makes the menu refuse this one: it is asked for again
// every frame rather than lost, while the finish is paid and stored at once, so leaving the
// level or quitting meanwhile keeps it.
void LevelFinish::ShowLevelFinishedPopup() {
    SceneObject* popup = board.levelFinishedPopup;
    if (board.menuManager && popup) {
        if (SavesInFlight() || !board.menuManager->ShowPopUpMenu(popup)) board.StartRoutine(AskForLevelFinishedPopup());
    } else if (popup) {
        popup->SetActive(true);
    }
    // A browser may clear a site's storage when space runs short, unless asked to keep it.
    if (Backend* backend = Engine::backend()) backend->AskToKeepSaves();
}

Routine LevelFinish::AskForLevelFinishedPopup() {
    // A storage that never answers must not keep the player from the pop-up.
    const float giveUp = Engine::time() + kSaveWaitSeconds;
    do {
        co_await NextFrame();
    } while ((SavesInFlight() && Engine::time() < giveUp) || !board.menuManager->ShowPopUpMenu(board.levelFinishedPopup));
}

bool LevelFinish::SavesInFlight() {
    const Backend* backend = Engine::backend();
    return backend && backend->savesInFlight();
}

LevelFinish::Moment LevelFinish::MomentOf(int pack, int world, int level) {
    const LevelsParser* parser = LevelsParser::levelParser();
    if (!parser) return Moment::None;
    if (GameplayManager::OnFinalLevel()) return Moment::Game;
    if (level < parser->LevelCount(pack, world) - 1) return Moment::None;
    return world < parser->WorldCount(pack) - 1 ? Moment::World : Moment::Pack;
}

void LevelFinish::ShowMoment(Moment moment) {
    SceneObject* ribbon = board.worldEndRibbon;
    if (!ribbon || moment == Moment::None) return;
    const LevelsParser* parser = LevelsParser::levelParser();
    const int p = LevelsParser::selectedPack(), w = LevelsParser::selectedWorld();
    std::string line;
    if (moment == Moment::World)
        line = parser->WorldAttribute(p, w, "title") + " complete!";
    else if (moment == Moment::Pack)
        line = "All of " + parser->PackAttribute(p, "name") + " cooked!";
    else
        line = "Every level cooked!";
    ribbon->SetActive(true);
    if (auto* text = FindIn<Text>(ribbon, "Text")) text->text = line;
    if (auto* confetti = ribbon->GetComponent<ParticleSystem>()) confetti->Play();
    if (auto* animator = ribbon->GetComponent<Animator>()) animator->Play("Show");
}

Routine LevelFinish::FlyCoins(int64_t oldCoins, int64_t reward) {
    SceneObject* header = board.headerCoins;
    SceneObject* popup = board.levelFinishedPopup;
    const int n = static_cast<int>(std::min<int64_t>(reward, static_cast<int64_t>(board.flyingCoins.size())));
    if (!header || !popup || n <= 0) {
        board.ShowCoins();
        co_return;
    }
    if (board.coinsText) board.coinsText->text = std::to_string(oldCoins);
    // Over the pop-up's dim while the coins land in it; the shop waits for the next level.
    header->SetAsLastSibling();
    if (SceneObject* flight = board.flyingCoins[0]->parent()) flight->SetAsLastSibling();
    if (board.clicksBlocker) board.clicksBlocker->SetAsLastSibling();
    if (board.loadingHolder) board.loadingHolder->SetAsLastSibling();
    if (auto* button = header->GetComponent<Button>()) button->interactable = false;
    co_await WaitForSeconds(kCoinFlightDelay);

    SceneObject* source = popup->Find("AnimationHolder/Body/CoinsHolder/Coin");
    SceneObject* target = header->Find("Coin");
    const Vec2 from = source ? source->CanvasPosition() : popup->CanvasPosition();
    const Vec2 to = target ? target->CanvasPosition() : header->CanvasPosition();
    for (int i = 0; i < n; ++i) {
        board.flyingCoins[i]->SetActive(true);
        board.flyingCoins[i]->SetCanvasPosition(from);
    }
    int landed = 0;
    for (float t = 0; landed < n; t += Engine::deltaTime()) {
        for (int i = landed; i < n; ++i) {
            const float k = std::clamp((t - kCoinStagger * i) / kCoinFlightSeconds, 0.f, 1.f);
            // Out to the side first, a little different for each coin, then up into the counter.
            const Vec2 bend{from.x + (i % 2 ? 1.f : -1.f) * (120.f + 25.f * i), (from.y + to.y) / 2};
            const float u = 1 - k;
            board.flyingCoins[i]->SetCanvasPosition(from * (u * u) + bend * (2 * u * k) + to * (k * k));
        }
        while (landed < n && t >= kCoinStagger * landed + kCoinFlightSeconds) {
            board.flyingCoins[landed]->SetActive(false);
            ++landed;
            // The last coin lands on the true total, whatever the reward's share per coin.
            // Saturating: an edited purse at the top must not wrap mid-flight.
            const int64_t shown =
                landed == n ? GlobalVariables::coins() : SettingsStore::SaturatingAdd(oldCoins, reward * landed / n);
            if (board.coinsText) board.coinsText->text = std::to_string(shown);
            if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->coinLanded);
        }
        if (landed < n) co_await NextFrame();
    }
    board.ShowCoins();
}

// Once per device, on the first finish of the catalogue's final level.
void LevelFinish::ShowFinalCongratulation() {
    for (SceneObject* o : board.hideGos)
        if (o) o->SetActive(false);
    if (board.congoText) board.congoText->SetActive(true);
    SettingsStore::Get().SetInt(SettingsKeys::LastLevelSolved, 1);
    if (GameAnalytics::instance()) GameAnalytics::instance()->GameComplete();
}

Routine LevelFinish::AddStars(int64_t oldStarsNumber) {
    board.addingStars = true;
    Text* text = FindIn<Text>(board.levelFinishedPopup, kStarText);
    Animator* star = FindIn<Animator>(board.levelFinishedPopup, kStarAnimation);
    if (text) text->text = std::to_string(oldStarsNumber);
    co_await WaitForSeconds(kStarsFirstWait);
    const int n = static_cast<int>(board.targetWords.size());
    const float step = n > 0 ? kStarsDuration / static_cast<float>(n) : 0.f;
    for (int i = 0; i < n; ++i) {
        co_await WaitForSeconds(step);
        if (text) text->text = std::to_string(SettingsStore::SaturatingAdd(oldStarsNumber, i + 1));
        SoundManager* sound = SoundManager::Instance();
        if (i + 1 == n) {
            if (star) star->Play("AddStar");
            if (sound) sound->Play_Sound(sound->shopItemBought);
        } else if (sound) {
            sound->Play_ButtonClick();
        }
    }
    board.addingStars = false;
}

// The count-up cut short: the total and its star at once.
void LevelFinish::ShowFinalStars() {
    if (auto* text = FindIn<Text>(board.levelFinishedPopup, kStarText))
        text->text = std::to_string(GlobalVariables::stars());
    if (auto* star = FindIn<Animator>(board.levelFinishedPopup, kStarAnimation)) star->Play("AddStar");
}

void LevelFinish::NextLevelPressed() { board.StartRoutine(LoadNextLevel()); }

Routine LevelFinish::LoadNextLevel() {
    if (Scene* scene = board.gameObject->scene())
        if (SceneObject* next = scene->FindByName("BtnNext"))
            if (auto* button = next->GetComponent<Button>()) button->interactable = false;
    if (board.clicksBlocker) board.clicksBlocker->SetActive(true);
    GameplayManager::gameFinished() = false;
    if (board.loadingHolder) board.loadingHolder->SetActive(true);

    if (board.addingStars) {
        board.StopRoutine(board.addStarsCor);
        ShowFinalStars();
        board.addingStars = false;
        co_await WaitForSeconds(kFinishDelay);
    }

    if (board.levelSource || GameplayManager::OnFinalLevel()) {
        SceneManager::LoadScene("MainScene");
        co_return;
    }
    GlobalVariables::playLoadingDepartAtTheBegining() = true;
    board.PlayOnCurtain("LoadingArrive");
    if (LevelsParser::levelParser()) LevelsParser::levelParser()->IncrementLastSelectedLevel();
    co_await WaitForSeconds(GameplayManager::kCurtainSeconds);
    if (GameAnalytics::instance())
        GameAnalytics::instance()->EventLog(LevelsParser::selectedPack(), LevelsParser::selectedWorld(),
                                          LevelsParser::selectedLevel());
    SceneManager::LoadScene("Level");
}

}  // namespace lumora
