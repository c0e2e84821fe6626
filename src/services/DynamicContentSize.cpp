/*
 * Resizes a list to fit its children along one axis and lays them out at equal steps, taking the
 * first child's size for all.
 */
#include "services/DynamicContentSize.h"

#include "platform/SceneObject.h"

namespace lumora {

void DynamicContentSize::SetSizeAndChildern() { StartRoutine(Arrange()); }

Routine DynamicContentSize::Arrange() {
    // Waiting for the frame's end lets children added earlier in the same frame be counted.
    co_await EndOfFrame();
    SceneObject* self = gameObject;
    const int n = self->childCount();
    if (n < 1) co_return;

    SceneObject* first = self->GetChild(0);
    first->localScale = {1, 1};
    itemSize = isVertical ? first->RectSize().y : first->RectSize().x;

    const float total = itemSpacing * (n + 1) + itemSize * n;
    Vec2 size = self->RectSize();
    if (isVertical) size.y = total; else size.x = total;
    // Keep the other dimension: only the size beyond the anchors changes along the list axis.
    Vec2 delta = self->sizeDelta;
    const Vec2 before = self->RectSize();
    delta = delta + (size - before);
    self->sizeDelta = delta;

    // With three items of 100 and a spacing of 10, total is 340 and the centres fall at 110, 0 and
    // -110.
    float s = total / 2 - itemSpacing - itemSize / 2;
    const Vec2 box = self->RectSize();
    for (int i = 0; i < n; ++i) {
        SceneObject* child = self->GetChild(i);
        child->localScale = {1, 1};
        const Vec2 want = isVertical ? Vec2{box.x, itemSize} : Vec2{itemSize, box.y};
        // Adding the difference also works for stretched anchors, where sizeDelta is not the size
        // itself.
        child->sizeDelta = child->sizeDelta + (want - child->RectSize());
        child->SetLocalPosition(isVertical ? Vec2{0, s} : Vec2{s, 0});
        s -= itemSpacing + itemSize;
    }
}

}  // namespace lumora
