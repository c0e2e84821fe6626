#include "platform/ui/UISystem.h"

#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasFrame.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutInputs.h"
#include "platform/ui/SafeAreaStretch.h"
#include "platform/ui/ScreenCoverScale.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SceneRoots.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace lumora {

namespace {

// The gesture in progress. Pointers are checked against the live scenes before use: the
// objects may have been destroyed since the press.
struct PointerState {
    // Set by a press and cleared by its release. ProcessPointer ignores held and up events without
    // it.
    bool tracking = false;
    Vec2 pressPoint{}, lastPoint{};
    Button* button = nullptr;
    ScrollRect* scroll = nullptr;  // the one dragging, or the nearest candidate
    ScrollRect* across = nullptr;  // nearest horizontal one, for a sideways drag
    ScrollRect* along = nullptr;   // nearest vertical one
    bool dragging = false;
};
PointerState& Gesture();  // the current context's, below

// A press that landed on something still moving into place, waiting for it to settle.
struct HeldPress {
    bool waiting = false;
    bool released = false;  // the pointer went up meanwhile: a tap
    Vec2 point{};
    float since = 0;
};

constexpr unsigned kClipKinds = Component::kUiRectMask | Component::kUiScrollRect;
constexpr unsigned kDrawKinds = Component::kUiGraphic | Component::kUiLine | Component::kUiParticles;

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void CollectHits(SceneObject* o, const CanvasFrame* parent, Vec2 p, std::vector<CanvasFrame>& clips,
                 std::vector<SceneObject*>& out) {
    if (!o->activeSelf() || o->destroyed()) return;
    const unsigned kinds = EnabledUiKinds(*o);
    if (kinds & Component::kUiCanvasGroup)
        if (auto* g = EnabledUi<CanvasGroup>(*o); g && (!g->blocksRaycasts || g->alpha < g->hitsFromAlpha)) return;
    const Graphic* gr = (kinds & Component::kUiGraphic) ? EnabledUi<Graphic>(*o) : nullptr;
    const bool target = gr && gr->raycastTarget;
    // A leaf nothing can hit (a label, an empty holder) needs no frame worked out.
    if (!target && o->children().empty()) return;
    const CanvasFrame frame = CanvasFrame::Child(parent, *o);
    if (target && frame.Contains(p)) {
        bool visible = std::all_of(clips.begin(), clips.end(), [&](const CanvasFrame& m) { return m.Contains(p); });
        if (visible) out.push_back(o);
    }
    const bool clipper = (kinds & kClipKinds) != 0;
    if (clipper) clips.push_back(frame);
    for (auto& ch : o->children()) CollectHits(ch.get(), &frame, p, clips, out);
    if (clipper) clips.pop_back();
}

// Clears every pointer of `held` that no live object of the scenes carries any more.
void DropDead(std::initializer_list<Component**> held) {
    bool any = false;
    for (Component** h : held) any = any || *h;
    if (!any) return;
    // The held pointers may dangle, so they are only compared with the addresses of components
    // found in the scenes and never followed.
    std::vector<Component*> found;
    auto visit = [&](auto& self, const SceneObject* o) -> void {
        // Only destruction counts here: a component on an inactive object is still live and stays
        // held.
        if (o->destroyed()) return;
        for (auto& c : o->components())
            for (Component** h : held)
                if (*h == c.get()) found.push_back(c.get());
        for (auto& ch : o->children()) self(self, ch.get());
    };
    ForEachRoot([&](SceneObject* r) { visit(visit, r); });
    for (Component** h : held)
        if (*h && std::find(found.begin(), found.end(), *h) == found.end()) *h = nullptr;
}

// The handler of a press is the first one met going up from the object that was hit.
template <class T>
T* Nearest(SceneObject* o) {
    for (; o; o = o->parent())
        if (auto* t = EnabledUi<T>(*o)) return t;
    return nullptr;
}

void Press(Vec2 p) {
    // A new press without the last one's release (focus lost mid-gesture): end the old one.
    if (Gesture().button) Gesture().button->pressed = false;
    // Must come before the reset below, which forgets both the scroll view and the last point.
    if (Gesture().dragging && Gesture().scroll) Gesture().scroll->OnEndDrag(Gesture().lastPoint);
    Gesture() = PointerState{};
    Gesture().tracking = true;
    Gesture().pressPoint = Gesture().lastPoint = p;
    auto hits = UISystem::HitTest(p);
    if (hits.empty()) return;
    // Only the nearest button is considered. If it isn't interactable the press gets no button,
    // even when an outer one would accept it.
    if (Button* b = Nearest<Button>(hits.front()); b && UISystem::IsInteractable(*b)) {
        Gesture().button = b;
        b->pressed = true;
    }
    // Scroll views nested in each other: the drag's direction picks which one takes it.
    for (SceneObject* o = hits.front(); o; o = o->parent()) {
        // Each slot keeps the innermost match. For a horizontal-only list inside a vertical page,
        // `scroll` and `across` become the list and `along` the page, so a sideways drag moves the
        // list and an upright one the page.
        ScrollRect* s = EnabledUi<ScrollRect>(*o);
        if (!s) continue;
        if (!Gesture().scroll) Gesture().scroll = s;
        if (s->horizontal && !Gesture().across) Gesture().across = s;
        if (s->vertical && !Gesture().along) Gesture().along = s;
    }
}

// Forgetting the button matters as much as releasing it: Release clicks only a button that is
// still held in the gesture.
void CancelPress() {
    if (Gesture().button) Gesture().button->pressed = false;
    Gesture().button = nullptr;
}

void Move(Vec2 p) {
    Gesture().lastPoint = p;
    // Without a scroll view under the press there is no drag, so the button stays pressed however
    // far the pointer goes.
    if (!Gesture().scroll) return;
    if (!Gesture().dragging) {
        // Measured from the press point, not the last point, so a slow drag made of tiny steps
        // still adds up to the threshold.
        if (Vec2::Distance(p, Gesture().pressPoint) < UISystem::kDragThreshold) return;
        // The gesture is a scroll now; the press no longer clicks.
        CancelPress();
        Vec2 d = p - Gesture().pressPoint;
        // A move of (30, -12) picks `across`; equal parts pick `along`. When no view scrolls that
        // way, the innermost one found by Press keeps the drag.
        ScrollRect* preferred = std::fabs(d.x) > std::fabs(d.y) ? Gesture().across : Gesture().along;
        if (preferred) Gesture().scroll = preferred;
        Gesture().dragging = true;
        // Starts at the press point, and the OnDrag below follows with the current one, so the
        // scroll view is told of the distance covered before the threshold too.
        Gesture().scroll->OnBeginDrag(Gesture().pressPoint);
    }
    Gesture().scroll->OnDrag(p);
}

void Release(Vec2 p) {
    // The record is copied and cleared before any handler runs, so whatever Click or OnEndDrag
    // sets off finds no gesture in progress.
    PointerState s = Gesture();
    Gesture() = PointerState{};
    if (s.dragging) {
        if (s.scroll) s.scroll->OnEndDrag(p);
        return;
    }
    if (!s.button) return;
    s.button->pressed = false;
    // The point is tested again: the click counts only if the topmost object there still leads to
    // the same button. Leaving the button and coming back before the release still clicks.
    auto hits = UISystem::HitTest(p);
    if (!hits.empty() && Nearest<Button>(hits.front()) == s.button) s.button->Click();
}

// A pressed button and everything on it is drawn a little smaller, around its centre.
constexpr float kPressedScale = 0.95f;

// Works on the commands recorded from index `first` on, which DrawSubtree notes before it draws
// the button, so the button's children shrink with it. With the centre at x = 100, a corner at 140
// moves to 100 + 40 * 0.95 = 138.
void ShrinkFrom(DrawList& out, size_t first, Vec2 centre) {
    auto shrink = [&](Vec2& p) { p = centre + (p - centre) * kPressedScale; };
    for (size_t i = first; i < out.commands.size(); ++i) {
        DrawCommand& c = out.commands[i];
        for (auto& p : c.corners) shrink(p);
        for (auto& p : c.points) shrink(p);
        c.fontSize *= kPressedScale;
        if (c.kind != DrawCommand::Kind::Sprite && c.kind != DrawCommand::Kind::Text) c.width *= kPressedScale;
    }
}

void DrawComponents(const SceneObject* o, const CanvasFrame& frame, float alpha, const Rect& clip, DrawList& out) {
    for (auto& c : o->components()) {
        if (!c->enabled) continue;
        if (c->uiKind & Component::kUiGraphic) {
            static_cast<const Graphic*>(c.get())->DrawIn(out, alpha, clip, frame);
        } else if (c->uiKind & Component::kUiLine) {
            auto* line = static_cast<const LineRenderer*>(c.get());
            int n = line->positionCount();
            if (n == 0) continue;
            DrawCommand& cmd = out.Add();
            cmd.kind = DrawCommand::Kind::Line;
            cmd.source = o;
            cmd.points.reserve(n);
            cmd.pointColors.reserve(n);
            for (int i = 0; i < n; ++i) {
                // Colours are spread by point index, not by distance: five points get 0, 0.25,
                // 0.5, 0.75 and 1. A single point takes the start colour, which avoids dividing by
                // zero.
                float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0.f;
                Color col = Color::Lerp(line->startColor, line->endColor, t);
                // Line points are in world space and are converted here, as is the width below;
                // particle positions go into the command unchanged.
                cmd.points.push_back(Camera::WorldToCanvas(line->GetPosition(i)));
                cmd.pointColors.push_back(col.WithAlpha(col.a * alpha));
            }
            cmd.color = line->startColor.WithAlpha(line->startColor.a * alpha);
            cmd.width = line->startWidth * Camera::kUnitsPerWorld;
            cmd.clip = clip;
        } else if (c->uiKind & Component::kUiParticles) {
            auto* ps = static_cast<const ParticleSystem*>(c.get());
            for (auto& p : ps->particles()) {
                Color col = ps->ColorAt(p);
                col.a *= alpha;
                if (col.a <= 0) continue;
                DrawCommand& cmd = out.Add();
                cmd.kind = DrawCommand::Kind::Particle;
                cmd.source = o;
                cmd.points.push_back(p.pos);
                cmd.pointColors.push_back(col);
                cmd.color = col;
                cmd.width = ps->SizeAt(p);
                cmd.sprite = ps->sprite;
                cmd.clip = clip;
            }
        }
    }
}

void DrawSubtree(const SceneObject* o, const CanvasFrame* parent, float alpha, Rect clip, bool clipped, DrawList& out) {
    if (!o->activeSelf() || o->destroyed()) return;
    const unsigned kinds = EnabledUiKinds(*o);
    if (kinds & Component::kUiCanvasGroup)
        for (auto& c : o->components())
            if ((c->uiKind & Component::kUiCanvasGroup) && c->enabled) alpha *= static_cast<const CanvasGroup*>(c.get())->alpha;
    if (alpha <= 0) return;  // nothing below can show

    const CanvasFrame frame = CanvasFrame::Child(parent, *o);
    if (kinds & Component::kUiButton) {
        Vec2 corners[4];
        frame.Corners(corners);
        KeyboardFocus::Seen(*o, corners);
    }
    const size_t first = out.commands.size();
    if (kinds & kDrawKinds) DrawComponents(o, frame, alpha, clipped ? clip : Rect{}, out);
    if (kinds & kClipKinds) {
        Rect mine = frame.Bounds();
        clip = clipped ? Intersect(clip, mine) : mine;
        clipped = true;
    }
    if (!clipped || (clip.w > 0 && clip.h > 0))  // else masked away entirely
        for (auto& ch : o->children()) DrawSubtree(ch.get(), &frame, alpha, clip, clipped, out);
    if (kinds & Component::kUiButton)
        if (const Button* b = EnabledUi<Button>(*o); b && b->pressed) ShrinkFrom(out, first, frame.Center());
}

// One walk finds the work of a layout pass: fitters in leaves-first order, groups and grids
// in parents-first order. Objects are kept whether their parts are enabled or not: the pass
// checks that when it runs, so the list lasts while the structure does.
struct LayoutWork {
    std::vector<SceneObject*> fitters;
    std::vector<SceneObject*> groups;
    std::vector<SceneObject*> stretches;  // parents first
};

constexpr unsigned kGroupKinds = Component::kUiLayoutGroup | Component::kUiGridLayout;

// Counts disabled components too, unlike the EnabledUiKinds used for drawing.
unsigned UiKinds(const SceneObject& o) {
    unsigned mask = 0;
    for (auto& c : o.components()) mask |= c->uiKind;
    return mask;
}

void CollectLayout(SceneObject* o, LayoutWork& work) {
    if (!o->activeSelf() || o->destroyed()) return;
    const unsigned kinds = UiKinds(*o);
    if (kinds & kGroupKinds) work.groups.push_back(o);
    if (kinds & (Component::kUiSafeStretch | Component::kUiCoverScale)) work.stretches.push_back(o);
    for (auto& ch : o->children()) CollectLayout(ch.get(), work);
    if (kinds & Component::kUiSizeFitter) work.fitters.push_back(o);
}

// The objects that follow the screen's shape; cheap, so they run even when the rest is skipped.
void ApplyScreenShape(LayoutWork& work) {
    for (auto* o : work.stretches) {
        if (auto* s = EnabledUi<SafeAreaStretch>(*o)) s->Apply();
        if (auto* c = EnabledUi<ScreenCoverScale>(*o)) c->Apply();
    }
}

void RunLayout(LayoutWork& work) {
    // Sizes first, from the leaves up, so a fitter sees its children's final sizes; then the
    // groups place their children from the top down.
    for (auto* o : work.fitters)
        if (auto* f = EnabledUi<ContentSizeFitter>(*o)) f->Apply();
    for (auto* o : work.groups) {
        // On an object with both kinds enabled, the LayoutGroup wins and the grid is not applied.
        if (auto* g = EnabledUi<LayoutGroup>(*o)) g->Apply();
        else if (auto* grid = EnabledUi<GridLayoutGroup>(*o)) grid->Apply();
    }
}

// What the last layout pass ran over and left behind.
struct LayoutState {
    LayoutWork work;
    std::uint64_t structure = 0;
    const Scene* active = nullptr;
    const Scene* persistent = nullptr;
    bool collected = false;
    bool laidOut = false;
    // What the pass read, as it was right after it ran: most frames nothing of it moved
    // (animations move objects that no group places), and the pass is skipped.
    LayoutInputs inputs;
};

struct UiState {
    PointerState gesture;
    HeldPress held;
    LayoutState layout;
    // Kept apart from the layout state's own list, so rebuilding one subtree doesn't overwrite the
    // list of the whole scenes.
    LayoutWork scratch;  // a subtree laid out at once, kept for its storage
};

UiState& Ui() { return EngineContext::Current().Get<UiState>(EngineContext::Part::Ui); }
PointerState& Gesture() { return Ui().gesture; }

// Whether a press at the point should wait: the topmost object under it lies in a CanvasGroup
// that is still settling, and no button is there yet (one that is takes the press at once).
bool WaitsForSettling(Vec2 p) {
    auto hits = UISystem::HitTest(p);
    if (hits.empty()) return false;
    if (Button* b = Nearest<Button>(hits.front()); b && UISystem::IsInteractable(*b)) return false;
    for (SceneObject* o = hits.front(); o; o = o->parent())
        if (auto* g = EnabledUi<CanvasGroup>(*o); g && g->settling) return true;
    return false;
}

}  // namespace

std::vector<SceneObject*> UISystem::HitTest(Vec2 canvasPoint) {
    std::vector<SceneObject*> hits;
    std::vector<CanvasFrame> clips;
    ForEachRoot([&](SceneObject* r) { CollectHits(r, nullptr, canvasPoint, clips, hits); });
    // The walk adds objects in drawing order; reversed, the front entry is the topmost one, which
    // Press, Release and the wheel take.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<SceneObject*> UISystem::HitTestScreen(Vec2 screenPoint) {
    return HitTest(Camera::ScreenToCanvas(screenPoint));
}

// A single enabled canvas group that is not interactable, on the button or on any ancestor, is
// enough to refuse it; an inner group can't lift that. A button without an object depends on its
// own flags alone.
bool UISystem::IsInteractable(const Button& button) {
    if (!button.enabled || !button.interactable) return false;
    const SceneObject* o = button.gameObject;
    if (!o) return true;
    if (!o->activeInHierarchy()) return false;
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if ((c->uiKind & Component::kUiCanvasGroup) && c->enabled &&
                !static_cast<const CanvasGroup*>(c.get())->interactable)
                return false;
    return true;
}

void UISystem::ProcessPointer() {
    const InputState& in = Input::Current();
    const Vec2 p = Camera::ScreenToCanvas(in.pointerPosition);
    {
        Component* button = Gesture().button;
        Component* scroll = Gesture().scroll;
        Component* across = Gesture().across;
        Component* along = Gesture().along;
        DropDead({&button, &scroll, &across, &along});
        Gesture().button = static_cast<Button*>(button);
        Gesture().across = static_cast<ScrollRect*>(across);
        Gesture().along = static_cast<ScrollRect*>(along);
        Gesture().scroll = static_cast<ScrollRect*>(scroll);
        if (!Gesture().scroll) Gesture().dragging = false;
    }

    HeldPress& held = Ui().held;
    if (in.pointerDown) {
        held = HeldPress{};
        if (WaitsForSettling(p)) held = {.waiting = true, .point = p, .since = Engine::time()};
    }
    if (held.waiting) {
        // The player aimed at the point: once the pop-up is placed, it goes to what is there.
        if (in.pointerUp) held.released = true;
        if (WaitsForSettling(held.point) && Engine::time() - held.since < kSettleWait) return;
        const HeldPress tap = held;
        held = HeldPress{};
        Press(tap.point);
        if (tap.released) Release(tap.point);
        return;
    }

    if (in.pointerDown)
        Press(p);
    else if (in.pointerHeld && Gesture().tracking)
        Move(p);
    if (in.pointerUp && Gesture().tracking) Release(p);

    if (in.scrollWheel != 0) {
        auto hits = HitTest(p);
        if (!hits.empty())
            if (ScrollRect* s = Nearest<ScrollRect>(hits.front())) s->OnScroll(in.scrollWheel);
    }
}

void UISystem::LayoutPass() {
    LayoutState& st = Ui().layout;
    const Scene* active = SceneManager::GetActiveScene();
    const Scene* persistent = SceneManager::PersistentScene();
    if (!st.collected || st.structure != SceneObject::structureVersion || st.active != active ||
        st.persistent != persistent) {
        st.work.fitters.clear();
        st.work.groups.clear();
        st.work.stretches.clear();
        ForEachRoot([&](SceneObject* r) { CollectLayout(r, st.work); });
        // Another scene starts afresh. Within a scene, an object switched on or off elsewhere
        // changes nothing the pass reads: the hash below tells whether this one did.
        if (st.active != active || st.persistent != persistent) st.laidOut = false;
        st.structure = SceneObject::structureVersion;
        st.active = active;
        st.persistent = persistent;
        st.collected = true;
        st.inputs.Watch(st.work.fitters, st.work.groups);
    }
    // Rooms that follow the screen's shape first: the groups below them size from them.
    ApplyScreenShape(st.work);
    // Nothing the pass reads moved since it last ran: it would change nothing.
    if (st.laidOut && st.inputs.Unchanged()) return;
    RunLayout(st.work);
    st.inputs.Keep();
    st.laidOut = true;
}

void UISystem::ForceRebuildLayout(SceneObject* root) {
    if (!root) {
        Ui().layout.laidOut = false;
        LayoutPass();
        return;
    }
    LayoutWork& work = Ui().scratch;
    work.fitters.clear();
    work.groups.clear();
    work.stretches.clear();
    CollectLayout(root, work);
    ApplyScreenShape(work);
    RunLayout(work);
}

void UISystem::BuildDrawList(DrawList& out) {
    out.BeginFrame();
    ForEachRoot([&](SceneObject* r) { DrawSubtree(r, nullptr, 1.f, Rect{}, false, out); });
    KeyboardFocus::AppendRing(out);
    out.EndFrame();
}

void UISystem::Reset() {
    Gesture() = PointerState{};
    Ui().held = HeldPress{};
    Ui().layout = LayoutState{};
}

}  // namespace lumora
