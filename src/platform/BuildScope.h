#pragma once
#include <vector>

namespace lumora {

class Behaviour;

// Holds back Awake of behaviours created while a tree is being built (a scene build or an
// Instantiate) until the tree is complete, so Awake sees every field the builder set. Scopes
// nest: each runs the Awakes of the behaviours created inside it when it closes.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

    // A behaviour was attached: queued in the innermost open scope, or awoken at once.
    static void Added(Behaviour* b);
    // A behaviour died before its scope closed.
    static void Forget(Behaviour* b);

private:
    std::vector<Behaviour*> pending_;
    BuildScope* outer_;
};

}  // namespace lumora
