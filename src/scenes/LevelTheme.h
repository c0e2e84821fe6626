#pragma once
#include <string>
#include <vector>

#include "platform/Math2D.h"
#include "scenes/Theme.h"

namespace lumora {

struct Sprite;

// The gameplay scene's own look: where things sit (canvas units, origin at the canvas centre)
// and the colours of the grid cells' states; its sprites are added to the shared Theme.
class LevelTheme {
public:
    // The wheel: centre at world (0, -3.2), radius one world unit (192 canvas units).
    static constexpr float kWheelY = -3.2f * 192.f;
    static constexpr float kWheelRadius = 192.f;
    static constexpr float kPlateSize = 590;
    static constexpr float kLetterTile = 120;
    // The finger's box. With a letter's 40-unit box it reaches 63 units from a letter's centre
    // on each axis: past the edge of the drawn tile (60), yet short of touching two neighbours
    // of a seven-letter wheel at once (they stand 104 and 130 apart on the two axes).
    static constexpr float kMarkerSize = 86;
    static constexpr float kStripY = -215;
    static constexpr float kGridY = 330;
    static constexpr float kGridHeight = 860;
    static constexpr float kColumnWidth = 500;
    static constexpr float kColumnX = 258;
    static constexpr float kCellSize = 110;
    static constexpr float kRowHeight = 108;
    static constexpr float kHeaderY = 870;
    static constexpr float kSideButtonX = 430;
    static constexpr float kJarX = -430, kJarY = -800;

    // Grid cell faces and letters, one look per state.
    static constexpr Color kCellHidden = Color::Hex(0xfff6e6);
    static constexpr Color kCellBonus = Color::Hex(0xffe08a);
    static constexpr Color kCellHinted = Color::Hex(0xe6f2dc);
    static constexpr Color kCellSolved = Color::Hex(0xe2553a);
    static constexpr Color kCellHintedSolved = Color::Hex(0x5f9e5c);
    static constexpr Color kCellBonusSolved = Color::Hex(0xf0a830);
    static constexpr Color kLetterDark = Color::Hex(0x4a2c17);
    static constexpr Color kLetterHinted = Color::Hex(0x3f7a40);
    static constexpr Color kLetterLight = Color::Hex(0xffffff);

    // Defines the scene's sprites in the Theme (once) and returns the letter artwork "a" to "z".
    static const std::vector<const Sprite*>& LetterSprites();
    static void DefineSprites();
};

}  // namespace lumora
