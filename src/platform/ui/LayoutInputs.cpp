#include "platform/ui/LayoutInputs.h"

#include <algorithm>
#include <bit>
#include <cstdint>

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

// Bit patterns, folded so one test decides: this runs over every watched object each frame.
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }
std::uint64_t Bits(Vec2 v) { return std::bit_cast<std::uint64_t>(v); }
bool Same(float a, float b) { return Bits(a) == Bits(b); }
bool Same(Vec2 a, Vec2 b) { return Bits(a) == Bits(b); }
template <size_t N>
bool Same(const float (&a)[N], const float (&b)[N]) {
    std::uint32_t diff = 0;
    for (size_t i = 0; i < N; ++i) diff |= Bits(a[i]) ^ Bits(b[i]);
    return diff == 0;
}

void Keep(const SceneObject& o, RectFields& f) {
    f = {o.anchorMin, o.anchorMax, o.pivot, o.anchoredPosition, o.sizeDelta, o.activeSelf(), o.destroyed()};
}
bool Same(const SceneObject& o, const RectFields& f) {
    const std::uint64_t diff = (Bits(o.anchoredPosition) ^ Bits(f.anchoredPosition)) |
                               (Bits(o.sizeDelta) ^ Bits(f.sizeDelta)) | (Bits(o.anchorMin) ^ Bits(f.anchorMin)) |
                               (Bits(o.anchorMax) ^ Bits(f.anchorMax)) | (Bits(o.pivot) ^ Bits(f.pivot));
    return diff == 0 && o.activeSelf() == f.active && o.destroyed() == f.destroyed;
}

// Each kind of part's fields, kept and compared in place (a text is not copied to be compared).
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
        return lumora::Same(t.fontSize, f.fontSize) && t.bold == f.bold && t.wrap == f.wrap && t.text == f.text;
    }
};
struct ElementPart {
    static ElementFields Read(const Component& c) {
        const auto& e = static_cast<const LayoutElement&>(c);
        return {{e.minWidth, e.minHeight, e.preferredWidth, e.preferredHeight, e.flexibleWidth, e.flexibleHeight},
                e.ignoreLayout};
    }
    static void Keep(const Component& c, ElementFields& f) { f = Read(c); }
    static bool Same(const Component& c, const ElementFields& f) {
        const ElementFields now = Read(c);
        return lumora::Same(now.sizes, f.sizes) && now.ignoreLayout == f.ignoreLayout;
    }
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
    static bool Same(const Component& c, const GroupFields& f) {
        const GroupFields now = Read(c);
        return lumora::Same(now.padding, f.padding) && std::equal(now.flags, now.flags + 5, f.flags) &&
               now.alignment == f.alignment;
    }
};
struct GridPart {
    static GridFields Read(const Component& c) {
        const auto& g = static_cast<const GridLayoutGroup&>(c);
        return {{g.cellSize.x, g.cellSize.y, g.spacing.x, g.spacing.y, g.paddingLeft, g.paddingRight, g.paddingTop,
                 g.paddingBottom},
                g.constraintCount};
    }
    static void Keep(const Component& c, GridFields& f) { f = Read(c); }
    static bool Same(const Component& c, const GridFields& f) {
        const GridFields now = Read(c);
        return lumora::Same(now.sizes, f.sizes) && now.constraintCount == f.constraintCount;
    }
};
struct FitterPart {
    static void Keep(const Component& c, FitterFields& f) {
        const auto& fit = static_cast<const ContentSizeFitter&>(c);
        f = {static_cast<int>(fit.horizontalFit), static_cast<int>(fit.verticalFit)};
    }
    static bool Same(const Component& c, const FitterFields& f) {
        FitterFields now;
        Keep(c, now);
        return now.horizontal == f.horizontal && now.vertical == f.vertical;
    }
};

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

// One walk over what the pass reads, in a fixed order: either checking that the lists hold
// exactly these things, or filling them afresh.
class LayoutInputs::Walk {
public:
    Walk(LayoutInputs& in, bool record) : in_(in), record_(record) {}
    bool matched() const {
        return matched_ && parents_ == in_.parents_.size() && rects_ == in_.rects_.size() &&
               texts_ == in_.texts_.size() && elements_ == in_.elements_.size() && groups_ == in_.groups_.size() &&
               grids_ == in_.grids_.size() && fitters_ == in_.fitters_.size();
    }
    void Over(const std::vector<SceneObject*>& fitters, const std::vector<SceneObject*>& groups) {
        for (const auto* list : {&fitters, &groups})
            for (const SceneObject* o : *list) {
                if (o->parent()) Visit(in_.parents_, parents_, o->parent());
                Object(*o);
                for (auto& ch : o->children()) Object(*ch);
                if (!matched_) return;
            }
    }

private:
    template <class List, class Source>
    void Visit(List& list, size_t& at, const Source* source) {
        if (record_) list.push_back({source, false, {}});
        else if (at >= list.size() || list[at].source != source) matched_ = false;
        ++at;
    }
    void Object(const SceneObject& o) {
        Visit(in_.rects_, rects_, &o);
        // Only these parts are read by a layout pass: pictures, buttons and behaviours are not.
        for (auto& c : o.components()) {
            const unsigned kind = c->uiKind;
            if (kind & Component::kUiText) Visit(in_.texts_, texts_, c.get());
            else if (kind & Component::kUiLayoutElement) Visit(in_.elements_, elements_, c.get());
            else if (kind & Component::kUiLayoutGroup) Visit(in_.groups_, groups_, c.get());
            else if (kind & Component::kUiGridLayout) Visit(in_.grids_, grids_, c.get());
            else if (kind & Component::kUiSizeFitter) Visit(in_.fitters_, fitters_, c.get());
        }
    }
    LayoutInputs& in_;
    bool record_;
    bool matched_ = true;
    size_t parents_ = 0, rects_ = 0, texts_ = 0, elements_ = 0, groups_ = 0, grids_ = 0, fitters_ = 0;
};

void LayoutInputs::Watch(const std::vector<SceneObject*>& fitters, const std::vector<SceneObject*>& groups) {
    Walk check(*this, false);
    check.Over(fitters, groups);
    if (check.matched()) {
        // The same things: the values kept at the last pass are theirs. Their parents may
        // hang elsewhere now, though.
        chain_.clear();
        chainParent_.clear();
        for (size_t i = 0; i < parents_.size(); ++i) parentInChain_[i] = ChainIndex(parents_[i].source);
        return;
    }
    kept_ = false;
    parents_.clear();
    rects_.clear();
    texts_.clear();
    elements_.clear();
    groups_.clear();
    grids_.clear();
    fitters_.clear();
    Walk record(*this, true);
    record.Over(fitters, groups);
    chain_.clear();
    chainParent_.clear();
    parentInChain_.clear();
    for (const auto& p : parents_) parentInChain_.push_back(ChainIndex(p.source));
}

int LayoutInputs::ChainIndex(const SceneObject* o) {
    for (size_t i = 0; i < chain_.size(); ++i)
        if (chain_[i] == o) return static_cast<int>(i);
    const int parent = o->parent() ? ChainIndex(o->parent()) : -1;
    chain_.push_back(o);
    chainParent_.push_back(parent);
    return static_cast<int>(chain_.size()) - 1;
}

void LayoutInputs::SizeChain() const {
    chainSizes_.resize(chain_.size());
    for (size_t i = 0; i < chain_.size(); ++i)
        chainSizes_[i] = chain_[i]->RectSizeIn(chainParent_[i] < 0 ? Vec2{} : chainSizes_[chainParent_[i]]);
}

bool LayoutInputs::Unchanged() const {
    if (!kept_) return false;
    if (!(Camera::CanvasSize() == canvas_) || !(Camera::safeAreaInsets() == insets_)) return false;
    for (const auto& r : rects_)
        if (!Same(*r.source, r.fields)) return false;
    if (!PartsUnchanged<TextPart>(texts_) || !PartsUnchanged<ElementPart>(elements_) ||
        !PartsUnchanged<GroupPart>(groups_) || !PartsUnchanged<GridPart>(grids_) ||
        !PartsUnchanged<FitterPart>(fitters_))
        return false;
    // Last, as it takes sums: the parents' sizes.
    SizeChain();
    for (size_t i = 0; i < parents_.size(); ++i)
        if (!Same(chainSizes_[parentInChain_[i]], parents_[i].fields)) return false;
    return true;
}

void LayoutInputs::Keep() {
    canvas_ = Camera::CanvasSize();
    insets_ = Camera::safeAreaInsets();
    for (auto& r : rects_) lumora::Keep(*r.source, r.fields);
    SizeChain();
    for (size_t i = 0; i < parents_.size(); ++i) parents_[i].fields = chainSizes_[parentInChain_[i]];
    KeepParts<TextPart>(texts_);
    KeepParts<ElementPart>(elements_);
    KeepParts<GroupPart>(groups_);
    KeepParts<GridPart>(grids_);
    KeepParts<FitterPart>(fitters_);
    kept_ = true;
}

}  // namespace lumora
