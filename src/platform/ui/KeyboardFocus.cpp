#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/EngineContext.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneRoots.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"

namespace lumora {

namespace {

struct FocusState {
    KeyboardFocus::Look look;
    Button* focused = nullptr;
    // The focused button is checked again (alive, reachable) whenever the scenes changed.
    std::uint64_t checkedAt = 0;
    bool seen = false;  // the last draw walk met it
    Vec2 corners[4];
};

FocusState& F() { return EngineContext::Current().Get<FocusState>(EngineContext::Part::Focus); }

void CollectButtons(SceneObject* o, std::vector<Button*>& out) {
    if (!o->activeSelf() || o->destroyed()) return;
    for (auto& c : o->components())
        if ((c->uiKind & Component::kUiButton) && c->enabled) out.push_back(static_cast<Button*>(c.get()));
    for (auto& ch : o->children()) CollectButtons(ch.get(), out);
}

Button* ButtonAbove(SceneObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if ((c->uiKind & Component::kUiButton) && c->enabled) return static_cast<Button*>(c.get());
    return nullptr;
}

Vec2 Centre(const Button& b) {
    Vec2 c[4];
    b.gameObject->CanvasCorners(c);
    return (c[0] + c[1] + c[2] + c[3]) / 4;
}

// Reading order: rows from the top (centres within this many units share a row), then left
// to right.
constexpr float kRowTolerance = 40;

bool ReadsBefore(const Button* a, const Button* b) {
    const Vec2 pa = Centre(*a), pb = Centre(*b);
    if (std::fabs(pa.y - pb.y) > kRowTolerance) return pa.y > pb.y;
    return pa.x < pb.x;
}

// The focused button, once it is known to be alive and reachable after the scenes changed.
Button* Valid() {
    FocusState& f = F();
    if (!f.focused || f.checkedAt == SceneObject::structureVersion) return f.focused;
    f.checkedAt = SceneObject::structureVersion;
    std::vector<Button*> all;
    ForEachRoot([&](SceneObject* r) { CollectButtons(r, all); });
    if (std::find(all.begin(), all.end(), f.focused) == all.end() || !KeyboardFocus::IsReachable(*f.focused))
        f.focused = nullptr;
    return f.focused;
}

// The nearest reachable button from `from` in a direction: distance along it, with the
// sideways distance counting double.
Button* Nearest(const std::vector<Button*>& buttons, const Button* from, Vec2 dir) {
    const Vec2 p = Centre(*from);
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : buttons) {
        if (b == from) continue;
        const Vec2 d = Centre(*b) - p;
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

Button* MainAction(const std::vector<Button*>& buttons) {
    Button* best = nullptr;
    for (Button* b : buttons)
        if (b->mainAction > 0 && (!best || b->mainAction > best->mainAction)) best = b;
    return best;
}

void Press(Button* b, Key key) {
    Input::UseKey(key);
    b->Click();
}

// A list the focus cannot leave by arrows: it scrolls instead, so the rest comes into reach.
bool ScrollAround(const Button* b, float steps) {
    for (SceneObject* o = b->gameObject; o; o = o->parent())
        for (auto& c : o->components())
            if ((c->uiKind & Component::kUiScrollRect) && c->enabled) {
                auto* s = static_cast<ScrollRect*>(c.get());
                if (!s->vertical) continue;
                s->OnScroll(steps);
                return true;
            }
    return false;
}

}  // namespace

void KeyboardFocus::SetLook(const Look& look) { F().look = look; }

Button* KeyboardFocus::focused() { return Valid(); }

SceneObject* KeyboardFocus::focusedObject() {
    Button* b = Valid();
    return b ? b->gameObject : nullptr;
}

void KeyboardFocus::Focus(Button* button) {
    F().focused = button;
    F().checkedAt = SceneObject::structureVersion;
}

void KeyboardFocus::Clear() { F().focused = nullptr; }

bool KeyboardFocus::IsReachable(const Button& button) {
    if (!button.gameObject || !button.gameObject->activeInHierarchy() || !UISystem::IsInteractable(button)) return false;
    auto hits = UISystem::HitTest(Centre(button));
    return !hits.empty() && ButtonAbove(hits.front()) == &button;
}

std::vector<Button*> KeyboardFocus::Reachable() {
    std::vector<Button*> all, reachable;
    ForEachRoot([&](SceneObject* r) { CollectButtons(r, all); });
    for (Button* b : all)
        if (IsReachable(*b)) reachable.push_back(b);
    std::stable_sort(reachable.begin(), reachable.end(), ReadsBefore);
    return reachable;
}

void KeyboardFocus::ProcessKeys() {
    const InputState& in = Input::Current();
    if (in.pointerDown || !in.typedText.empty()) {
        Clear();
        return;
    }
    auto down = [](Key k) { return Input::GetKeyDown(k); };
    const bool press = down(Key::Enter) || down(Key::Space);
    const bool tab = down(Key::Tab), backTab = down(Key::BackTab);
    const bool up = down(Key::Up), downKey = down(Key::Down), left = down(Key::Left), right = down(Key::Right);
    if (!press && !tab && !backTab && !up && !downKey && !left && !right) return;

    Button* current = Valid();
    if (press) {
        const Key key = down(Key::Enter) ? Key::Enter : Key::Space;
        if (current) {
            Press(current, key);
        } else if (Button* main = MainAction(Reachable())) {
            Press(main, key);
        }
        return;
    }
    const std::vector<Button*> buttons = Reachable();
    if (buttons.empty()) return;
    auto at = std::find(buttons.begin(), buttons.end(), current);
    if (tab || backTab) {
        for (Key k : {Key::Tab, Key::BackTab}) Input::UseKey(k);
        if (at == buttons.end())
            Focus(tab ? buttons.front() : buttons.back());
        else if (tab)
            Focus(at + 1 == buttons.end() ? buttons.front() : *(at + 1));
        else
            Focus(at == buttons.begin() ? buttons.back() : *(at - 1));
        return;
    }
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) Input::UseKey(k);
    if (!current) {
        Button* main = MainAction(buttons);
        Focus(main ? main : buttons.front());
        return;
    }
    const Vec2 dir = up ? Vec2{0, 1} : downKey ? Vec2{0, -1} : left ? Vec2{-1, 0} : Vec2{1, 0};
    if (Button* next = Nearest(buttons, current, dir))
        Focus(next);
    else if (up || downKey)
        ScrollAround(current, up ? 1.f : -1.f);
}

void KeyboardFocus::Seen(const SceneObject& object, const Vec2 corners[4]) {
    FocusState& f = F();
    if (!f.focused || f.focused->gameObject != &object) return;
    f.seen = true;
    for (int i = 0; i < 4; ++i) f.corners[i] = corners[i];
}

void KeyboardFocus::AppendRing(DrawList& out) {
    FocusState& f = F();
    const bool seen = f.seen;
    f.seen = false;
    Button* b = Valid();
    if (!b || !seen || !f.look.bar) return;
    const Look& look = f.look;
    float x0 = f.corners[0].x, x1 = f.corners[0].x, y0 = f.corners[0].y, y1 = f.corners[0].y;
    for (const Vec2& c : f.corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    auto quad = [&](float a0, float b0, float a1, float b1, const Sprite* sprite, Color color) {
        DrawCommand& cmd = out.Add();
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.sprite = sprite;
        cmd.color = color;
        cmd.corners[0] = {a0, b0};
        cmd.corners[1] = {a0, b1};
        cmd.corners[2] = {a1, b1};
        cmd.corners[3] = {a1, b0};
    };
    const Image* image = b->gameObject->GetComponent<Image>();
    const bool round = look.ring && look.ringWide && image && image->sprite && image->sprite->shape == SpriteShape::Circle;
    // Outer light line first, the dark one inside it.
    for (int line = 0; line < 2; ++line) {
        const float out0 = look.gap + look.width * (2 - line);  // outer edge of this line
        const Color color = line == 0 ? look.outer : look.inner;
        const float l = x0 - out0, r = x1 + out0, bot = y0 - out0, top = y1 + out0;
        if (round) {
            quad(l, bot, r, top, line == 0 ? look.ringWide : look.ring, color);
            continue;
        }
        const float w = look.width * (2 - line);
        quad(l, top - w, r, top, look.bar, color);
        quad(l, bot, r, bot + w, look.bar, color);
        quad(l, bot + w, l + w, top - w, look.bar, color);
        quad(r - w, bot + w, r, top - w, look.bar, color);
    }
}

}  // namespace lumora
