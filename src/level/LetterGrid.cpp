#include "level/LetterGrid.h"

#include <algorithm>

#include "catalogue/LevelsParser.h"
#include "level/GameplayManager.h"
#include "level/LevelSource.h"
#include "level/TargetWord.h"
#include "platform/Camera.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace lumora {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

void PlayState(SceneObject* holder, const std::string& state) {
    if (!holder) return;
    if (auto* animator = holder->GetComponent<Animator>()) animator->Play(state);
}

}  // namespace

// Adds one word as a row of cells, one for each character. A hidden word's cells have their image
// switched off and are appended to hiddenCells, which gathers them across calls. A known word is
// played as solved and marked so, which keeps hints away from it.
SceneObject* LetterGrid::BuildRow(SceneObject* column, const std::string& word, bool hidden,
                                  std::vector<SceneObject*>& hiddenCells) {
    SceneObject* row = Instantiate(board.wordHolder, column, "WordHolder");
    row->SetLocalPosition({0, 0});
    auto* target = row->GetComponent<TargetWord>();
    if (target) target->word = word;

    for (char ch : word) {
        SceneObject* cell = Instantiate(board.letterHolder, row, "LetterHolder");
        ChangeRect(cell);
        Image* image = nullptr;
        if (SceneObject* letterImage = cell->Find("AnimationHolder/LetterImage")) {
            image = letterImage->GetComponent<Image>();
            if (image) image->sprite = board.GetLetterSprite(std::string(1, ch));
        }
        if (hidden) {
            if (image) image->enabled = false;
            hiddenCells.push_back(cell);
        } else {
            PlayState(cell->Find("AnimationHolder"), "Solved");
        }
    }
    if (!hidden && target) target->wordSolved = true;
    // Must follow the loop, because it sets widths on the cells already in the row.
    ShareColumnWidth(column, row, word.size());
    row->localScale = {1, 1};
    return row;
}

// Cells share the column's width, up to the template's own size.
void LetterGrid::ShareColumnWidth(SceneObject* column, SceneObject* row, size_t letters) const {
    if (cellMaxWidth <= 0 || letters == 0) return;
    float spacing = 0;
    if (auto* layout = row->GetComponent<HorizontalLayoutGroup>()) spacing = layout->spacing;
    const float n = static_cast<float>(letters);
    // A column 300 wide with spacing 10 and four letters gives (300 - 30) / 4 = 67.5, or
    // cellMaxWidth if that is smaller.
    const float width = std::min(cellMaxWidth, (column->RectSize().x - spacing * (n - 1)) / n);
    for (int i = 0; i < row->childCount(); ++i)
        if (auto* element = row->GetChild(i)->GetComponent<LayoutElement>()) element->preferredWidth = width;
}

// Both column holders must exist; only the single one may be null.
void LetterGrid::UseTwoColumns() {
    twoColumnLayout = true;
    if (board.targetWordsHolder) board.targetWordsHolder->SetActive(false);
    board.targetWordsHolder1->SetActive(true);
    board.targetWordsHolder2->SetActive(true);
}

void LetterGrid::CreateTargetWords() {
    int count = 0;
    // A source's level draws bonus cells as the catalogue's last pack does.
    const int pack = board.levelSource ? LevelsParser::kFinalPack : LevelsParser::selectedPack();
    if (Random::Range(0, 2) == 0) count = Random::Range(1, pack + 1);
    // A board that pays nothing has no coin cells either.
    if (board.levelSource && !board.levelSource->Pays()) count = 0;

    const std::vector<std::string>& targetWords = board.targetWords;
    std::vector<SceneObject*> hiddenCells;
    // New rows from the templates: nothing fitted yet.
    fittedRoom_ = {0, 0};
    fittedScale_ = 1;
    templateRowHeight_ = 0;
    int rowsBuilt = 0;
    if (!GameplayManager::isBonus()) {
        const int n = static_cast<int>(targetWords.size());
        if (n < 4) {
            twoColumnLayout = false;
            for (int i = n - 1; i >= 0; --i)
                BuildRow(board.targetWordsHolder, targetWords[i], !board.FoundBefore(targetWords[i]), hiddenCells);
            return;
        }
        UseTwoColumns();
        for (int i = n - 1; i >= n / 2; --i)
            BuildRow(board.targetWordsHolder1, targetWords[i], !board.FoundBefore(targetWords[i]), hiddenCells);
        for (int i = n / 2 - 1; i >= 0; --i)
            BuildRow(board.targetWordsHolder2, targetWords[i], !board.FoundBefore(targetWords[i]), hiddenCells);
        rowsBuilt = n;
    } else {
        std::vector<std::string> all = targetWords;
        all.insert(all.end(), board.solvedWords.begin(), board.solvedWords.end());
        std::stable_sort(all.begin(), all.end(),
                         [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        UseTwoColumns();
        const int m = static_cast<int>(all.size());
        for (int i = m - 1; i >= m / 2; --i)
            BuildRow(board.targetWordsHolder1, all[i], Contains(targetWords, all[i]), hiddenCells);
        for (int i = m / 2 - 1; i >= 0; --i)
            BuildRow(board.targetWordsHolder2, all[i], Contains(targetWords, all[i]), hiddenCells);
        rowsBuilt = m;
    }

    DrawBonusCells(count, hiddenCells);
    board.StartRoutine("SetTargetWordLettersToSameSize");
    if (rowsBuilt % 2 == 1) AddFillerRow();
    FitToPanel();
}

Vec2 LetterGrid::Room() const {
    return {panel.x, panel.y + (panelGrowsUp ? Camera::SafeTopRise() : 0.f)};
}

void LetterGrid::FollowScreenShape() {
    if (fittedRoom_.x <= 0) return;  // nothing fitted: no room set, or no grid built yet
    const Vec2 room = Room();
    if (room.x != fittedRoom_.x || room.y != fittedRoom_.y) FitToPanel();
}

void LetterGrid::FitToPanel() {
    const Vec2 room = Room();
    if (room.x <= 0 || room.y <= 0 || cellMaxWidth <= 0) return;
    std::vector<SceneObject*> columns;
    if (twoColumnLayout)
        columns = {board.targetWordsHolder1, board.targetWordsHolder2};
    else
        columns = {board.targetWordsHolder};
    std::erase(columns, nullptr);
    if (columns.empty()) return;

    // The template's proportions: a row is a little shorter than its cell is wide. A refit
    // reads them back through the last fit's scale.
    SceneObject* sample = columns[0]->childCount() > 0 ? columns[0]->GetChild(0) : nullptr;
    if (!sample || sample->childCount() == 0) return;
    if (templateRowHeight_ <= 0) templateRowHeight_ = sample->sizeDelta.y;
    const float rowPerCell = templateRowHeight_ / cellMaxWidth;
    const float cellHeightPerWidth = sample->GetChild(0)->sizeDelta.y / (cellMaxWidth * fittedScale_);
    float cellSpacing = 0, rowSpacing = 0;
    if (auto* layout = sample->GetComponent<HorizontalLayoutGroup>()) cellSpacing = layout->spacing;
    if (auto* layout = columns[0]->GetComponent<VerticalLayoutGroup>()) rowSpacing = layout->spacing;

    std::vector<int> letters(columns.size(), 0);
    int cellsAcross = 0, mostRows = 0;
    float fixedWidth = columnGap * static_cast<float>(columns.size() - 1);
    for (size_t c = 0; c < columns.size(); ++c) {
        for (int i = 0; i < columns[c]->childCount(); ++i)
            letters[c] = std::max(letters[c], columns[c]->GetChild(i)->childCount());
        cellsAcross += letters[c];
        fixedWidth += cellSpacing * static_cast<float>(std::max(letters[c] - 1, 0));
        mostRows = std::max(mostRows, columns[c]->childCount());
    }
    if (cellsAcross == 0 || mostRows == 0) return;
    const float byWidth = (room.x - fixedWidth) / static_cast<float>(cellsAcross);
    const float byHeight =
        (room.y - rowSpacing * static_cast<float>(mostRows - 1)) / static_cast<float>(mostRows) / rowPerCell;
    const float w = std::max(1.f, std::min({cellLargest > 0 ? cellLargest : cellMaxWidth, byWidth, byHeight}));
    const float k = w / cellMaxWidth;
    const float partScale = k / fittedScale_;  // from the last fit's size to this one's
    fittedRoom_ = room;
    fittedScale_ = k;

    // Columns side by side, as wide as their widest row, the pair centred on the panel.
    std::vector<float> widths;
    float total = columnGap * static_cast<float>(columns.size() - 1);
    for (size_t c = 0; c < columns.size(); ++c) {
        widths.push_back(w * static_cast<float>(letters[c]) + cellSpacing * static_cast<float>(std::max(letters[c] - 1, 0)));
        total += widths.back();
    }
    // The middle of the columns' span, which a fit keeps: a refit finds it where it was.
    const float middle = (columns.front()->anchoredPosition.x - columns.front()->sizeDelta.x / 2 +
                          columns.back()->anchoredPosition.x + columns.back()->sizeDelta.x / 2) / 2;
    float x = middle - total / 2;
    for (size_t c = 0; c < columns.size(); ++c) {
        SceneObject* column = columns[c];
        column->sizeDelta.x = widths[c];
        column->anchoredPosition.x = x + widths[c] / 2;
        x += widths[c] + columnGap;
        for (int i = 0; i < column->childCount(); ++i) {
            SceneObject* row = column->GetChild(i);
            row->sizeDelta.y = templateRowHeight_ * k;
            if (auto* element = row->GetComponent<LayoutElement>()) element->preferredHeight = row->sizeDelta.y;
            for (int j = 0; j < row->childCount(); ++j) {
                SceneObject* cell = row->GetChild(j);
                if (auto* element = cell->GetComponent<LayoutElement>()) element->preferredWidth = w;
                cell->sizeDelta = {w, cellHeightPerWidth * w};
                // The slot and the face keep their place and height in the cell, to scale.
                for (int part = 0; part < cell->childCount(); ++part) {
                    SceneObject* piece = cell->GetChild(part);
                    piece->sizeDelta.y *= partScale;
                    piece->anchoredPosition.y *= partScale;
                }
            }
        }
    }
}

void LetterGrid::DrawBonusCells(int count, const std::vector<SceneObject*>& hiddenCells) {
    std::vector<SceneObject*>& bonusLetters = board.bonusLetters;
    // A grid with fewer hidden cells than the drawn count would never finish the draw.
    count = std::min(count, static_cast<int>(hiddenCells.size()));
    for (int k = 0; k < count; ++k) {
        SceneObject* cell = nullptr;
        do {
            // Draws again until the cell is new, so no cell is made a bonus one twice.
            cell = hiddenCells[Random::Range(0, static_cast<int>(hiddenCells.size()))];
        } while (std::find(bonusLetters.begin(), bonusLetters.end(), cell) != bonusLetters.end());
        bonusLetters.push_back(cell);
        PlayState(cell->Find("AnimationHolder"), "BonusLetterIdle");
    }
}

// Evens out the columns: the second one gets an empty row when the word count is odd.
void LetterGrid::AddFillerRow() {
    SceneObject* filler = Instantiate(board.wordHolder, board.targetWordsHolder2, "WordHolder");
    filler->SetLocalPosition({0, 0});
    SceneObject* cell = Instantiate(board.emptyLetter, filler, "EmptyLetter");
    cell->localScale = {1, 1};
}

// The offset follows the number of wheel letters, not the word's length, so offeredLetters must be
// filled before rows are built. Fewer than three letters leave the template's position alone,
// while the size is set in each case.
void LetterGrid::ChangeRect(SceneObject* cell) const {
    SceneObject* rect = cell ? cell->GetChild(0) : nullptr;
    if (!rect) return;
    const size_t c = board.offeredLetters.size();
    if (c == 3)
        rect->anchoredPosition = {0, -25};
    else if (c == 4)
        rect->anchoredPosition = {0, -12};
    else if (c >= 5)
        rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 87};
}

Routine LetterGrid::SetTargetWordLettersToSameSize() {
    // Sizes are read after the wait so that this frame's layout can set them first.
    co_await EndOfFrame();
    std::vector<SceneObject*> rows;
    for (SceneObject* column : {board.targetWordsHolder1, board.targetWordsHolder2})
        if (column)
            for (int i = 0; i < column->childCount(); ++i) rows.push_back(column->GetChild(i));
    // Start value for the minimum. First cells of 67.5 and 54 bring it down to 54 for all rows;
    // one cell a row is enough, as the cells of a word row are given one shared width.
    float w = 10000;
    for (SceneObject* row : rows)
        if (SceneObject* first = row->GetChild(0)) w = std::min(w, first->RectSize().x);
    for (SceneObject* row : rows)
        for (int i = 0; i < row->childCount(); ++i)
            if (auto* element = row->GetChild(i)->GetComponent<LayoutElement>()) element->preferredWidth = w;
}

std::vector<TargetWord*> LetterGrid::Rows() const {
    std::vector<TargetWord*> rows;
    auto add = [&rows](SceneObject* column) {
        if (!column) return;
        for (int i = 0; i < column->childCount(); ++i)
            if (auto* row = column->GetChild(i)->GetComponent<TargetWord>()) rows.push_back(row);
    };
    if (twoColumnLayout) {
        add(board.targetWordsHolder1);
        add(board.targetWordsHolder2);
    } else {
        add(board.targetWordsHolder);
    }
    return rows;
}

std::vector<SceneObject*> LetterGrid::HintCandidates() const {
    std::vector<SceneObject*> candidates;
    for (TargetWord* row : Rows()) {
        // Rows without a word, such as the filler, are passed over before their cells are searched
        // for a second child.
        if (row->wordSolved || row->word.empty()) continue;
        SceneObject* rowObject = row->gameObject;
        for (int i = 0; i < rowObject->childCount(); ++i) {
            SceneObject* holder = rowObject->GetChild(i)->GetChild(1);
            auto* animator = holder ? holder->GetComponent<Animator>() : nullptr;
            if (animator && (animator->IsInState("Empty") || animator->IsInState("BonusLetterIdle")))
                candidates.push_back(holder);
        }
    }
    return candidates;
}

}  // namespace lumora
