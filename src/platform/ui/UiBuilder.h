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
    // Where the screen is taller than the design, an object placed in the design (centre
    // anchors, in a parent that covers the canvas) keeps its distance from the design's top
    // edge, now the safe area's top (a header), or from its bottom edge (a bottom bar).
    static SceneObject* PinToSafeTop(SceneObject* o);
    static SceneObject* PinToSafeBottom(SceneObject* o);
    static Image* AddImage(SceneObject* o, const Sprite* sprite, Color color);
    static Text* AddText(SceneObject* o, const std::string& text, float fontSize, Color color);
};

}  // namespace lumora
