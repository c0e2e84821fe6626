#pragma once
#include <string>
#include <vector>

#include "platform/Math2D.h"
#include "platform/render/Sprite.h"

namespace lumora {

// The look every scene builder reads: a warm kitchen palette, the common sizes and a registry
// of named procedural sprites. Builders add their own sprites with DefineSprite (from their
// own files) or by appending a row to the table in Theme.cpp.
class Theme {
public:
    // --- palette ---
    static constexpr Color Cream = Color::Hex(0xfff4e2);
    static constexpr Color Peach = Color::Hex(0xf7d4aa);
    static constexpr Color Flour = Color::Hex(0xfffaf2);
    static constexpr Color Crust = Color::Hex(0xe8b57e);   // panel outlines, tile edges
    static constexpr Color Wood = Color::Hex(0x8a5a32);
    static constexpr Color WoodDark = Color::Hex(0x5a3820);
    static constexpr Color Cocoa = Color::Hex(0x4a2c17);   // body text on light panels
    static constexpr Color Tomato = Color::Hex(0xe2553a);  // primary buttons, titles
    static constexpr Color TomatoDark = Color::Hex(0xb63a24);
    static constexpr Color Apricot = Color::Hex(0xf29e4c);
    static constexpr Color Butter = Color::Hex(0xffd36b);  // stars, coins, highlights
    static constexpr Color Basil = Color::Hex(0x5f9e5c);   // "yes" buttons, success
    static constexpr Color BasilDark = Color::Hex(0x3f7a40);
    static constexpr Color Plum = Color::Hex(0x7a3b5e);
    static constexpr Color White = Color::Hex(0xffffff);
    static constexpr Color Shadow = Color::Hex(0x2b1d14, 0.25f);
    static constexpr Color Dim = Color::Hex(0x2b1d14, 0.6f);  // behind pop-ups

    // --- sizes (canvas units) ---
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;
    static constexpr float kTitleFont = 150;
    static constexpr float kHeadingFont = 78;
    static constexpr float kBodyFont = 52;
    static constexpr float kButtonFont = 64;
    static constexpr float kSmallFont = 38;
    static constexpr float kCornerRadius = 40;
    static constexpr float kPanelWidth = 900;
    static constexpr float kButtonHeight = 150;
    static constexpr float kButtonWidth = 520;

    // The sprite of that name; nullptr (drawn as a plain rectangle) with a warning when unknown.
    static const Sprite* GetSprite(const std::string& name);
    // Adds a sprite, or replaces the look of one of that name (its address stays the same).
    static const Sprite* DefineSprite(const Sprite& sprite);
    // "icon_<name>" for a backend icon name (see Sprite.h), defined on first use.
    static const Sprite* Icon(const std::string& iconName);
    // A letter tile glyph "glyph_<letter>", defined on first use.
    static const Sprite* Glyph(const std::string& letter);
};

}  // namespace lumora
