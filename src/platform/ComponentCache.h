/*
 * Keeps the result of a scene walk and hands out a reference to it, walking again once the
 * structure version moved or Invalidate was called. A later Get may refill that same vector.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/SceneWalk.h"

namespace lumora {

// The same list, collected again only after the scene structure changed.
template <class T>
class ComponentCache {
public:
    ComponentCache(unsigned char kinds, bool activeOnly) : kinds_(kinds), activeOnly_(activeOnly) {}
    const std::vector<T*>& Get() {
        if (version_ != SceneObject::structureVersion || !valid_) {
            CollectComponents(kinds_, activeOnly_, list_);
            version_ = SceneObject::structureVersion;
            valid_ = true;
        }
        return list_;
    }
    void Invalidate() { valid_ = false; }

private:
    unsigned char kinds_;
    bool activeOnly_;
    // Forces the first walk even while the structure version still equals the initial 0.
    bool valid_ = false;
    std::uint64_t version_ = 0;
    std::vector<T*> list_;
};

}  // namespace lumora
