#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <functional>

#include "level/WheelPath.h"
#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "meta/DailyRewards.h"
#include "level/FingerControls.h"
#include "level/Main.h"
#include "meta/LevelSelectManager.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "catalogue/WorldLevelScript.h"
#include "platform/Engine.h"
#include "platform/InputInjector.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"

namespace lumora {


namespace {

constexpr float kFrame = 1.f / 60.f;
// Pointer travel per frame of a swipe, canvas units. Headless swipes are fast but the
// fingertip's path is swept, so it still meets every letter on the way.
constexpr float kFastStep = 60;
// At 60 frames a second this is 22 * 60 = 1,320 canvas units a second, against 3,600 for the fast
// step.
constexpr float kHumanStep = 22;

bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// An object counts as below itself, so a hit on the target passes as well as a hit on one of its
// children.
bool IsBelow(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Depth-first over active objects.
void Walk(SceneObject* root, const std::function<void(SceneObject*)>& fn) {
    // An inactive object ends the descent, so nothing under it is visited.
    if (!root || !root->activeInHierarchy()) return;
    fn(root);
    for (int i = 0; i < root->childCount(); ++i) Walk(root->GetChild(i), fn);
}

FingerControls* Finger() { return Main::instance() ? Main::instance()->finger : nullptr; }

}  // namespace

AutoPlayer* AutoPlayer::Install(const Options& options) {
    if (instance()) {
        instance()->options = options;
        return instance();
    }
    SceneObject* root = SceneManager::PersistentScene()->CreateRoot(kObjectName);
    auto* bot = root->AddComponent<AutoPlayer>();
    bot->options = options;
    bot->random_.seed(options.seed);
    return bot;
}

AutoPlayer::~AutoPlayer() {
    if (instance() == this) instance() = nullptr;
}

void AutoPlayer::Awake() {
    instance() = this;
    random_.seed(options.seed);
    lastProgress_ = Engine::time();
}

std::string AutoPlayer::Summary() const {
    std::string s = "autoplay: " + std::to_string(stats.levelsFinished) + " levels finished, " +
                    std::to_string(stats.swipes) + " swipes (" + std::to_string(stats.wrongSwipes) + " missed), " +
                    std::to_string(stats.extraWords) + " extra words, " + std::to_string(stats.hintsBought) +
                    " hints, " + std::to_string(stats.shuffles) + " shuffles, " + std::to_string(stats.jarClaims) +
                    " jar claims, " + std::to_string(stats.dailyRewards) + " daily rewards; " +
                    std::to_string(GlobalVariables::stars()) + " stars, " + std::to_string(GlobalVariables::coins()) +
                    " coins";
    if (stalled_) s += "; STUCK in scene \"" + lastScene_ + "\"";
    return s;
}

// Outside human speed, pauses shrink to a tenth: 0.7 s becomes 0.07 s, about four frames at 60 Hz.
float AutoPlayer::Pace(float seconds) const { return options.humanSpeed ? seconds : seconds * 0.1f; }

// Can lengthen the current wait but not shorten it. With a wait until 10.7, calling Wait(0.2f) at
// 10.0 changes nothing, so callers may add their own pause after Press has set one.
void AutoPlayer::Wait(float seconds) { waitUntil_ = std::max(waitUntil_, Engine::time() + seconds); }

bool AutoPlayer::Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(random_) < p; }

void AutoPlayer::Progressed() { lastProgress_ = Engine::time(); }

// Runs once; later calls return at once. Input still queued is dropped so that nothing is pressed
// after the end.
void AutoPlayer::Finish() {
    if (done_) return;
    done_ = true;
    InputInjector::Clear();
    Log::Message(Summary());
    if (options.quitWhenDone) Engine::RequestQuit();
}

void AutoPlayer::Update() {
    if (done_) return;
    const float now = Engine::time();
    const std::string scene = SceneManager::ActiveSceneName();
    if (scene != lastScene_) {
        lastScene_ = scene;
        // Arriving in a new scene counts as an action, so time spent in the previous scene does
        // not trigger the back key.
        lastAction_ = now;
    }
    // Only a finished level moves lastProgress_ on after Awake. Presses and scene changes do not,
    // so a player going round in circles is still caught.
    if (options.giveUpWhenStuck && now - lastProgress_ > kStallSeconds) {
        stalled_ = true;
        Log::Warning("autoplay: no level finished for " + std::to_string(static_cast<int>(kStallSeconds)) +
                     " s in scene \"" + scene + "\"; giving up");
        Finish();
        return;
    }
    // Queued input runs first; then a few frames so the game reacts before the next look.
    if (InputInjector::busy() || InputInjector::holding()) {
        // Renewed on each frame that input is pending, so the three frames (0.05 s) are counted
        // from the last of them.
        Wait(3 * kFrame);
        return;
    }
    // Checked before the wait below, because decisions that find nothing to press keep renewing
    // that wait.
    if ((scene == "MainScene" || scene == "Level") && now - lastAction_ > kUnstickSeconds) {
        Log::Message("autoplay: nothing to press for a while; trying the back key");
        InputInjector::Frame back;
        back.back = true;
        InputInjector::Push(back);
        // Restarts the clock, so the back key is tried again only after another full
        // kUnstickSeconds.
        lastAction_ = now;
        return Wait(Pace(1.5f));
    }
    // The small tolerance keeps float rounding from pushing a wait that ends on this frame to the
    // next one.
    if (now + 1e-4f < waitUntil_) return;
    if (scene == "MainScene")
        DecideMainScene();
    else if (scene == "Level")
        DecideLevel();
    // The intro, the splash and the loading scene need no input: they move on by themselves.
}

// --- pressing ---

Vec2 AutoPlayer::Centre(const SceneObject& o) {
    Vec2 c[4];
    o.CanvasCorners(c);
    // The mean of the corners is the middle of the rectangle whatever its pivot, scale or
    // rotation.
    return (c[0] + c[1] + c[2] + c[3]) / 4;
}

SceneObject* AutoPlayer::FindActive(SceneObject* root, const std::string& name) {
    SceneObject* found = nullptr;
    Walk(root, [&](SceneObject* o) {
        // Walk cannot be stopped early, so the test on found keeps the first match in depth-first
        // order and ignores later ones.
        if (!found && o->name == name) found = o;
    });
    return found;
}

// True means that a tap was queued, not that the game reacted to it. False means that the target
// is hidden, disabled or covered; in the last case a drag may have been queued instead, and the
// caller simply tries again on a later look.
bool AutoPlayer::Press(SceneObject* target) {
    if (!Shown(target)) return false;
    if (auto* button = target->GetComponent<Button>(); button && !UISystem::IsInteractable(*button)) return false;
    const Vec2 at = Centre(*target);
    const std::vector<SceneObject*> hits = UISystem::HitTest(at);
    // The topmost hit has to be the target or something inside it, such as a button's label;
    // otherwise the tap would go to another object.
    if (hits.empty() || !IsBelow(hits.front(), target)) {
        // Covered by something, or scrolled out of its list's view.
        DragToShow(target);
        return false;
    }
    using P = InputInjector::Frame::Pointer;
    InputInjector::Push(InputInjector::PointerFrame(P::Down, at));
    // The finger stays down for six more frames, about 0.1 s at 60 Hz, so the press can be seen.
    if (options.humanSpeed) InputInjector::PushIdle(6);
    InputInjector::Push(InputInjector::PointerFrame(P::Up, at));
    lastAction_ = Engine::time();
    Wait(Pace(0.7f));
    return true;
}

bool AutoPlayer::PressNamed(SceneObject* root, const std::vector<std::string>& names) {
    // The names are in order of preference: the first one that can be pressed wins, and the rest
    // are left alone.
    for (const std::string& name : names)
        if (Press(FindActive(root, name))) return true;
    return false;
}

void AutoPlayer::DragToShow(SceneObject* target) {
    ScrollRect* scroll = nullptr;
    // Takes the nearest scroll view above the target; without one there is nothing to drag.
    for (SceneObject* o = target->parent(); o && !scroll; o = o->parent()) scroll = o->GetComponent<ScrollRect>();
    if (!scroll) return;
    const Vec2 view = Centre(*scroll->gameObject);
    const float height = scroll->gameObject->RectSize().y;
    // One drag covers at most 40 % of the view's height. In a view 1,000 high, a target 700 below
    // the centre gives a drag of 400, and a later look makes up the rest.
    const Vec2 delta{0, std::clamp(view.y - Centre(*target).y, -height * 0.4f, height * 0.4f)};
    // The target is already near the centre, so scrolling would not uncover it.
    if (std::abs(delta.y) < 20) return;
    using P = InputInjector::Frame::Pointer;
    // Centres the drag on the view: it runs from half of delta before the middle to half after, so
    // it stays within 20 % of the height on either side.
    const Vec2 from = view - delta * 0.5f;
    const int steps = options.humanSpeed ? 30 : 12;
    InputInjector::Push(InputInjector::PointerFrame(P::Down, from));
    for (int i = 1; i <= steps; ++i)
        InputInjector::Push(InputInjector::PointerFrame(P::Move, from + delta * (static_cast<float>(i) / steps)));
    // Held still before letting go, so the list does not fly on.
    for (int i = 0; i < 8; ++i) InputInjector::Push(InputInjector::PointerFrame(P::Move, from + delta));
    InputInjector::Push(InputInjector::PointerFrame(P::Up, from + delta));
    lastAction_ = Engine::time();
    // Not scaled by Pace, so the list gets the same time to settle at either speed.
    Wait(0.6f);
}

// --- the menu scene ---

void AutoPlayer::DecideMainScene() {
    LevelSelectManager* map = LevelSelectManager::levelSelectManager();
    MenuManager* menus = map ? map->menuManager : MenuManager::OnCanvas();
    LevelsParser* parser = LevelsParser::levelParser();
    if (!map || !menus || !parser) return Wait(0.1f);
    if (Shown(map->clicksBlocker) || Shown(map->loadingHolder)) return Wait(0.1f);

    // What lies over the pop-ups (the first launch's how-to-play cards): put away.
    if (SceneObject* over = menus->TopPopUpOver()) {
        if (!PressNamed(over, {"BtnClose", "BtnDone", "BtnOk"})) Wait(0.2f);
        return;
    }
    if (DailyRewards* daily = DailyRewards::instance(); daily && daily->dailyRewardOpen) {
        // Counted when the game took it: a press during the pop-up's arrival may miss.
        if (daily->coinsCollected && !dailyCounted_) {
            dailyCounted_ = true;
            ++stats.dailyRewards;
        }
        if (!daily->coinsCollected && PressNamed(daily->dailyReward, {"BtnCollect"})) return Wait(Pace(2.5f));
        if (daily->coinsCollected && !PressNamed(daily->dailyReward, {"BtnClose"})) Wait(0.2f);
        return;
    }
    dailyCounted_ = false;
    if (menus->popupOpened) {
        Menu* popUp = menus->currentPopUpMenu;
        if (!popUp || !popUp->IsOpen()) return Wait(0.2f);  // still closing
        // Decline the rate prompt, stay in the game, acknowledge messages.
        if (!PressNamed(popUp->gameObject, {"BtnNoThanks", "BtnOk", "BtnDone", "BtnClose"})) Wait(0.2f);
        return;
    }
    if (map->IsCurrentMenu(map->shopMenu)) {
        if (!PressNamed(map->shopMenu, {"BtnClose"})) Wait(0.2f);
        return;
    }

    const bool target = options.levels > 0 ? stats.levelsFinished >= options.levels
                                           : SettingsStore::Get().GetInt(SettingsKeys::LastLevelSolved) == 1;
    if (target) return Finish();

    if (map->IsCurrentMenu(map->mainMenu)) {
        if (!Press(FindActive(map->mainMenu, "ButtonPlay"))) Wait(0.2f);
        return;
    }
    if (map->IsCurrentMenu(map->worldSelectMenu)) {
        SceneObject* tab = nullptr;
        Walk(map->worldSelectMenu, [&](SceneObject* o) {
            auto* s = o->GetComponent<WorldLevelScript>();
            if (!tab && s && s->packIndex == parser->lastUnlockedPack() && s->worldIndex == parser->lastUnlockedWorld())
                tab = o;
        });
        if (!Press(tab)) Wait(0.3f);
        return;
    }
    if (map->IsCurrentMenu(map->levelSelectMenu)) {
        if (LevelsParser::selectedPack() != parser->lastUnlockedPack() ||
            LevelsParser::selectedWorld() != parser->lastUnlockedWorld()) {
            if (!PressNamed(map->levelSelectMenu, {"BtnBack"})) Wait(0.2f);
            return;
        }
        SceneObject* tile = nullptr;
        Walk(map->levelSelectMenu, [&](SceneObject* o) {
            auto* s = o->GetComponent<WorldLevelScript>();
            if (!tile && s && s->levelIndex == parser->lastUnlockedLevel()) tile = o;
        });
        if (!Press(tile)) Wait(0.3f);
        return;
    }
    Wait(0.2f);
}

// --- the gameplay scene ---

void AutoPlayer::PlanLevel(GameplayManager& gm) {
    // A fresh plan also clears the counted flag, the last word and its attempts from the level
    // before.
    plan_ = LevelPlan{};
    plan_.level = &gm;
    // Drawn once per level; drawing on each look would make a hint almost certain in the end.
    plan_.wantHint = Chance(0.3f);
    plan_.wantShuffle = Chance(0.2f);
    // A player spots an extra word now and then.
    std::vector<std::string> extras;
    // Words that are also targets, or are already solved, would not be extra finds.
    for (const std::string& w : gm.additionalWords)
        if (!Contains(gm.targetWords, w) && !Contains(gm.solvedWords, w)) extras.push_back(w);
    std::shuffle(extras.begin(), extras.end(), random_);
    // Zero, one or two extra words, limited by how many are left: a draw of two with one candidate
    // plans one.
    const int wanted = std::uniform_int_distribution<int>(0, 2)(random_);
    for (int i = 0; i < wanted && i < static_cast<int>(extras.size()); ++i) plan_.extras.push_back(extras[i]);
}

void AutoPlayer::DecideLevel() {
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (!gm || !gm->started) return Wait(0.1f);
    // A new level: another controller, or the same address reused after the counted pop-up
    // went with its scene.
    if (plan_.level != gm || (plan_.counted && !Shown(gm->levelFinishedPopup))) {
        if (options.levels > 0 && stats.levelsFinished >= options.levels) return Finish();
        PlanLevel(*gm);
    }
    if (Shown(gm->levelFinishedPopup) || Shown(gm->pausePopup) || Shown(gm->shopMenu) ||
        Shown(gm->extraWordsPopup) || Shown(gm->noInternetPopup))
        return DecideLevelPopUp(*gm);
    // Any other pop-up of the scene (the shop's messages).
    if (SceneObject* popUps = gm->gameObject->scene() ? gm->gameObject->scene()->Find("Canvas/PopUps") : nullptr)
        for (int i = 0; i < popUps->childCount(); ++i)
            if (SceneObject* p = popUps->GetChild(i); Shown(p) && p->GetComponent<Menu>()) {
                if (!PressNamed(p, {"BtnOk", "BtnClose"})) Wait(0.2f);
                return;
            }
    if (GameplayManager::gameFinished() || Shown(gm->loadingHolder) || Shown(gm->clicksBlocker)) return Wait(0.1f);

    FingerControls* finger = Finger();
    if (!finger) return Wait(0.1f);
    SceneObject* canvas = gm->gameObject->parent();
    const int found = static_cast<int>(finger->finishedWords.size());

    if (!plan_.jarTried && GlobalVariables::bonusWordsCollected() >= GlobalVariables::bonusWordsRequired()) {
        plan_.jarTried = true;
        if (Press(gm->extraWordButton)) return;
    }
    if (plan_.wantShuffle && found >= 1) {
        plan_.wantShuffle = false;
        if (Press(FindActive(canvas, "BtnShuffle"))) {
            ++stats.shuffles;
            return Wait(Pace(1.2f));
        }
    }
    if (plan_.wantHint && found >= 1 && GlobalVariables::coins() >= GlobalVariables::hintCost()) {
        plan_.wantHint = false;
        if (Press(FindActive(canvas, "BtnHint"))) {
            ++stats.hintsBought;
            return Wait(Pace(0.8f));
        }
    }
    while (!plan_.extras.empty() && found >= 1) {
        const std::string word = plan_.extras.back();
        plan_.extras.pop_back();
        if (Contains(finger->finishedAdditionalWords, word) || !CanSpell(*gm, word)) continue;
        if (SwipeWord(*gm, word)) return;
    }

    std::vector<std::string> solvedRows;
    for (TargetWord* row : gm->grid.Rows())
        if (row->wordSolved) solvedRows.push_back(row->word);
    for (const std::string& word : gm->targetWords) {
        if (Contains(finger->finishedWords, word) || Contains(solvedRows, word)) continue;
        if (word == plan_.lastWord) {
            ++plan_.attempts;
            ++stats.wrongSwipes;
        } else {
            plan_.lastWord = word;
            plan_.attempts = 0;
        }
        // A word the wheel cannot spell, or that keeps missing, is uncovered with hints.
        if ((plan_.attempts >= 3 || !CanSpell(*gm, word)) && GlobalVariables::coins() >= GlobalVariables::hintCost()) {
            if (Press(FindActive(canvas, "BtnHint"))) {
                ++stats.hintsBought;
                plan_.lastWord.clear();
                return Wait(Pace(0.8f));
            }
        }
        if (!SwipeWord(*gm, word)) Wait(0.2f);
        return;
    }
    // Every word is in; the last one is on its way (a hint's word check waits a moment).
    Wait(0.1f);
}

void AutoPlayer::DecideLevelPopUp(GameplayManager& gm) {
    if (Shown(gm.levelFinishedPopup)) {
        const float now = Engine::time();
        if (!plan_.counted) {
            plan_.counted = true;
            plan_.finishedAt = now;
            ++stats.levelsFinished;
            if (FingerControls* finger = Finger()) stats.extraWords += static_cast<int>(finger->finishedAdditionalWords.size());
            Progressed();
            Log::Message("autoplay: finished level " + std::to_string(LevelsParser::selectedPack()) + "/" +
                         std::to_string(LevelsParser::selectedWorld()) + "/" +
                         std::to_string(LevelsParser::selectedLevel()));
        }
        // Let the pop-up open (and, in the demo, the stars count up) before going on.
        if (now - plan_.finishedAt < (options.humanSpeed ? 2.6f : 0.4f)) return Wait(0.1f);
        if (!PressNamed(gm.levelFinishedPopup, {"BtnNext"})) Wait(0.2f);
        return;
    }
    if (Shown(gm.extraWordsPopup)) {
        const bool full = GlobalVariables::bonusWordsCollected() >= GlobalVariables::bonusWordsRequired();
        if (plan_.claimPressed && !full) ++stats.jarClaims;  // the jar was emptied into coins
        plan_.claimPressed = false;
        if (full && PressNamed(gm.extraWordsPopup, {"BtnClaim"})) {
            plan_.claimPressed = true;
            return Wait(Pace(1.5f));
        }
        if (!PressNamed(gm.extraWordsPopup, {"BtnClose"})) Wait(0.2f);
        return;
    }
    for (SceneObject* popUp : {gm.pausePopup, gm.shopMenu, gm.noInternetPopup})
        if (Shown(popUp)) {
            if (!PressNamed(popUp, {"BtnContinue", "BtnClose", "BtnOk"})) Wait(0.2f);
            return;
        }
}

namespace {

// Borrows the object from the scene; the lists made of these are rebuilt for each query and not
// kept between frames.
struct WheelLetter {
    SceneObject* object;
    std::string letter;
};

// Reads the wheel as it is now. Hidden holders are left out, so an index into the result is not
// always the child's index in the wheel.
std::vector<WheelLetter> WheelLetters(GameplayManager& gm) {
    std::vector<WheelLetter> out;
    if (!gm.offeredLettersHolder) return out;
    for (int i = 0; i < gm.offeredLettersHolder->childCount(); ++i) {
        SceneObject* holder = gm.offeredLettersHolder->GetChild(i)->Find("AnimationHolder/LetterHolder");
        if (!Shown(holder)) continue;
        // An empty letter would match at any place in a word and pull its tile into the swipe, so
        // it is skipped.
        if (auto* l = holder->GetComponent<OfferedLetter>(); l && !l->letter.empty()) out.push_back({holder, l->letter});
    }
    return out;
}

// Wheel letters spelling the word, in order, each used once; empty when they cannot.
std::vector<int> Spell(const std::vector<WheelLetter>& wheel, const std::string& word) {
    // With the wheel s, t, a, r, e, n, m the word "master" gives 6, 2, 0, 1, 4, 3. A letter that
    // occurs twice in the word needs two tiles.
    std::vector<int> order;
    std::vector<bool> used(wheel.size(), false);
    size_t at = 0;
    while (at < word.size()) {
        int pick = -1;
        for (size_t i = 0; i < wheel.size() && pick < 0; ++i)
            if (!used[i] && word.compare(at, wheel[i].letter.size(), wheel[i].letter) == 0) pick = static_cast<int>(i);
        if (pick < 0) return {};
        used[pick] = true;
        order.push_back(pick);
        // Moves on by the letter's length in bytes, so a tile may hold more than one byte.
        at += wheel[pick].letter.size();
    }
    return order;
}

}  // namespace

bool AutoPlayer::CanSpell(GameplayManager& gm, const std::string& word) const {
    // An empty word also gives an empty order, so it counts as one that cannot be spelled.
    return !Spell(WheelLetters(gm), word).empty();
}

std::vector<Vec2> AutoPlayer::SwipePath(GameplayManager& gm, const std::string& word, float step) {
    const std::vector<WheelLetter> wheel = WheelLetters(gm);
    const std::vector<int> order = Spell(wheel, word);
    if (order.empty()) return {};
    std::vector<Vec2> centres;
    // Filled in the wheel's order, because the numbers in order are indexes into this list.
    for (const WheelLetter& l : wheel) centres.push_back(l.object->CanvasPosition());
    return WheelPath::Plan(centres, order, gm.offeredLettersHolder->CanvasPosition(), step);
}

// Queues the whole swipe at once, from press to release. True says that it was queued; whether the
// game took the word shows later in finishedWords or in the grid.
bool AutoPlayer::SwipeWord(GameplayManager& gm, const std::string& word) {
    const std::vector<Vec2> path = SwipePath(gm, word, options.humanSpeed ? kHumanStep : kFastStep);
    if (path.empty()) return false;
    using P = InputInjector::Frame::Pointer;
    InputInjector::Push(InputInjector::PointerFrame(P::Down, path.front()));
    for (size_t i = 1; i < path.size(); ++i) InputInjector::Push(InputInjector::PointerFrame(P::Move, path[i]));
    // Rests on the last letter for eight frames before letting go.
    if (options.humanSpeed) InputInjector::PushIdle(8);
    InputInjector::Push(InputInjector::PointerFrame(P::Up, path.back()));
    ++stats.swipes;
    lastAction_ = Engine::time();
    Wait(Pace(0.9f));
    return true;
}

}  // namespace lumora
