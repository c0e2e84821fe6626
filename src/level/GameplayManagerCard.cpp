// The meaning card: opened from a found row of the grid or a word of the jar pop-up's list.
#include <algorithm>
#include <string>
#include <vector>

#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/MeaningCard.h"
#include "level/TargetWord.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lumora {

// Rebuilds the list from scratch on each call and shows at most kJarListMax words.
void GameplayManager::FillJarWords(const std::vector<std::string>& found) {
    if (!jarWordList || !jarWord) return;
    for (int i = 0; i < jarWordList->childCount(); ++i) {
        // The loop counts upward, so it relies on a destroyed row staying among the children for
        // now; hiding it keeps it from showing beside the new rows.
        jarWordList->GetChild(i)->SetActive(false);
        jarWordList->GetChild(i)->Destroy();
    }
    const int n = std::min(static_cast<int>(found.size()), kJarListMax);
    const int columns = std::max(1, jarWordColumns);
    const Vec2 size = jarWordList->RectSize();
    for (int i = 0; i < n; ++i) {
        // Reads from the back: with 30 words found, row 0 takes index 29 and row 23 takes index 6.
        const std::string& word = found[found.size() - 1 - static_cast<std::size_t>(i)];
        SceneObject* row = Instantiate(jarWord, jarWordList, "JarWord" + std::to_string(i));
        row->anchoredPosition = {-size.x / 2 + jarWordStep.x * (static_cast<float>(i % columns) + 0.5f),
                                 size.y / 2 - jarWordStep.y * (static_cast<float>(i / columns) + 0.5f)};
        if (auto* text = row->GetComponentInChildren<Text>(true)) text->text = word;
        // The word is captured by copy because the caller's list may be gone when the tap comes.
        if (auto* button = row->GetComponent<Button>()) button->AddListener([this, word] { JarWordTapped(word); });
    }
}

void GameplayManager::RowTapped(SceneObject* row) {
    auto* target = row ? row->GetComponent<TargetWord>() : nullptr;
    if (!meaningCard || !target || !target->wordSolved || target->word.empty() || gameFinished()) return;
    gameFinished() = true;
    cardFromBoard_ = true;
    meaningCard->Show(target->word);
}

void GameplayManager::JarWordTapped(const std::string& word) {
    if (!meaningCard || meaningCard->shown()) return;
    // The jar pop-up lies beneath, so closing the card must leave the board's block alone.
    cardFromBoard_ = false;
    meaningCard->Show(word);
}

void GameplayManager::CloseMeaningCard() {
    if (!meaningCard || !meaningCard->shown()) return;
    meaningCard->Hide();
    if (cardFromBoard_) FreeBoard();
    cardFromBoard_ = false;
}

}  // namespace lumora
