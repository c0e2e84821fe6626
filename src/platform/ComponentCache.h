#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/SceneWalk.h"

namespace lumora {

// Every component a frame pass drives (any engine kind) on the active objects of the live
// scenes, in scene order: one walk over the scenes after each structure change, which the
// passes' caches then sift.
class ComponentIndex {
public:
    const std::vector<Component*>& Get() {
        if (version_ != SceneObject::structureVersion || !valid_) {
            CollectComponents(kAllKinds, true, list_);
            version_ = SceneObject::structureVersion;
            valid_ = true;
            ++generation_;
        }
        return list_;
    }
    // Moves each time the list is collected again.
    std::uint64_t generation() const { return generation_; }
    void Invalidate() { valid_ = false; }

private:
    static constexpr unsigned char kAllKinds = 0xFF;
    bool valid_ = false;
    std::uint64_t version_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<Component*> list_;
};

// The components of some engine kinds on active objects, sifted again from the index only
// after the scene structure changed.
template <class T>
class ComponentCache {
public:
    explicit ComponentCache(unsigned char kinds) : kinds_(kinds) {}
    const std::vector<T*>& Get(ComponentIndex& index) {
        const std::vector<Component*>& all = index.Get();
        if (generation_ != index.generation() || !valid_) {
            list_.clear();
            for (Component* c : all)
                if (c->engineKind & kinds_) list_.push_back(static_cast<T*>(c));
            generation_ = index.generation();
            valid_ = true;
        }
        return list_;
    }
    void Invalidate() { valid_ = false; }

private:
    unsigned char kinds_;
    bool valid_ = false;
    std::uint64_t generation_ = 0;
    std::vector<T*> list_;
};

}  // namespace lumora
