/*
 * Declares the drawing helpers of the map and gives theme colours names suited to its cards and
 * buttons. The helpers are static and return what they create, so a caller can go on to adjust or
 * fill it.
 */
#pragma once
#include <functional>
#include <string>

#include "platform/Math2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"

namespace lumora {

class SceneObject;
class Image;
class Button;

// Small builders for the map's scene objects, and the map's palette and shapes.
class MapWidgets {
public:
    // Palette: the game's warm kitchen theme.
    static constexpr Color kPaper = Theme::Cream;
    static constexpr Color kCard = Theme::Flour;
    // Also the outline colour that Rounded uses when an edge is asked for.
    static constexpr Color kCardEdge = Theme::Crust;
    static constexpr Color kPackCard = Theme::Peach;
    static constexpr Color kCocoa = Theme::Cocoa;
    static constexpr Color kMuted = Theme::Wood;
    static constexpr Color kApricot = Theme::Apricot;
    static constexpr Color kTomato = Theme::Tomato;
    static constexpr Color kMint = Theme::Basil;
    static constexpr Color kGold = Theme::Butter;
    // TextButton and IconButton draw their caption or glyph in this colour whatever the button's
    // own colour is.
    static constexpr Color kWhite = Theme::White;

    // Returned sprites belong to a registry that lasts for the whole run; do not delete them.
    // Equal requests give the same pointer.
    static const Sprite* Rounded(float radius, bool withEdge = false);
    static const Sprite* Circle();
    static const Sprite* IconSprite(const std::string& icon);
    static const Sprite* Gradient();

    // Box places a node of fixed size, while Stretch below takes no position or size.
    static SceneObject* Box(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size);
    static SceneObject* Stretch(SceneObject* parent, const std::string& name);
    static Image* Paint(SceneObject* o, const Sprite* sprite, Color color);
    static Text* Label(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& text, float fontSize, Color color,
                       Text::Align align = Text::Align::Center);
    static SceneObject* Icon(SceneObject* parent, const std::string& name, const std::string& icon, Vec2 pos,
                             float side, Color color);
    // A rounded button with a caption; `onClick` runs on a tap.
    static SceneObject* TextButton(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                                   const std::string& caption, Color color, std::function<void()> onClick,
                                   float fontSize = 46);
    // A round icon button.
    static SceneObject* IconButton(SceneObject* parent, const std::string& name, Vec2 pos, float side,
                                   const std::string& icon, Color color, std::function<void()> onClick);
    // Adds a new Button to `o` without looking for an existing one, so call it once per object.
    // `onClick` may be empty.
    static Button* MakeButton(SceneObject* o, std::function<void()> onClick);
};

}  // namespace lumora
