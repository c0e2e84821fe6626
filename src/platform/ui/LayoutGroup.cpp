#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/UiComponents.h"

namespace lumora {

namespace {
float At(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Children that take part: active, and not opted out through their LayoutElement.
std::vector<SceneObject*> LaidOutChildren(const SceneObject& obj) {
    std::vector<SceneObject*> out;
    for (auto& ch : obj.children()) {
        if (!ch->activeSelf() || ch->destroyed()) continue;
        auto* le = EnabledUi<LayoutElement>(*ch);
        if (le && le->ignoreLayout) continue;
        out.push_back(ch.get());
    }
    return out;
}

// Where free space goes along an axis: 0 = start (left / top), 0.5 = centre, 1 = end.
float AlignFraction(LayoutGroup::Alignment a, int axis) {
    int i = static_cast<int>(a);
    return (axis == 0 ? i % 3 : i / 3) * 0.5f;
}
}  // namespace

Vec2 LayoutGroup::Measure(bool preferred) const {
    if (!gameObject) return {};
    const int main = horizontal() ? 0 : 1;
    const bool control[2] = {childControlWidth, childControlHeight};
    float sum = 0, maxCross = 0;
    auto kids = LaidOutChildren(*gameObject);
    for (auto* ch : kids) {
        Vec2 own = ch->RectSize();
        Vec2 want = preferred ? LayoutUtility::PreferredSize(*ch) : LayoutUtility::MinSize(*ch);
        float m = control[main] ? At(want, main) : At(own, main);
        float c = control[1 - main] ? At(want, 1 - main) : At(own, 1 - main);
        sum += m;
        maxCross = std::max(maxCross, c);
    }
    if (kids.size() > 1) sum += spacing * static_cast<float>(kids.size() - 1);
    float padX = paddingLeft + paddingRight, padY = paddingTop + paddingBottom;
    return horizontal() ? Vec2{padX + sum, padY + maxCross} : Vec2{padX + maxCross, padY + sum};
}

Vec2 LayoutGroup::PreferredSize() const { return Measure(true); }
Vec2 LayoutGroup::MinSize() const { return Measure(false); }

void LayoutGroup::Apply() {
    if (!gameObject) return;
    auto kids = LaidOutChildren(*gameObject);
    if (kids.empty()) return;
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());

    const int main = horizontal() ? 0 : 1;
    const int cross = 1 - main;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Insets are measured from the left edge (x) and the top edge (y).
    const float padStart[2] = {paddingLeft, paddingTop};
    const float padTotal[2] = {paddingLeft + paddingRight, paddingTop + paddingBottom};
    const Vec2 size = gameObject->RectSize();

    struct Item {
        SceneObject* obj;
        float want[2];  // size the group gives it when it controls that axis
        float own[2];   // its own size otherwise
        float flex;
    };
    std::vector<Item> items;
    items.reserve(kids.size());
    float total = 0, flexSum = 0;
    for (auto* ch : kids) {
        Vec2 own = ch->RectSize();
        Vec2 want = LayoutUtility::PreferredSize(*ch);
        Item it{ch, {want.x, want.y}, {own.x, own.y}, expand[main] ? 1.f : 0.f};
        if (auto* le = EnabledUi<LayoutElement>(*ch); le && control[main]) {
            float f = main == 0 ? le->flexibleWidth : le->flexibleHeight;
            if (f > 0) it.flex = std::max(it.flex, f);
        }
        total += control[main] ? it.want[main] : it.own[main];
        flexSum += it.flex;
        items.push_back(it);
    }
    total += spacing * static_cast<float>(items.size() - 1);

    const float available = At(size, main) - padTotal[main];
    const float surplus = available - total;
    const bool stretch = surplus > 0 && flexSum > 0;
    float pos = padStart[main] + (stretch ? 0 : surplus * AlignFraction(childAlignment, main));

    const float availCross = At(size, cross) - padTotal[cross];
    for (auto& it : items) {
        float base = control[main] ? it.want[main] : it.own[main];
        float slot = stretch ? base + surplus * it.flex / flexSum : base;
        float childMain = control[main] ? slot : it.own[main];
        float inset = pos + (slot - childMain) * AlignFraction(childAlignment, main);
        LayoutUtility::SetInsetAndSize(*it.obj, main, inset, childMain);
        pos += slot + spacing;

        float childCross = control[cross] ? (expand[cross] ? availCross : it.want[cross]) : it.own[cross];
        float crossInset = padStart[cross] + (availCross - childCross) * AlignFraction(childAlignment, cross);
        LayoutUtility::SetInsetAndSize(*it.obj, cross, crossInset, childCross);
    }
}

}  // namespace lumora
