#include "platform/ui/LayoutInputs.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

using RectFields = LayoutInputs::RectFields;
using TextFields = LayoutInputs::TextFields;
using ElementFields = LayoutInputs::ElementFields;
using GroupFields = LayoutInputs::GroupFields;
using GridFields = LayoutInputs::GridFields;
using FitterFields = LayoutInputs::FitterFields;

RectFields Read(const SceneObject& o) {
    return {o.anchorMin, o.anchorMax, o.pivot, o.anchoredPosition, o.sizeDelta, o.activeSelf(), o.destroyed()};
}

// Each part's fields, read and compared in place (a text is not copied to be compared).
struct TextPart {
    static void Keep(const Component& c, TextFields& f) {
        const auto& t = static_cast<const Text&>(c);
        f.text = t.text;
        f.fontSize = t.fontSize;
        f.bold = t.bold;
        f.wrap = t.wrap;
    }
    static bool Same(const Component& c, const TextFields& f) {
        const auto& t = static_cast<const Text&>(c);
        return t.fontSize == f.fontSize && t.bold == f.bold && t.wrap == f.wrap && t.text == f.text;
    }
};
struct ElementPart {
    static ElementFields Read(const Component& c) {
        const auto& e = static_cast<const LayoutElement&>(c);
        return {{e.minWidth, e.minHeight, e.preferredWidth, e.preferredHeight, e.flexibleWidth, e.flexibleHeight},
                e.ignoreLayout};
    }
    static void Keep(const Component& c, ElementFields& f) { f = Read(c); }
    static bool Same(const Component& c, const ElementFields& f) { return Read(c) == f; }
};
struct GroupPart {
    static GroupFields Read(const Component& c) {
        const auto& g = static_cast<const LayoutGroup&>(c);
        return {{g.paddingLeft, g.paddingRight, g.paddingTop, g.paddingBottom, g.spacing},
                {g.childControlWidth, g.childControlHeight, g.childForceExpandWidth, g.childForceExpandHeight,
                 g.reverseArrangement},
                static_cast<int>(g.childAlignment)};
    }
    static void Keep(const Component& c, GroupFields& f) { f = Read(c); }
    static bool Same(const Component& c, const GroupFields& f) { return Read(c) == f; }
};
struct GridPart {
    static GridFields Read(const Component& c) {
        const auto& g = static_cast<const GridLayoutGroup&>(c);
        return {{g.cellSize.x, g.cellSize.y, g.spacing.x, g.spacing.y, g.paddingLeft, g.paddingRight, g.paddingTop,
                 g.paddingBottom},
                g.constraintCount};
    }
    static void Keep(const Component& c, GridFields& f) { f = Read(c); }
    static bool Same(const Component& c, const GridFields& f) { return Read(c) == f; }
};
struct FitterPart {
    static FitterFields Read(const Component& c) {
        const auto& f = static_cast<const ContentSizeFitter&>(c);
        return {static_cast<int>(f.horizontalFit), static_cast<int>(f.verticalFit)};
    }
    static void Keep(const Component& c, FitterFields& f) { f = Read(c); }
    static bool Same(const Component& c, const FitterFields& f) { return Read(c) == f; }
};

// The same things, in the same order.
template <class List>
bool SameSources(const List& a, const List& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].source != b[i].source) return false;
    return true;
}

template <class Part, class List>
bool PartsUnchanged(const List& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& w) {
        const bool enabled = w.source->enabled;
        return enabled == w.enabled && (!enabled || Part::Same(*w.source, w.fields));
    });
}

template <class Part, class List>
void KeepParts(List& list) {
    for (auto& w : list) {
        w.enabled = w.source->enabled;
        if (w.enabled) Part::Keep(*w.source, w.fields);
    }
}

}  // namespace

void LayoutInputs::Watch(const std::vector<SceneObject*>& fitters, const std::vector<SceneObject*>& groups) {
    LayoutInputs next;
    for (const auto* list : {&fitters, &groups})
        for (const SceneObject* o : *list) {
            if (o->parent()) next.parents_.push_back({o->parent(), true, {}});
            next.WatchObject(*o);
            for (auto& ch : o->children()) next.WatchObject(*ch);
        }
    if (SameSources(parents_, next.parents_) && SameSources(rects_, next.rects_) && SameSources(texts_, next.texts_) &&
        SameSources(elements_, next.elements_) && SameSources(groups_, next.groups_) &&
        SameSources(grids_, next.grids_) && SameSources(fitters_, next.fitters_))
        return;  // the values kept at the last pass are of these very things
    *this = std::move(next);
}

void LayoutInputs::WatchObject(const SceneObject& o) {
    rects_.push_back({&o, true, {}});
    // Only these parts are read by a layout pass: pictures, buttons and behaviours are not.
    for (auto& c : o.components()) {
        const unsigned kind = c->uiKind;
        if (kind & Component::kUiText) texts_.push_back({c.get(), false, {}});
        else if (kind & Component::kUiLayoutElement) elements_.push_back({c.get(), false, {}});
        else if (kind & Component::kUiLayoutGroup) groups_.push_back({c.get(), false, {}});
        else if (kind & Component::kUiGridLayout) grids_.push_back({c.get(), false, {}});
        else if (kind & Component::kUiSizeFitter) fitters_.push_back({c.get(), false, {}});
    }
}

bool LayoutInputs::Unchanged() const {
    if (!kept_) return false;
    if (!(Camera::CanvasSize() == canvas_) || !(Camera::safeAreaInsets() == insets_)) return false;
    for (const auto& r : rects_)
        if (!(Read(*r.source) == r.fields)) return false;
    if (!PartsUnchanged<TextPart>(texts_) || !PartsUnchanged<ElementPart>(elements_) ||
        !PartsUnchanged<GroupPart>(groups_) || !PartsUnchanged<GridPart>(grids_) ||
        !PartsUnchanged<FitterPart>(fitters_))
        return false;
    // Last: a parent's size is worked out through its own parents.
    for (const auto& p : parents_)
        if (!(p.source->RectSize() == p.fields)) return false;
    return true;
}

void LayoutInputs::Keep() {
    canvas_ = Camera::CanvasSize();
    insets_ = Camera::safeAreaInsets();
    for (auto& r : rects_) r.fields = Read(*r.source);
    for (auto& p : parents_) p.fields = p.source->RectSize();
    KeepParts<TextPart>(texts_);
    KeepParts<ElementPart>(elements_);
    KeepParts<GroupPart>(groups_);
    KeepParts<GridPart>(grids_);
    KeepParts<FitterPart>(fitters_);
    kept_ = true;
}

}  // namespace lumora
