/*
 * Registers the gameplay scene's own shapes with the shared Theme under "level_" names and keeps a
 * list of letter glyphs. The two methods each do their work on the first call and are cheap to
 * repeat. LetterSprites does not call DefineSprites, so the "level_" names exist only once
 * DefineSprites itself has run.
 */
#include "scenes/LevelTheme.h"

#include "platform/render/Sprite.h"

namespace lumora {

namespace {

// The defaults describe a plain shape: transparent secondary colour, no outline, no gradient. The
// gradient flag comes last, so a gradient without an outline needs an explicit 0 before it, as
// "level_wall" has.
Sprite Make(const char* name, SpriteShape shape, float radius, Color secondary = {0, 0, 0, 0}, float outline = 0,
            bool gradient = false) {
    Sprite s;
    s.name = name;
    s.shape = shape;
    s.radius = radius;
    s.secondary = secondary;
    s.outline = outline;
    s.gradient = gradient;
    return s;
}

}  // namespace

void LevelTheme::DefineSprites() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    Theme::DefineSprite(Make("level_wall", SpriteShape::Rect, 0, Color::Hex(0xf2b784), 0, true));
    Theme::DefineSprite(Make("level_counter", SpriteShape::Rect, 0, Color::Hex(0x6b4226), 0, true));
    Theme::DefineSprite(Make("level_counter_edge", SpriteShape::RoundedRect, 10, Color::Hex(0x8a5a32), 0, true));
    Theme::DefineSprite(Make("level_board", SpriteShape::RoundedRect, 48, Color::Hex(0xc98a52), 10));
    Theme::DefineSprite(Make("level_sign", SpriteShape::RoundedRect, 40, Color::Hex(0x5a3820), 6, true));
    Theme::DefineSprite(Make("level_plate_rim", SpriteShape::Circle, 0, Color::Hex(0x7a3418), 12));
    Theme::DefineSprite(Make("level_plate", SpriteShape::Circle, 0, Color::Hex(0x9c4522), 0, true));
    Theme::DefineSprite(Make("level_letter_disc", SpriteShape::Circle, 0, Color::Hex(0xe8b57e), 6));
    Theme::DefineSprite(Make("level_cell_face", SpriteShape::RoundedRect, 18, Color::Hex(0xd9a46c), 4));
    Theme::DefineSprite(Make("level_cell_slot", SpriteShape::RoundedRect, 18));
    Theme::DefineSprite(Make("level_strip", SpriteShape::RoundedRect, 50, Color::Hex(0xb63a24), 0, true));
    Theme::DefineSprite(Make("level_bar_back", SpriteShape::RoundedRect, 30));
    Theme::DefineSprite(Make("level_bar_fill", SpriteShape::RoundedRect, 30, Color::Hex(0xf0a830), 0, true));
    Theme::DefineSprite(Make("level_tile_row", SpriteShape::Rect, 0));
}

const std::vector<const Sprite*>& LevelTheme::LetterSprites() {
    static const std::vector<const Sprite*> sprites = [] {
        std::vector<const Sprite*> v;
        // Alphabetical order makes the index c - 'A': 'A' is at 0 and 'Z' at 25. The pointers are
        // kept until the program ends, so the glyphs must stay where they are.
        for (char c = 'A'; c <= 'Z'; ++c) v.push_back(Theme::Glyph(std::string(1, c)));
        return v;
    }();
    return sprites;
}

}  // namespace lumora
