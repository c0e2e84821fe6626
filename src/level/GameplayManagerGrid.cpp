// The target word grid: rows of letter cells in one column or two, bonus cells, equal widths.
#include <algorithm>

#include "level/GameplayManager.h"
#include "level/TargetWord.h"
#include "catalogue/LevelsParser.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace lumora {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Accepts a null holder, so callers can pass the result of Find straight in.
void PlayState(SceneObject* holder, const std::string& state) {
    if (!holder) return;
    if (auto* animator = holder->GetComponent<Animator>()) animator->Play(state);
}

}  // namespace

// Builds one row with a cell per letter. A hidden word has its letter images switched off and its
// cells added to hiddenCells, from which the bonus cells are drawn; a shown word plays "Solved"
// and is marked wordSolved at once.
SceneObject* GameplayManager::BuildRow(SceneObject* column, const std::string& word, bool hidden,
                                       std::vector<SceneObject*>& hiddenCells) {
    SceneObject* row = Instantiate(wordHolder, column, "WordHolder");
    row->SetLocalPosition({0, 0});
    auto* target = row->GetComponent<TargetWord>();
    if (target) target->word = word;

    for (char ch : word) {
        SceneObject* cell = Instantiate(letterHolder, row, "LetterHolder");
        ChangeRect(cell);
        Image* image = nullptr;
        if (SceneObject* letterImage = cell->Find("AnimationHolder/LetterImage")) {
            image = letterImage->GetComponent<Image>();
            if (image) image->sprite = GetLetterSprite(std::string(1, ch));
        }
        if (hidden) {
            if (image) image->enabled = false;
            hiddenCells.push_back(cell);
        } else {
            PlayState(cell->Find("AnimationHolder"), "Solved");
        }
    }
    if (!hidden && target) target->wordSolved = true;

    // Cells share the column's width, up to the template's own size.
    if (cellMaxWidth > 0 && !word.empty()) {
        float spacing = 0;
        if (auto* layout = row->GetComponent<HorizontalLayoutGroup>()) spacing = layout->spacing;
        const float n = static_cast<float>(word.size());
        // The gaps are taken off before dividing: a column of 400 with spacing 10 and 5 letters
        // gives (400 - 40) / 5 = 72, or cellMaxWidth if that is smaller.
        const float width = std::min(cellMaxWidth, (column->RectSize().x - spacing * (n - 1)) / n);
        for (int i = 0; i < row->childCount(); ++i)
            if (auto* element = row->GetChild(i)->GetComponent<LayoutElement>()) element->preferredWidth = width;
    }
    row->localScale = {1, 1};
    return row;
}

// Builds the rows, then picks the bonus cells among the hidden ones. targetWords, solvedWords and
// offeredLetters must already be filled.
void GameplayManager::CreateTargetWords() {
    int count = 0;
    // About half the boards get bonus cells. The upper bound is exclusive, as the index draw below
    // relies on, so a selectedPack of 3 gives 1 to 3 of them.
    if (Random::Range(0, 2) == 0) count = Random::Range(1, LevelsParser::selectedPack + 1);

    std::vector<SceneObject*> hiddenCells;
    int rowsBuilt = 0;
    if (!isBonus) {
        const int n = static_cast<int>(targetWords.size());
        // Up to three words fit in a single column. This path returns early, so such a board gets
        // no bonus cells, no width levelling and no filler row.
        if (n < 4) {
            twoColumnLayout = false;
            for (int i = n - 1; i >= 0; --i) BuildRow(targetWordsHolder, targetWords[i], true, hiddenCells);
            return;
        }
        twoColumnLayout = true;
        if (targetWordsHolder) targetWordsHolder->SetActive(false);
        targetWordsHolder1->SetActive(true);
        targetWordsHolder2->SetActive(true);
        // Rows are built from the end of the list. With 5 words n / 2 is 2, so the first column
        // takes indices 4, 3 and 2 and the second takes 1 and 0.
        for (int i = n - 1; i >= n / 2; --i) BuildRow(targetWordsHolder1, targetWords[i], true, hiddenCells);
        for (int i = n / 2 - 1; i >= 0; --i) BuildRow(targetWordsHolder2, targetWords[i], true, hiddenCells);
        rowsBuilt = n;
    } else {
        std::vector<std::string> all = targetWords;
        all.insert(all.end(), solvedWords.begin(), solvedWords.end());
        // Sorted short to long and then built from the back, so the longest words come first.
        // Sorting is needed here because two lists have just been joined.
        std::stable_sort(all.begin(), all.end(),
                         [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        twoColumnLayout = true;
        if (targetWordsHolder) targetWordsHolder->SetActive(false);
        targetWordsHolder1->SetActive(true);
        targetWordsHolder2->SetActive(true);
        const int m = static_cast<int>(all.size());
        // Only words in targetWords are hidden; the rest come from solvedWords and appear already
        // solved.
        for (int i = m - 1; i >= m / 2; --i)
            BuildRow(targetWordsHolder1, all[i], Contains(targetWords, all[i]), hiddenCells);
        for (int i = m / 2 - 1; i >= 0; --i)
            BuildRow(targetWordsHolder2, all[i], Contains(targetWords, all[i]), hiddenCells);
        rowsBuilt = m;
    }

    // A grid with fewer hidden cells than the drawn count would never finish the draw.
    count = std::min(count, static_cast<int>(hiddenCells.size()));
    for (int k = 0; k < count; ++k) {
        SceneObject* cell = nullptr;
        // Draws again until the cell is not yet in bonusLetters, so no cell is picked twice.
        do {
            cell = hiddenCells[Random::Range(0, static_cast<int>(hiddenCells.size()))];
        } while (std::find(bonusLetters.begin(), bonusLetters.end(), cell) != bonusLetters.end());
        bonusLetters.push_back(cell);
        PlayState(cell->Find("AnimationHolder"), "BonusLetterIdle");
    }

    StartRoutine("SetTargetWordLettersToSameSize");

    // With an odd number of rows the first column has one more, so the second gets an empty row: 5
    // words give 3 rows against 2 plus the filler.
    if (rowsBuilt % 2 == 1) {
        SceneObject* filler = Instantiate(wordHolder, targetWordsHolder2, "WordHolder");
        filler->SetLocalPosition({0, 0});
        SceneObject* cell = Instantiate(emptyLetter, filler, "EmptyLetter");
        cell->localScale = {1, 1};
    }
}

// The offset depends on the number of wheel letters, not on the word's length. With fewer than 3
// letters the position stays as the template has it, while the size is set in every case.
void GameplayManager::ChangeRect(SceneObject* cell) {
    SceneObject* rect = cell ? cell->GetChild(0) : nullptr;
    if (!rect) return;
    const size_t c = offeredLetters.size();
    if (c == 3)
        rect->anchoredPosition = {0, -25};
    else if (c == 4)
        rect->anchoredPosition = {0, -12};
    else if (c >= 5)
        rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 87};
}

// Gives all cells of both columns the narrowest row's width: rows with cells of 72, 60 and 90 all
// end up at 60. It waits for the end of the frame so that the layout has sized the new cells
// before they are measured.
Routine GameplayManager::SetTargetWordLettersToSameSize() {
    co_await EndOfFrame();
    std::vector<SceneObject*> rows;
    for (SceneObject* column : {targetWordsHolder1, targetWordsHolder2})
        if (column)
            for (int i = 0; i < column->childCount(); ++i) rows.push_back(column->GetChild(i));
    float w = 10000;
    // The first cell stands for its whole row, since BuildRow gives the cells of a row one shared
    // width.
    for (SceneObject* row : rows)
        if (SceneObject* first = row->GetChild(0)) w = std::min(w, first->RectSize().x);
    for (SceneObject* row : rows)
        for (int i = 0; i < row->childCount(); ++i)
            if (auto* element = row->GetChild(i)->GetComponent<LayoutElement>()) element->preferredWidth = w;
}

// Lists the rows in building order, first column before second. It follows twoColumnLayout, which
// CreateTargetWords sets, so it is meaningful only after the grid is built. Children without a
// TargetWord are left out.
std::vector<TargetWord*> GameplayManager::Rows() const {
    std::vector<TargetWord*> rows;
    auto add = [&rows](SceneObject* column) {
        if (!column) return;
        for (int i = 0; i < column->childCount(); ++i)
            if (auto* row = column->GetChild(i)->GetComponent<TargetWord>()) rows.push_back(row);
    };
    if (twoColumnLayout) {
        add(targetWordsHolder1);
        add(targetWordsHolder2);
    } else {
        add(targetWordsHolder);
    }
    return rows;
}

}  // namespace lumora
