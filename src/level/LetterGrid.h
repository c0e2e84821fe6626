#pragma once
#include <string>
#include <vector>

#include "platform/Math2D.h"
#include "platform/Routine.h"

namespace lumora {

class GameplayManager;
class SceneObject;
class TargetWord;

// The target word grid: builds the rows of letter cells in one column or two, draws the bonus
// cells, evens out the cell widths and walks the rows in the layout in force. It reads the
// templates, columns and word lists off the board it belongs to.
class LetterGrid {
public:
    explicit LetterGrid(GameplayManager& board) : board(board) {}

    // Which layout CreateTargetWords chose: two columns, or the single one.
    bool twoColumnLayout = false;
    // Largest cell width; cells of a long word share their column's width instead. 0 leaves
    // the cell template's width alone.
    float cellMaxWidth = 0;
    // The room the grid may fill (canvas units, centred on the columns' middle), and the
    // largest a cell may grow to fill it. With a room set, every cell of the grid gets one size:
    // the largest at which the widest rows and the tallest column fit, the columns centred.
    // With panelGrowsUp the room also takes the height a taller screen gives above the design.
    Vec2 panel{0, 0};
    bool panelGrowsUp = false;
    float cellLargest = 0;
    float columnGap = 40;

    void CreateTargetWords();
    // Fits the built grid again when the screen's shape has changed since the last fit (a
    // window resized, a phone turned): the same rows and found letters, new cell sizes.
    void FollowScreenShape();
    // The room the cells are fitted into now.
    Vec2 Room() const;
    void ChangeRect(SceneObject* cell) const;
    Routine SetTargetWordLettersToSameSize();
    // The grid's rows in the layout in force (column 1 then column 2, or the single column).
    std::vector<TargetWord*> Rows() const;
    // The animation holders of the cells a hint may uncover: still hidden, in unsolved rows.
    std::vector<SceneObject*> HintCandidates() const;

private:
    SceneObject* BuildRow(SceneObject* column, const std::string& word, bool hidden,
                          std::vector<SceneObject*>& hiddenCells);
    void ShareColumnWidth(SceneObject* column, SceneObject* row, size_t letters) const;
    void UseTwoColumns();
    void DrawBonusCells(int count, const std::vector<SceneObject*>& hiddenCells);
    void AddFillerRow();
    void FitToPanel();

    GameplayManager& board;
    // The last fit: the room it filled, and its cells' size against the templates' (1 before
    // any), so a refit scales the cells' parts from the templates, not from the last fit.
    Vec2 fittedRoom_{0, 0};
    float fittedScale_ = 1;
    float templateRowHeight_ = 0;
};

}  // namespace lumora
