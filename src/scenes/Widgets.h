#pragma once
#include <functional>
#include <string>

#include "platform/Math2D.h"

namespace lumora {

class Button;
class Image;
class SceneObject;
class Text;

// Small builders for the UI pieces every scene uses, in the theme's look.
class Widgets {
public:
    enum class ButtonStyle { Tomato, Basil, Wood };

    // A child rectangle centred on its parent's centre, offset by pos.
    static SceneObject* Node(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size);
    // A child stretched over its parent.
    static SceneObject* Fill(SceneObject* parent, const std::string& name);
    static Image* AddImage(SceneObject* o, const std::string& sprite, Color color);
    static Image* ImageNode(SceneObject* parent, const std::string& name, const std::string& sprite, Color color,
                            Vec2 pos, Vec2 size);
    static Text* TextNode(SceneObject* parent, const std::string& name, const std::string& text, float fontSize,
                          Color color, Vec2 pos, Vec2 size);
    // A raised button: the object carries the Button and a drop shadow; "Face" is the coloured
    // top and "Face/Label" its text.
    static Button* TextButton(SceneObject* parent, const std::string& name, const std::string& label,
                              ButtonStyle style, Vec2 pos, Vec2 size, std::function<void()> onClick);
    // A round button with an icon ("Face/Icon").
    static Button* IconButton(SceneObject* parent, const std::string& name, const std::string& icon,
                              ButtonStyle style, Vec2 pos, float diameter, std::function<void()> onClick);
    static Color StyleColor(ButtonStyle style);
    // A row of wooden letter tiles spelling `word` ("Tile0", "Tile1", ... under the new object).
    static SceneObject* LetterTiles(SceneObject* parent, const std::string& name, const std::string& word, Vec2 pos,
                                    float tileSize, float gap);
    // The warm kitchen backdrop behind a scene: a soft gradient with faint plates and letters.
    static SceneObject* KitchenBackdrop(SceneObject* parent);
};

}  // namespace lumora
