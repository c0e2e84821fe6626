#pragma once
#include <string>

namespace lumora {

class IconPen;

// The named icons of the running game: each name has a painter that draws it with an IconPen.
// The engine knows none of its own; an unknown name draws a filled circle.
class IconRegistry {
public:
    using Painter = void (*)(IconPen& pen);

    // A later painter for the same name replaces the earlier one.
    static void Register(const std::string& name, Painter painter);
    // Null when no painter has the name.
    static Painter Find(const std::string& name);
    static bool IsKnown(const std::string& name) { return Find(name) != nullptr; }
    static void Clear();
};

}  // namespace lumora
