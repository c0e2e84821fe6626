#pragma once
#include "platform/Component.h"
#include "platform/Math2D.h"

namespace lumora {

struct DrawList;

// A UI component that draws inside its object's rectangle and can catch the pointer.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;  // takes part in hit testing
    virtual void Draw(DrawList& out, float groupAlpha, const struct Rect& clip) const = 0;
};

}  // namespace lumora
