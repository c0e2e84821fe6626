#include "level/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "catalogue/LevelsParser.h"
#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace lumora {

bool TutorialHand::showing() const { return hand && hand->activeSelf(); }

void TutorialHand::Start() {
    const bool firstLevel = LevelsParser::selectedPack() == 0 && LevelsParser::selectedWorld() == 0 &&
                            LevelsParser::selectedLevel() == 0 && GameplayManager::OnLastUnlockedLevel();
    done_ = !firstLevel;
    if (hand) hand->SetActive(false);
}

// The wheel letters of the first target word, in order, each letter object used once.
bool TutorialHand::PlanPath() {
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (!gm || !gm->started || gm->targetWords.empty() || !gm->offeredLettersHolder) return false;
    if (gm->levelSource) {  // the daily puzzle is not the first level, whatever the progress
        done_ = true;
        return false;
    }
    std::vector<SceneObject*> used;
    stops_.clear();
    for (char ch : gm->targetWords.front()) {
        SceneObject* found = nullptr;
        for (int i = 0; i < gm->offeredLettersHolder->childCount() && !found; ++i) {
            SceneObject* holder = gm->offeredLettersHolder->GetChild(i)->Find("AnimationHolder/LetterHolder");
            auto* letter = holder ? holder->GetComponent<OfferedLetter>() : nullptr;
            if (letter && letter->letter == std::string(1, ch) && std::find(used.begin(), used.end(), holder) == used.end())
                found = holder;
        }
        if (!found) break;
        used.push_back(found);
        stops_.push_back(found->CanvasPosition());
    }
    // A word the wheel cannot spell is not shown.
    if (stops_.size() < 2 || stops_.size() < gm->targetWords.front().size()) stops_.clear();
    return !stops_.empty();
}

void TutorialHand::Update() {
    if (done_ || !hand) return;
    if (finger && finger->holdingDownFinger && !finger->listOfSelectedLetters.empty() && !finger->typedSelection) {
        done_ = true;
        hand->SetActive(false);
        return;
    }
    if (GameplayManager::gameFinished() || (stops_.empty() && !PlanPath())) {
        hand->SetActive(false);
        return;
    }
    hand->SetActive(true);
    const float legs = static_cast<float>(stops_.size() - 1);
    const float loop = legs * kLegSeconds + kRestSeconds;
    t_ = std::fmod(t_ + Engine::deltaTime(), loop);
    const float along = std::min(t_ / kLegSeconds, legs);
    const int leg = std::min(static_cast<int>(along), static_cast<int>(legs) - 1);
    const float k = along - static_cast<float>(leg);
    // Eased from letter to letter, as a finger would, pressing a little as it goes.
    const float eased = k * k * (3 - 2 * k);
    gameObject->SetCanvasPosition(Vec2::Lerp(stops_[leg], stops_[leg + 1], eased));
    const float press = t_ < legs * kLegSeconds ? 0.92f : 1.f;
    hand->localScale = {press, press};
}

}  // namespace lumora
