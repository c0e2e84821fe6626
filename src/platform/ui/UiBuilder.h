#pragma once
#include <string>

#include "platform/Math2D.h"

namespace lumora {

class Image;
class SceneObject;
struct Sprite;
class Text;

// The steps every screen built in code repeats: a child rectangle, an image or a text on it.
class UiBuilder {
public:
    // A new last child of `parent`, `size` big, at `pos` from its anchor.
    static SceneObject* Node(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size);
    // A new last child that covers its parent.
    static SceneObject* Fill(SceneObject* parent, const std::string& name);
    static Image* AddImage(SceneObject* o, const Sprite* sprite, Color color);
    static Text* AddText(SceneObject* o, const std::string& text, float fontSize, Color color);
};

}  // namespace lumora
