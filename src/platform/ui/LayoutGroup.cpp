#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <utility>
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

namespace {
// What a child asks of the group along one axis. A controlled child shrinks from its preferred
// towards its minimum size when the row is too short, and takes a share of spare room by its
// flexible size (force expand counts as 1). An uncontrolled one keeps its own size.
struct ChildSizes {
    float min, preferred, flexible;
};

ChildSizes SizesAlong(const SceneObject& ch, Vec2 own, int axis, bool control, bool expand, const LayoutSizes& asked) {
    ChildSizes s{0, 0, 0};
    if (!control) {
        s.min = s.preferred = At(own, axis);
    } else {
        s.min = At(asked.min, axis);
        s.preferred = std::max(s.min, At(asked.preferred, axis));
        if (auto* le = EnabledUi<LayoutElement>(ch)) {
            float f = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
            if (f > 0) s.flexible = f;
        }
    }
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

// A child's sizes along and across the row, its own wishes asked once for both axes. Its
// rectangle is worked out from the group's size, known already, not through every parent.
std::pair<ChildSizes, ChildSizes> SizesOf(const SceneObject& ch, Vec2 groupSize, int main, const bool control[2],
                                          const bool expand[2]) {
    const Vec2 own = ch.RectSizeIn(groupSize);
    LayoutSizes asked{};
    if (control[0] || control[1]) asked = LayoutUtility::Sizes(ch, own);
    return {SizesAlong(ch, own, main, control[main], expand[main], asked),
            SizesAlong(ch, own, 1 - main, control[1 - main], expand[1 - main], asked)};
}
}  // namespace

LayoutSizes LayoutGroup::Sizes() const { return gameObject ? SizesAt(gameObject->RectSize()) : LayoutSizes{}; }

LayoutSizes LayoutGroup::SizesAt(Vec2 ownSize) const {
    if (!gameObject) return {};
    const int main = horizontal() ? 0 : 1;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    float sumMin = 0, sumPreferred = 0, crossMin = 0, crossPreferred = 0;
    auto kids = LaidOutChildren(*gameObject);
    for (auto* ch : kids) {
        auto [m, c] = SizesOf(*ch, ownSize, main, control, expand);
        sumMin += m.min;
        sumPreferred += m.preferred;
        crossMin = std::max(crossMin, c.min);
        crossPreferred = std::max(crossPreferred, c.preferred);
    }
    if (kids.size() > 1) {
        sumMin += spacing * static_cast<float>(kids.size() - 1);
        sumPreferred += spacing * static_cast<float>(kids.size() - 1);
    }
    const float padX = paddingLeft + paddingRight, padY = paddingTop + paddingBottom;
    auto shape = [&](float sum, float cross) {
        return horizontal() ? Vec2{padX + sum, padY + cross} : Vec2{padX + cross, padY + sum};
    };
    return {shape(sumMin, crossMin), shape(sumPreferred, crossPreferred)};
}

Vec2 LayoutGroup::PreferredSize() const { return Sizes().preferred; }
Vec2 LayoutGroup::MinSize() const { return Sizes().min; }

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
    const float avail[2] = {size.x, size.y};

    struct Item {
        SceneObject* obj;
        ChildSizes along, across;
    };
    std::vector<Item> items;
    items.reserve(kids.size());
    const float gaps = spacing * static_cast<float>(kids.size() - 1);
    float totalMin = padTotal[main] + gaps, totalPreferred = totalMin, totalFlexible = 0;
    for (auto* ch : kids) {
        auto [along, across] = SizesOf(*ch, size, main, control, expand);
        Item it{ch, along, across};
        totalMin += it.along.min;
        totalPreferred += it.along.preferred;
        totalFlexible += it.along.flexible;
        items.push_back(it);
    }

    // Along the row: spare room goes to flexible children, or to the alignment; a row too
    // short shrinks controlled children towards their minimum sizes and starts at the padding.
    float pos = padStart[main];
    float perFlexible = 0;
    const float surplus = avail[main] - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible > 0) perFlexible = surplus / totalFlexible;
        else pos += surplus * AlignFraction(childAlignment, main);
    }
    const float shrink =
        totalPreferred != totalMin ? Clamp01((avail[main] - totalMin) / (totalPreferred - totalMin)) : 0.f;
    const float alignMain = AlignFraction(childAlignment, main), alignCross = AlignFraction(childAlignment, cross);
    const float inner = avail[cross] - padTotal[cross];
    for (auto& it : items) {
        float slot = LerpF(it.along.min, it.along.preferred, shrink) + it.along.flexible * perFlexible;
        if (control[main]) {
            LayoutUtility::SetInsetAndSize(*it.obj, main, pos, slot);
        } else {
            float own = it.along.min;
            LayoutUtility::SetInsetAndSize(*it.obj, main, pos + (slot - own) * alignMain, own);
        }
        pos += slot + spacing;

        // Across: as much of the inner room as it may take, placed by the alignment.
        const ChildSizes& c = it.across;
        float upper = c.flexible > 0 ? avail[cross] : c.preferred;
        float required = std::max(c.min, std::min(inner, upper));
        float start = padStart[cross] + (inner - required) * alignCross;
        if (control[cross]) {
            LayoutUtility::SetInsetAndSize(*it.obj, cross, start, required);
        } else {
            float own = c.min;
            LayoutUtility::SetInsetAndSize(*it.obj, cross, start + (required - own) * alignCross, own);
        }
    }
}

}  // namespace lumora
