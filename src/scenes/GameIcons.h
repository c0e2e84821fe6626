#pragma once
#include <string>
#include <vector>

namespace lumora {

// The game's icon art: one painter per icon name, drawn from the engine's generic shapes.
class GameIcons {
public:
    // Hands every painter to the engine (IconRegistry); calling it again changes nothing.
    static void Register();
    // The icon names, in the order the demo shows them.
    static const std::vector<std::string>& Names();
};

}  // namespace lumora
