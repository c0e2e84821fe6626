#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ComponentCache.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/physics/BoxCollider2D.h"

namespace lumora {

namespace {

using Pair = std::pair<std::uint64_t, std::uint64_t>;  // serials, smaller first

struct PhysicsState {
    std::int64_t step = 0;
    std::set<Pair> touching;  // pairs overlapping after the last step
    ComponentCache<BoxCollider2D> all{Component::kCollider};
    std::vector<BoxCollider2D*> colliders;
};

PhysicsState& P() { return EngineContext::Current().Get<PhysicsState>(EngineContext::Part::Physics); }

Pair Key(const BoxCollider2D* a, const BoxCollider2D* b) {
    return a->serial < b->serial ? Pair{a->serial, b->serial} : Pair{b->serial, a->serial};
}

// One collider as this step sees it.
struct Shape {
    Rect box;
    Vec2 centre;
    float radius = 0;  // round ones only
    bool round = false;
};

bool BoxesOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A disc and a box overlap when the box's nearest point lies inside the disc; a point (radius 0)
// when it lies inside the box.
bool DiscOverlapsBox(Vec2 c, float r, const Rect& b) {
    if (r == 0) return c.x > b.x && c.x < b.x + b.w && c.y > b.y && c.y < b.y + b.h;
    const float nx = std::clamp(c.x, b.x, b.x + b.w), ny = std::clamp(c.y, b.y, b.y + b.h);
    const float dx = c.x - nx, dy = c.y - ny;
    return dx * dx + dy * dy < r * r;
}

bool Overlaps(const Shape& a, const Shape& b) {
    if (a.round && b.round) {
        const float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, r = a.radius + b.radius;
        return dx * dx + dy * dy < r * r;
    }
    if (a.round) return DiscOverlapsBox(a.centre, a.radius, b.box);
    if (b.round) return DiscOverlapsBox(b.centre, b.radius, a.box);
    return BoxesOverlap(a.box, b.box);
}

// Where along the segment from p0 to p1 (0..1) it first enters the open disc round `c`;
// false when it never does (a tangent does not count).
bool SegmentEntersDisc(Vec2 p0, Vec2 p1, Vec2 c, float r, float& tEnter) {
    const float dx = p1.x - p0.x, dy = p1.y - p0.y, fx = p0.x - c.x, fy = p0.y - c.y;
    const float cc = fx * fx + fy * fy - r * r;
    if (cc < 0) {
        tEnter = 0;
        return true;
    }
    const float a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy);
    if (a == 0) return false;
    const float disc = b * b - 4 * a * cc;
    if (disc <= 0) return false;
    const float root = std::sqrt(disc);
    const float t0 = (-b - root) / (2 * a), t1 = (-b + root) / (2 * a);
    if (t0 >= 1 || t1 <= 0) return false;
    tEnter = std::max(t0, 0.f);
    return true;
}

// Where along the segment from p0 to p1 (0..1) a box of half size `half` moving with its
// centre first touches `target`; false when it never does.
bool BoxSweepEntry(Vec2 p0, Vec2 p1, Vec2 half, const Rect& target, float& tEnter) {
    const float minX = target.x - half.x, maxX = target.x + target.w + half.x;
    const float minY = target.y - half.y, maxY = target.y + target.h + half.y;
    float t0 = 0, t1 = 1;
    const float d[2] = {p1.x - p0.x, p1.y - p0.y};
    const float s[2] = {p0.x, p0.y};
    const float lo[2] = {minX, minY}, hi[2] = {maxX, maxY};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (s[axis] <= lo[axis] || s[axis] >= hi[axis]) return false;
            continue;
        }
        float a = (lo[axis] - s[axis]) / d[axis];
        float b = (hi[axis] - s[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 >= t1) return false;
    }
    tEnter = t0;
    return true;
}

// Where along its path from p0 to p1 the moving shape first touches `target`. Two round ones are
// swept exactly (a disc grown by the mover's radius); a point against a box too. A box against
// a disc, or a disc of some size against a box, is swept as the boxes around them.
bool SweepEntry(Vec2 p0, Vec2 p1, const Shape& mover, const Shape& target, float& tEnter) {
    if (mover.round && target.round) return SegmentEntersDisc(p0, p1, target.centre, mover.radius + target.radius, tEnter);
    const Vec2 half = mover.round ? Vec2{mover.radius, mover.radius} : Vec2{mover.box.w / 2, mover.box.h / 2};
    return BoxSweepEntry(p0, p1, half, target.box, tEnter);
}

void Notify(BoxCollider2D* self, BoxCollider2D* other) {
    SceneObject* o = self->gameObject;
    if (!o) return;
    // Collect first: a handler may add components.
    std::vector<Behaviour*> targets;
    for (auto& c : o->components())
        if (c->engineKind & Component::kBehaviour) targets.push_back(static_cast<Behaviour*>(c.get()));
    for (Behaviour* b : targets)
        if (b->enabled) b->OnTriggerEnter2D(*other);
}

struct Contact {
    BoxCollider2D* a;
    BoxCollider2D* b;
    float order;  // entry time along a sweep; 0 for plain overlaps
    size_t seq;   // scene order, to keep ties stable
};

}  // namespace

void Physics2D::Step() {
    PhysicsState& st = P();
    ++st.step;
    auto& list = st.colliders;
    list = st.all.Get(Engine::liveComponents());
    std::erase_if(list, [](BoxCollider2D* c) { return !c->enabled || !c->gameObject || c->gameObject->destroyed(); });

    const size_t n = list.size();
    std::vector<Shape> shapes(n);
    std::vector<Vec2> from(n), to(n);
    for (size_t i = 0; i < n; ++i) {
        BoxCollider2D* c = list[i];
        Shape& shape = shapes[i];
        shape.box = c->CanvasBounds();
        shape.centre = shape.box.Center();
        shape.round = c->round;
        shape.radius = c->round ? std::min(shape.box.w, shape.box.h) / 2 : 0;
        to[i] = shape.centre;
        // Only a collider that took part in the previous step has a path to sweep.
        const bool continuous = c->hasLast && c->lastStep == st.step - 1;
        from[i] = continuous ? c->lastCenter : to[i];
    }

    std::set<Pair> touching;
    std::vector<Contact> contacts;
    size_t seq = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            BoxCollider2D* a = list[i];
            BoxCollider2D* b = list[j];
            const bool now = Overlaps(shapes[i], shapes[j]);
            const Pair key = Key(a, b);
            if (now) touching.insert(key);
            if (st.touching.count(key)) continue;  // the overlap began earlier

            bool began = now;
            float order = 0;
            // A swept collider reports what its path crossed, even when it ends outside.
            const size_t mover = a->swept ? i : (b->swept ? j : n);
            if (mover != n) {
                const size_t other = mover == i ? j : i;
                float t = 0;
                if (SweepEntry(from[mover], to[mover], shapes[mover], shapes[other], t)) {
                    began = true;
                    order = t;
                } else if (now) {
                    order = 1;
                }
            }
            if (began) contacts.push_back({a, b, order, seq++});
        }
    }
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const Contact& x, const Contact& y) { return x.order < y.order; });

    for (size_t i = 0; i < n; ++i) {
        list[i]->lastCenter = to[i];
        list[i]->hasLast = true;
        list[i]->lastStep = st.step;
    }
    st.touching = std::move(touching);

    // Handlers may switch colliders off or mark objects for destruction; nothing is freed
    // before the end of the frame, so the pointers stay good.
    for (const Contact& c : contacts) {
        Notify(c.a, c.b);
        Notify(c.b, c.a);
    }
}

void Physics2D::Reset() {
    PhysicsState& st = P();
    st.touching.clear();
    st.colliders.clear();
    st.all.Invalidate();
    st.step = 0;
}

}  // namespace lumora
