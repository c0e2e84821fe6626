#pragma once
#include "platform/Math2D.h"

namespace lumora {

// Where the gameplay scene's pieces sit and how big they are (canvas units, origin at the
// canvas centre). Their colours and sprites are the Theme's.
class LevelLayout {
public:
    // The wheel: centre at world (0, -3.2), radius one world unit (192 canvas units).
    static constexpr float kWheelY = -3.2f * 192.f;
    static constexpr float kWheelRadius = 192.f;
    static constexpr float kPlateSize = 590;
    static constexpr float kLetterTile = 120;
    static constexpr float kPickedLetterScale = 1.12f;  // a picked letter's disc and glyph
    // The finger marker's own rectangle (its sparkles); it touches letters with a point. A
    // letter's hit disc is its drawn tile: on a seven-letter wheel a straight line from a letter
    // to the one after next passes 72 units from the one between, clear of its 60-unit radius.
    static constexpr float kMarkerSize = 86;
    static constexpr float kStripY = -215;
    static constexpr float kGridY = 330;
    static constexpr float kGridHeight = 860;
    static constexpr float kColumnWidth = 500;
    static constexpr float kColumnX = 258;
    static constexpr float kCellSize = 110;
    static constexpr float kCellLargest = 150;     // cells grow up to this to fill the board
    static constexpr float kGridRoomWidth = 1000;  // of the board's 1050
    static constexpr float kRowHeight = 108;
    static constexpr float kHeaderY = 870;
    static constexpr float kSideButtonX = 430;
    static constexpr float kJarX = -430, kJarY = -800;
    // The jar pop-up's list of found extra words.
    static constexpr Vec2 kJarWordSize{190, 74};
    static constexpr float kJarWordFont = 36;
    static constexpr int kJarWordColumns = 4;
    static constexpr float kJarLabelWidth = 460;  // the "Bonus word" label
    static constexpr int kFlyingCoins = 8;   // at most, from the level's end to the header
    static constexpr float kHandSize = 170;  // the first level's guide
};

}  // namespace lumora
