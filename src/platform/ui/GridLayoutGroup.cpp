/*
 * Places children in equal cells and reports the room they need. ColumnCount() settles the columns
 * for both PreferredSize() and Apply(), and both skip the same children, so the rows measured
 * match the rows placed.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/UiComponents.h"

namespace lumora {

namespace {
int CountLaidOut(const SceneObject& obj) {
    int n = 0;
    for (auto& ch : obj.children()) {
        if (!ch->activeSelf() || ch->destroyed()) continue;
        auto* le = EnabledUi<LayoutElement>(*ch);
        if (le && le->ignoreLayout) continue;
        ++n;
    }
    return n;
}
}  // namespace

int GridLayoutGroup::ColumnCount() const {
    if (constraintCount > 0) return constraintCount;
    if (!gameObject) return 1;
    float inner = gameObject->RectSize().x - paddingLeft - paddingRight;
    // n cells need n - 1 gaps, so one spacing is added to the inner width before dividing: inner
    // 320, cells of 100 and spacing 10 give 330 / 110 = 3.
    float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // A small tolerance so a width meant to hold exactly n cells does.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.01f) / step)));
}

Vec2 GridLayoutGroup::PreferredSize() const {
    if (!gameObject) return {};
    int n = CountLaidOut(*gameObject);
    int cols = ColumnCount();
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // A fitted column count comes from the current width, so that width is returned as it is.
    float width = constraintCount > 0
                      ? paddingLeft + paddingRight + cols * cellSize.x + (cols - 1) * spacing.x
                      : gameObject->RectSize().x;
    float height = paddingTop + paddingBottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    return {width, height};
}

void GridLayoutGroup::Apply() {
    if (!gameObject) return;
    const int cols = ColumnCount();
    int i = 0;
    for (auto& ch : gameObject->children()) {
        if (!ch->activeSelf() || ch->destroyed()) continue;
        auto* le = EnabledUi<LayoutElement>(*ch);
        if (le && le->ignoreLayout) continue;
        // `i` counts placed children only, so a skipped child leaves no hole. With 3 columns, i =
        // 4 lands in row 1, column 1.
        int row = i / cols, col = i % cols;
        LayoutUtility::SetInsetAndSize(*ch, 0, paddingLeft + col * (cellSize.x + spacing.x), cellSize.x);
        LayoutUtility::SetInsetAndSize(*ch, 1, paddingTop + row * (cellSize.y + spacing.y), cellSize.y);
        ++i;
    }
}

}  // namespace lumora
