#pragma once
#include <functional>
#include <string>

#include "platform/Math2D.h"
#include "platform/ui/Text.h"

namespace lumora {

class Button;
class Image;
class SceneObject;
struct Sprite;

// The one kit of UI builders that every scene uses, in the theme's look. Sprites are named
// (the Theme's registry) or given as the Theme's shapes (Theme::Rounded and the like).
class Widgets {
public:
    enum class ButtonStyle { Tomato, Basil, Wood };

    // A child rectangle centred on its parent's centre, offset by pos.
    static SceneObject* Node(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size);
    // A child stretched over its parent.
    static SceneObject* Fill(SceneObject* parent, const std::string& name);
    // The screen-shape rules. An object placed in the 1080 x 1920 design stays inside the safe
    // area on every screen; these move one to the safe area's top or bottom edge (a header, a
    // bottom bar) or let it grow into the room a taller screen gives (a board, a list).
    static SceneObject* PinToSafeTop(SceneObject* o);
    static SceneObject* PinToSafeBottom(SceneObject* o);
    static SceneObject* GrowWithScreen(SceneObject* o, bool up, bool down);
    static Image* AddImage(SceneObject* o, const std::string& sprite, Color color);
    static Image* AddImage(SceneObject* o, const Sprite* sprite, Color color);
    static Image* ImageNode(SceneObject* parent, const std::string& name, const std::string& sprite, Color color,
                            Vec2 pos, Vec2 size);
    static Text* TextNode(SceneObject* parent, const std::string& name, const std::string& text, float fontSize,
                          Color color, Vec2 pos, Vec2 size, Text::Align align = Text::Align::Center);
    // A one-colour icon that lets taps through.
    static SceneObject* Icon(SceneObject* parent, const std::string& name, const std::string& icon, Vec2 pos,
                             float side, Color color);
    // A flat disc with a white icon ("Icon") on it, a little off centre when asked.
    static SceneObject* IconDisc(SceneObject* parent, const std::string& name, Vec2 pos, float diameter, Color color,
                                 const std::string& icon, float iconSide, Vec2 iconOffset = {0, 0});
    // Makes the object a button; `onClick` runs on a tap.
    static Button* AddButton(SceneObject* o, std::function<void()> onClick);

    // A raised button: the object carries the Button and a drop shadow; "Face" is the coloured
    // top and "Face/Label" its text.
    static Button* TextButton(SceneObject* parent, const std::string& name, const std::string& label,
                              ButtonStyle style, Vec2 pos, Vec2 size, std::function<void()> onClick);
    // A raised round button with an icon ("Face/Icon").
    static Button* IconButton(SceneObject* parent, const std::string& name, const std::string& icon,
                              ButtonStyle style, Vec2 pos, float diameter, std::function<void()> onClick);
    static Color StyleColor(ButtonStyle style);
    // A flat rounded button with a caption ("Text").
    static SceneObject* FlatTextButton(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                                       const std::string& caption, Color color, std::function<void()> onClick,
                                       float fontSize = 46);
    // A flat round button with an icon ("Icon").
    static SceneObject* FlatIconButton(SceneObject* parent, const std::string& name, Vec2 pos, float side,
                                       const std::string& icon, Color color, std::function<void()> onClick);

    // A row of wooden letter tiles spelling `word` ("Tile0", "Tile1", ... under the new object).
    static SceneObject* LetterTiles(SceneObject* parent, const std::string& name, const std::string& word, Vec2 pos,
                                    float tileSize, float gap);
    // The warm kitchen backdrop behind a scene: a soft gradient with faint plates and letters.
    static SceneObject* KitchenBackdrop(SceneObject* parent);
};

}  // namespace lumora
