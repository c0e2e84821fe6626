#include "platform/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Behaviour.h"
#include "platform/BuildScope.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace lumora {

namespace {

// The rectangle an object's anchors refer to, in the parent's local space (origin at its pivot),
// given the parent's size: the parent's rectangle, less the safe area's insets for an object
// anchored to it. Roots sit on the whole canvas, centred at the origin.
Rect AnchorRectIn(const SceneObject& o, const SceneObject* parent, Vec2 parentSize) {
    Rect r;
    if (!parent) {
        const Vec2 canvas = Camera::CanvasSize();
        r = {-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
    } else {
        r = {-parent->pivot.x * parentSize.x, -parent->pivot.y * parentSize.y, parentSize.x, parentSize.y};
    }
    return o.anchorToSafeArea ? Camera::InsetBySafeArea(r) : r;
}

Vec2 SizeIn(const SceneObject& o, const Rect& p) {
    return {p.w * (o.anchorMax.x - o.anchorMin.x) + o.sizeDelta.x, p.h * (o.anchorMax.y - o.anchorMin.y) + o.sizeDelta.y};
}

Vec2 PositionIn(const SceneObject& o, const Rect& p) {
    // The anchor reference point: the anchors' span interpolated by the pivot.
    const float ax = p.x + p.w * LerpF(o.anchorMin.x, o.anchorMax.x, o.pivot.x);
    const float ay = p.y + p.h * LerpF(o.anchorMin.y, o.anchorMax.y, o.pivot.y);
    return {ax + o.anchoredPosition.x, ay + o.anchoredPosition.y};
}

// An object and its parents up to the root, each with the rectangle its anchors refer to,
// worked out once from the root down: asking every parent for its size in turn walks the rest
// of the chain again at each step, and transforms run many times a frame.
class AnchorChain {
public:
    explicit AnchorChain(const SceneObject& o) {
        size_t depth = 0;
        for (const SceneObject* p = &o; p; p = p->parent()) ++depth;
        if (depth > kInline) spill_.resize(depth);
        links_ = depth > kInline ? spill_.data() : inline_;
        n_ = 0;
        for (const SceneObject* p = &o; p; p = p->parent()) links_[n_++].object = p;
        Vec2 size{};
        for (size_t i = n_; i-- > 0;) {
            const SceneObject* parent = i + 1 < n_ ? links_[i + 1].object : nullptr;
            links_[i].anchor = AnchorRectIn(*links_[i].object, parent, size);
            size = SizeIn(*links_[i].object, links_[i].anchor);
        }
    }
    AnchorChain(const AnchorChain&) = delete;
    AnchorChain& operator=(const AnchorChain&) = delete;
    size_t size() const { return n_; }
    const SceneObject& object(size_t i) const { return *links_[i].object; }  // 0: the object itself
    const Rect& anchorRect(size_t i) const { return links_[i].anchor; }

private:
    struct Link {
        const SceneObject* object;
        Rect anchor;
    };
    static constexpr size_t kInline = 32;  // scenes are seldom deeper; deeper ones spill to the heap
    Link inline_[kInline];
    std::vector<Link> spill_;
    Link* links_ = nullptr;
    size_t n_ = 0;
};

Vec2 ParentSize(const SceneObject& o) { return o.parent() ? o.parent()->RectSize() : Vec2{}; }


}  // namespace

// A component not yet attached has no gameObject and counts as inactive.
bool Component::isActiveAndEnabled() const { return enabled && gameObject && gameObject->activeInHierarchy(); }

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}

// Popping from the back destroys the newest component first.
SceneObject::~SceneObject() {
    // Components go first, so a dying behaviour still finds its children in place.
    ++structureVersion;
    while (!components_.empty()) components_.pop_back();
    children_.clear();
}

// --- rectangle transform ---

Vec2 SceneObject::RectSize() const { return RectSizeIn(ParentSize(*this)); }

Vec2 SceneObject::RectSizeIn(Vec2 parentSize) const { return SizeIn(*this, AnchorRectIn(*this, parent_, parentSize)); }

Vec2 SceneObject::localPosition() const { return PositionIn(*this, AnchorRectIn(*this, parent_, ParentSize(*this))); }

// The reference point does not depend on anchoredPosition, so adding the difference lands exactly
// on p and leaves anchors and size alone.
void SceneObject::SetLocalPosition(Vec2 p) { anchoredPosition += p - localPosition(); }

Vec2 SceneObject::CanvasPosition() const {
    const AnchorChain chain(*this);
    Vec2 p = PositionIn(*this, chain.anchorRect(0));
    for (size_t i = 1; i < chain.size(); ++i) {
        const SceneObject& o = chain.object(i);
        p = Vec2::Scale(p, o.localScale).Rotated(o.localRotation) + PositionIn(o, chain.anchorRect(i));
    }
    return p;
}

void SceneObject::SetCanvasPosition(Vec2 p) { SetLocalPosition(parent_ ? parent_->CanvasToLocal(p) : p); }

Vec2 SceneObject::WorldPosition() const { return Camera::CanvasToWorld(CanvasPosition()); }

void SceneObject::SetWorldPosition(Vec2 p) { SetCanvasPosition(Camera::WorldToCanvas(p)); }

// Multiplies per axis and ignores rotation, so it is not exact when uneven scales meet rotated
// objects in the chain.
Vec2 SceneObject::LossyScale() const {
    Vec2 s = localScale;
    for (const SceneObject* p = parent_; p; p = p->parent_) s = Vec2::Scale(s, p->localScale);
    return s;
}

// A plain sum that is not wrapped: 270 under 180 gives 450.
float SceneObject::CanvasRotation() const {
    float r = localRotation;
    for (const SceneObject* p = parent_; p; p = p->parent_) r += p->localRotation;
    return r;
}

Vec2 SceneObject::LocalToCanvas(Vec2 local) const {
    const AnchorChain chain(*this);
    Vec2 p = local;
    for (size_t i = 0; i < chain.size(); ++i) {
        const SceneObject& o = chain.object(i);
        p = Vec2::Scale(p, o.localScale).Rotated(o.localRotation) + PositionIn(o, chain.anchorRect(i));
    }
    return p;
}

Vec2 SceneObject::CanvasToLocal(Vec2 canvas) const {
    const AnchorChain chain(*this);
    Vec2 p = canvas;
    for (size_t i = chain.size(); i-- > 0;) {
        const SceneObject& o = chain.object(i);
        const Vec2 v = (p - PositionIn(o, chain.anchorRect(i))).Rotated(-o.localRotation);
        // A zero scale collapses the object; map everything to its pivot rather than divide by 0.
        p = {o.localScale.x != 0 ? v.x / o.localScale.x : 0.f, o.localScale.y != 0 ? v.y / o.localScale.y : 0.f};
    }
    return p;
}

void SceneObject::CanvasCorners(Vec2 out[4]) const {
    const Vec2 size = RectSize();
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    // Compose once: the parent chain maps the four local corners the same way.
    const AnchorChain chain(*this);
    auto toCanvas = [&chain](Vec2 p) {
        for (size_t i = 0; i < chain.size(); ++i) {
            const SceneObject& o = chain.object(i);
            p = Vec2::Scale(p, o.localScale).Rotated(o.localRotation) + PositionIn(o, chain.anchorRect(i));
        }
        return p;
    };
    const Vec2 origin = toCanvas({0, 0});
    const Vec2 ex = toCanvas({1, 0}) - origin;
    const Vec2 ey = toCanvas({0, 1}) - origin;
    auto at = [&](float x, float y) { return origin + ex * x + ey * y; };
    out[0] = at(x0, y0);
    out[1] = at(x0, y1);
    out[2] = at(x1, y1);
    out[3] = at(x1, y0);
}

// With anchoredPosition 10, sizeDelta 100 and pivot 0.5 the offsets are -40 and 60.
Vec2 SceneObject::offsetMin() const { return anchoredPosition - Vec2::Scale(sizeDelta, pivot); }

Vec2 SceneObject::offsetMax() const { return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1, 1} - pivot); }

// Inverse of the two getters: -40 and 60 give sizeDelta 100, then -40 + 100 * 0.5 = 10. The size
// has to be set first because the position uses it.
void SceneObject::SetOffsets(Vec2 mn, Vec2 mx) {
    sizeDelta = mx - mn;
    anchoredPosition = mn + Vec2::Scale(sizeDelta, pivot);
}

void SceneObject::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({0, 0}, {0, 0});
}

// --- activity ---

bool SceneObject::ActiveInHierarchyNow() const {
    bool active = true;
    for (const SceneObject* o = this; o && active; o = o->parent_) active = o->active_;
    activeCached_ = active;
    activeCheckedAt_ = structureVersion;
    return active;
}

void SceneObject::SetActive(bool on) {
    // Leaving early keeps structureVersion still, so collected lists are not rebuilt for nothing.
    if (active_ == on) return;
    active_ = on;
    ++structureVersion;
}

// --- hierarchy ---

SceneObject* SceneObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

// Goes down one level per path part and takes the first child of that name without backtracking:
// if two children are called "A" and just the second has a "B", "A/B" yields nullptr.
SceneObject* SceneObject::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    const SceneObject* at = this;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty()) return nullptr;  // "A//B" or a trailing '/' names nothing
        const SceneObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string::npos) return const_cast<SceneObject*>(at);
        start = slash + 1;
    }
}

// The direct children are compared before the search goes deeper, so a later child wins over a
// grandchild of the same name.
SceneObject* SceneObject::FindDeep(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    for (auto& c : children_)
        if (SceneObject* f = c->FindDeep(n)) return f;
    return nullptr;
}

// An object without a parent or scene also gets 0, so 0 alone does not prove a place in a list.
int SceneObject::GetSiblingIndex() const {
    const std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (scene_) list = &scene_->roots_;
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (scene_) list = &scene_->roots_;
    if (!list || list->empty()) return;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    ++structureVersion;
    auto first = list->begin();
    // Moves one element and shifts those between: in A B C D, 0 to 2 gives B C A D, and 3 to 1
    // gives A D B C.
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    else std::rotate(first + to, first + from, first + from + 1);
}

// The huge index is clamped to the last position.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

SceneObject* SceneObject::AddChild(const std::string& childName) {
    auto child = std::make_unique<SceneObject>(childName);
    SceneObject* raw = child.get();
    AdoptChild(std::move(child));
    return raw;
}

bool SceneObject::IsChildOf(const SceneObject* other) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepCanvasPosition) {
    if (newParent == parent_ && newParent) {
        SetAsLastSibling();
        return;
    }
    // IsChildOf counts the object itself, so making it its own parent is refused here too.
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read while the old parent is still linked, since the result depends on it.
    const Vec2 canvasPos = keepCanvasPosition ? CanvasPosition() : Vec2{};
    // Holds the object between its owners; without it the detach would destroy it.
    std::unique_ptr<SceneObject> self;
    if (parent_) self = parent_->DetachChild(this);
    else if (scene_) self = scene_->DetachRoot(this);
    if (!self) return;  // a free-standing object has no owner to move it from
    // DetachChild clears parent_ but leaves scene_, so a child moved to the top still knows which
    // scene to join.
    if (newParent) newParent->AdoptChild(std::move(self));
    else if (Scene* s = scene_) s->AdoptRoot(std::move(self));
    if (keepCanvasPosition) SetCanvasPosition(canvasPos);
}

std::string SceneObject::Path() const {
    std::string p = name;
    for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

// --- components ---

void SceneObject::Destroy() {
    // Pointers to the object stay valid until clean-up, so holders can test destroyed().
    destroyed_ = true;
    Engine::NoteDestroyPending();
    ++structureVersion;  // lists collected from the scene must drop it now, not at clean-up
    for (auto& c : children_) c->Destroy();
}

void SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject = this;
    components_.push_back(std::move(c));
    ++structureVersion;
    if (raw->engineKind & Component::kBehaviour) {
        auto* b = static_cast<Behaviour*>(raw);
        Engine::RegisterBehaviour(b);
        BuildScope::Added(b);
    }
}

void SceneObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            // Taken out of its slot first, because erase destroys what the slot still holds. The
            // caller must keep the result or the subtree dies.
            std::unique_ptr<SceneObject> out = std::move(*it);
            children_.erase(it);
            ++structureVersion;
            out->parent_ = nullptr;
            return out;
        }
    }
    return nullptr;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    child->parent_ = this;
    // The whole subtree gets the new scene, because SetParent and the sibling calls rely on
    // scene_.
    child->SetSceneRecursive(scene_);
    // A child joining a marked parent is marked as well, as Destroy has already gone through the
    // earlier children.
    if (destroyed_) child->Destroy();
    // Index 1 in A B gives A, new, B; a negative or too large index appends.
    if (index < 0 || index >= childCount()) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
    ++structureVersion;
}

// --- templates ---

SceneObject* Instantiate(const Template& tmpl, SceneObject* parent, const std::string& name) {
    Scene* scene = nullptr;
    if (!parent) {
        // A scene under construction comes before the active one. The last fallback creates its
        // scene on demand, so scene is never null below.
        scene = SceneManager::BuildingScene();
        if (!scene) scene = SceneManager::GetActiveScene();
        if (!scene) scene = SceneManager::PersistentScene();
    }
    // Opened before the template runs, so behaviours it attaches are reported within this scope,
    // which closes on return.
    BuildScope scope;
    SceneObject* root = parent ? parent->AddChild(name) : scene->CreateRoot(name);
    if (tmpl) tmpl(*root);
    return root;
}

}  // namespace lumora
