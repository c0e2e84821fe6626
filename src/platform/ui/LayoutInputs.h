#pragma once
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Math2D.h"

namespace lumora {

class SceneObject;
class Component;

// Everything a layout pass reads over a set of laid-out objects (groups and fitters): their
// rectangles and their children's, their parents' sizes, the layout parts' settings and texts,
// and the screen's shape. Kept as copies beside pointers to where they came from, found once
// per structure change, so telling whether anything moved since the last pass is one compare
// per value, with no walk over components.
class LayoutInputs {
public:
    // The objects the pass runs over may have changed: find what to watch on them. When the
    // same things are watched as before, the values kept at the last pass still count.
    void Watch(const std::vector<SceneObject*>& fitters, const std::vector<SceneObject*>& groups);
    // Whether every value is as it was when Keep() last ran.
    bool Unchanged() const;
    // Takes the values as they are now (right after a pass).
    void Keep();

    // The values kept of each kind of thing: bit patterns, as a float that is not equal to
    // itself must still count as unchanged.
    struct RectFields {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool active = false, destroyed = false;
    };
    struct TextFields {
        std::string text;
        float fontSize = 0;
        bool bold = false, wrap = false;
    };
    struct ElementFields {
        float sizes[6] = {};
        bool ignoreLayout = false;
    };
    struct GroupFields {
        float padding[5] = {};  // left, right, top, bottom, spacing
        bool flags[5] = {};
        int alignment = 0;
    };
    struct GridFields {
        float sizes[8] = {};
        int constraintCount = 0;
    };
    struct FitterFields {
        int horizontal = 0, vertical = 0;
    };

private:
    // A watched thing and its value at the last pass. A part's settings count only while it
    // is enabled, as the pass skips disabled ones.
    template <class Source, class Fields>
    struct Watched {
        const Source* source = nullptr;
        bool enabled = false;
        Fields fields{};
    };
    template <class Fields>
    using WatchedPart = Watched<Component, Fields>;
    class Walk;

    bool kept_ = false;  // the values below were taken for the things watched now
    Vec2 canvas_{};
    SafeAreaInsets insets_{};
    // Every parent of a laid-out object and their parents up to the canvas, each once, parents
    // first: their sizes are worked out in one sweep instead of through the chain for each.
    std::vector<const SceneObject*> chain_;
    std::vector<int> chainParent_;  // index in chain_, -1 for a root
    mutable std::vector<Vec2> chainSizes_;
    std::vector<Watched<SceneObject, Vec2>> parents_;  // a laid-out object's parent: its size
    std::vector<int> parentInChain_;
    std::vector<Watched<SceneObject, RectFields>> rects_;
    std::vector<WatchedPart<TextFields>> texts_;
    std::vector<WatchedPart<ElementFields>> elements_;
    std::vector<WatchedPart<GroupFields>> groups_;
    std::vector<WatchedPart<GridFields>> grids_;
    std::vector<WatchedPart<FitterFields>> fitters_;

    int ChainIndex(const SceneObject* o);
    void SizeChain() const;
};

}  // namespace lumora
