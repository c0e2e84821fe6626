#include "support/WheelPlayer.h"

#include <algorithm>
#include <cmath>

#include "level/GameplayManager.h"
#include "level/WheelPath.h"
#include "level/OfferedLetter.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "level/FingerControls.h"
#include "level/Main.h"
#include "services/MenuManager.h"
#include "platform/BuildScope.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/services/Services.h"
#include "scenes/Game.h"
#include "scenes/LevelScene.h"
#include "services/GameAnalytics.h"
#include "services/SoundManager.h"

namespace lumora::testing {

// The texts go in unescaped, so they must not contain XML markup characters. The
// additional_letters element is left out when empty, while the others are written even then.
std::string LevelXml(const LevelSpec& l) {
    std::string xml = "<level bonus=\"" + l.bonus + "\"><letters>" + l.letters + "</letters><words>" + l.words +
                      "</words><additional_words>" + l.additionalWords + "</additional_words><solved_words>" +
                      l.solvedWords + "</solved_words>";
    if (!l.additionalLetters.empty()) xml += "<additional_letters>" + l.additionalLetters + "</additional_letters>";
    return xml + "</level>";
}

// Calls `level` once per pack, world and level index, so a callback can vary the content by
// position.
std::string CatalogueXml(int packs, int worlds, int levels, const std::function<LevelSpec(int, int, int)>& level,
                         int maxLetters) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>";
    for (int p = 0; p < packs; ++p) {
        xml += "<category name=\"Pack " + std::to_string(p) + "\">";
        for (int w = 0; w < worlds; ++w) {
            xml += "<world title=\"World " + std::to_string(w) + "\" maxletters=\"" + std::to_string(maxLetters) +
                   "\">";
            for (int l = 0; l < levels; ++l) xml += LevelXml(level(p, w, l));
            xml += "</world>";
        }
        xml += "</category>";
    }
    return xml + "</xml>\n";
}

void WheelPlayer::SetUp() {
    Harness::SetUp();
    soundsSeen_ = 0;  // a test that starts over gets a new sound device
    SceneManager::Register("Level", BuildLevelScene);
    SceneManager::Register("MainScene", [](Scene& scene) { scene.CreateRoot("Canvas"); });
    Services::Get().engineAnalytics = &analytics;
    Services::Get().appAnalytics = &analytics;
}

void WheelPlayer::Boot(const std::string& xml) {
    Scene* persistent = SceneManager::PersistentScene();
    persistent->CreateRoot("GlobalVariables")->AddComponent<GlobalVariables>();
    SceneObject* root = persistent->CreateRoot("LevelsParser");
    {
        BuildScope scope;  // the file is in place before the parser's creation step runs
        auto* parser = root->AddComponent<LevelsParser>();
        // A parse failure ends Boot here, before the sound manager and the analytics object are
        // made.
        ASSERT_TRUE(parser->LoadFromText(xml, "fixture.xml")) << parser->loadError();
    }
    Game::CreateSoundManager();
    persistent->CreateRoot(GameAnalytics::kObjectName)->AddComponent<GameAnalytics>();
}

void WheelPlayer::BootLevel(const LevelSpec& level) {
    // The same level twice, so that the first one is not the last of its world.
    Boot(CatalogueXml(1, 1, 2, [level](int, int, int) { return level; }));
}

GameplayManager* WheelPlayer::StartLevel(int pack, int world, int level, bool curtain) {
    LevelsParser::selectedPack() = pack;
    LevelsParser::selectedWorld() = world;
    LevelsParser::selectedLevel() = level;
    GlobalVariables::playLoadingDepartAtTheBegining() = curtain;
    GlobalVariables::backFromGameplay() = curtain;
    // A level on screen goes at the end of the first frame and clears its instance; the new one
    // is made in the next.
    SceneManager::LoadScene("Level");
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        GameplayManager* gm = GameplayManager::gameplayManager();
        if (gm && gm->started) return gm;
    }
    ADD_FAILURE() << "the level did not start";
    return nullptr;
}

GameplayManager* WheelPlayer::BootAndStart(const LevelSpec& level) {
    BootLevel(level);
    GameplayManager* gm = StartLevel();
    // Drops the sounds of the level's start, so the test's first TakeSounds covers only its own
    // actions.
    TakeSounds();
    return gm;
}

bool WheelPlayer::WaitForBoard(float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += HeadlessBackend::kStep) {
        if (!GameplayManager::gameFinished()) return true;
        Frames(1);
    }
    return !GameplayManager::gameFinished();
}

std::vector<SceneObject*> WheelPlayer::WheelLetters() const {
    std::vector<SceneObject*> letters;
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (!gm || !gm->offeredLettersHolder) return letters;
    for (int i = 0; i < gm->offeredLettersHolder->childCount(); ++i)
        if (SceneObject* holder = gm->offeredLettersHolder->GetChild(i)->Find("AnimationHolder/LetterHolder"))
            letters.push_back(holder);
    return letters;
}

SceneObject* WheelPlayer::WheelLetter(const std::string& letter, int skip) const {
    // `skip` drops only on a matching letter, because && stops earlier otherwise: skip = 1 gives
    // the second match, or null if there is just one.
    for (SceneObject* holder : WheelLetters())
        if (holder->GetComponent<OfferedLetter>()->letter == letter && skip-- == 0) return holder;
    return nullptr;
}

std::vector<Vec2> WheelPlayer::SwipePath(const std::vector<std::string>& letters, float step, bool distinct) const {
    std::vector<SceneObject*> chosen;
    for (const std::string& l : letters) {
        int skip = 0;
        SceneObject* holder = nullptr;
        // A letter used twice in a word is a second wheel letter with that string.
        while (distinct && (holder = WheelLetter(l, skip)) &&
               std::find(chosen.begin(), chosen.end(), holder) != chosen.end())
            ++skip;
        if (!distinct) holder = WheelLetter(l);
        if (!holder) {
            ADD_FAILURE() << "no wheel letter \"" << l << "\"";
            return {};
        }
        chosen.push_back(holder);
    }
    // The same path the player bot draws, so the tests swipe as the product does.
    const std::vector<SceneObject*> all = WheelLetters();
    std::vector<Vec2> centres;
    for (SceneObject* letter : all) centres.push_back(letter->CanvasPosition());
    std::vector<int> order;
    for (SceneObject* holder : chosen)
        order.push_back(static_cast<int>(std::find(all.begin(), all.end(), holder) - all.begin()));
    const Vec2 centre = GameplayManager::gameplayManager()->offeredLettersHolder->CanvasPosition();
    return WheelPath::Plan(centres, order, centre, step);
}

void WheelPlayer::Swipe(const std::vector<std::string>& letters) { PointerPath(SwipePath(letters)); }

// Leaves the pointer down, so the selection can be inspected mid-swipe. Three points give a down,
// two moves and the repeated last move: four events in four frames.
void WheelPlayer::Hold(const std::vector<Vec2>& path) {
    if (path.empty()) return;
    backend().PointerDown(path.front());
    for (size_t i = 1; i < path.size(); ++i) backend().PointerMove(path[i]);
    // One more frame at the end, so the contact of the last move is in.
    backend().PointerMove(path.back());
    held_ = path.back();
    Frames(static_cast<int>(path.size()) + 1);
}

// Lifts the pointer where Hold left it, so it belongs after a Hold.
void WheelPlayer::Release() {
    backend().PointerUp(held_);
    Frames(1);
}

std::vector<TargetWord*> WheelPlayer::Rows() const {
    GameplayManager* gm = GameplayManager::gameplayManager();
    return gm ? gm->grid.Rows() : std::vector<TargetWord*>{};
}

TargetWord* WheelPlayer::Row(const std::string& word) const {
    for (TargetWord* row : Rows())
        if (row->word == word) return row;
    return nullptr;
}

// The animator sits on the cell's second child; null is returned when the cell, that child or its
// animator is missing.
Animator* WheelPlayer::CellAnimator(SceneObject* cell) {
    SceneObject* holder = cell ? cell->GetChild(1) : nullptr;
    return holder ? holder->GetComponent<Animator>() : nullptr;
}

std::vector<std::string> WheelPlayer::CellStates(const TargetWord& row) const {
    std::vector<std::string> states;
    for (int i = 0; i < row.gameObject->childCount(); ++i) {
        Animator* a = CellAnimator(row.gameObject->GetChild(i));
        // A cell without an animator still adds an empty string, so indexes match the cell
        // positions.
        states.push_back(a ? a->currentState() : "");
    }
    return states;
}

FingerControls& WheelPlayer::Finger() const { return *Main::instance()->finger; }

std::string WheelPlayer::Selection() const {
    std::string word;
    for (OfferedLetter* l : Finger().listOfSelectedLetters) word += l->letter;
    return word;
}

std::string WheelPlayer::StripText() const {
    std::string word;
    SceneObject* strip = GameplayManager::gameplayManager()->selectedLettersHolder;
    for (int i = 0; i < strip->childCount(); ++i)
        if (strip->GetChild(i)->activeSelf()) word += strip->GetChild(i)->name;
    return word;
}

std::vector<std::string> WheelPlayer::TakeSounds() {
    const auto& played = audio().played();
    // Starts where the last call stopped; SetUp resets that mark, and the min keeps the start
    // within a shorter list.
    std::vector<std::string> out(played.begin() + static_cast<long>(std::min(soundsSeen_, played.size())),
                                 played.end());
    soundsSeen_ = played.size();
    return out;
}

// Returns copies in call order from both services, which stay valid while more events are
// recorded.
std::vector<scenes_kit::RecordedEvent> WheelPlayer::Events(const std::string& name) const {
    std::vector<scenes_kit::RecordedEvent> out;
    for (const auto& e : analytics.events)
        if (e.name == name) out.push_back(e);
    return out;
}

}  // namespace lumora::testing
