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
    static constexpr Color Wood = Color::Hex(0x7a4e2a);   // dark enough for text on the peach backdrop
    static constexpr Color WoodDark = Color::Hex(0x5a3820);
    static constexpr Color Cocoa = Color::Hex(0x4a2c17);   // body text on light panels
    static constexpr Color Tomato = Color::Hex(0xc43d26);  // primary buttons, titles (white on it reads at any size)
    static constexpr Color TomatoDark = Color::Hex(0xa3321e);
    static constexpr Color Apricot = Color::Hex(0xf29e4c);
    static constexpr Color Butter = Color::Hex(0xffd36b);  // stars, coins, highlights
    static constexpr Color Basil = Color::Hex(0x3a8040);   // "yes" buttons, success (white on it reads at any size)
    static constexpr Color BasilDark = Color::Hex(0x2e6332);
    static constexpr Color Plum = Color::Hex(0x7a3b5e);
    static constexpr Color White = Color::Hex(0xffffff);
    static constexpr Color Shadow = Color::Hex(0x2b1d14, 0.25f);
    static constexpr Color Dim = Color::Hex(0x2b1d14, 0.6f);  // behind pop-ups
    static constexpr Color DimShop = Dim.WithAlpha(0.55f);     // behind the shop panel
    static constexpr Color DimReward = Dim.WithAlpha(0.62f);   // behind the daily reward
    static constexpr Color Clear = Color{0, 0, 0, 0};           // catches taps, shows nothing
    static constexpr Color IntroBackdrop = Color::Hex(0x2f1c10);  // behind the intro logo
    static constexpr Color SparkGold = Color::Hex(0xf6c945);     // the main menu's sparkles
    static constexpr Color SparkOrange = Color::Hex(0xf4a261);

    // --- the gameplay scene: the kitchen wall, the counter, the board and the plate ---
    static constexpr Color Wall = Color::Hex(0xfbe0bf);
    static constexpr Color WallGradient = Color::Hex(0xf2b784);
    static constexpr Color WallTileLine = White.WithAlpha(0.35f);
    static constexpr Color Counter = Color::Hex(0x9a6438);
    static constexpr Color CounterGradient = Color::Hex(0x6b4226);
    static constexpr Color CounterEdge = Color::Hex(0xc08552);
    static constexpr Color Board = Color::Hex(0xe0a96e);
    static constexpr Color BoardEdge = Color::Hex(0xc98a52);
    static constexpr Color PlateRim = Color::Hex(0xc4683a);
    static constexpr Color PlateRimEdge = Color::Hex(0x7a3418);
    static constexpr Color Plate = Color::Hex(0xd97a45);
    static constexpr Color PlateGradient = Color::Hex(0x9c4522);
    static constexpr Color CoinCounterPill = WoodDark.WithAlpha(0.85f);
    static constexpr Color JarGaugeBack = Color::Hex(0x2b1d14, 0.7f);
    static constexpr Color JarGaugeFillGradient = Color::Hex(0xf0a830);
    // The small gauge under the jar button: dark amber, so its white count reads on it.
    static constexpr Color JarGaugeFill = Color::Hex(0x9a5a00);
    static constexpr Color JarGaugeFillShade = Color::Hex(0x7a4500);
    // Grid cells: the slot under a cell, the face's edge, then one face and letter per state.
    static constexpr Color CellSlot = WoodDark.WithAlpha(0.45f);
    static constexpr Color CellEdge = Color::Hex(0xd9a46c);
    static constexpr Color CellHidden = Color::Hex(0xfff6e6);
    static constexpr Color CellBonus = Color::Hex(0xffe08a);
    static constexpr Color CellHinted = Color::Hex(0xe6f2dc);
    static constexpr Color CellSolved = Tomato;
    static constexpr Color CellHintedSolved = Basil;
    static constexpr Color CellBonusSolved = Color::Hex(0xb06a00);  // dark amber: white letters read on it
    static constexpr Color LetterDark = Cocoa;
    static constexpr Color LetterHinted = BasilDark;
    static constexpr Color LetterLight = White;
    // Wheel letters, and the same letters while they are part of the selection.
    static constexpr Color WheelDisc = Flour;
    static constexpr Color WheelGlyph = Cocoa;
    static constexpr Color WheelDiscPicked = Tomato;
    static constexpr Color WheelGlyphPicked = White;
    // The labels over the jar: a new extra word, and one the jar holds already.
    static constexpr Color BonusLabel = Plum;
    static constexpr Color AgainLabel = Wood;
    static constexpr Color HandGuide = White;  // the first level's hand (its detail the icon's darker shade)
    static constexpr Color ToastBack = Color::Hex(0x2b1d14, 0.88f);  // the toasts (achievements, locked entries, sharing)
    // The ribbon and confetti of a world's, a pack's or the game's end.
    static constexpr Color RibbonBack = Basil;
    static constexpr Color RibbonText = White;
    static constexpr Color Confetti = Butter;
    static constexpr Color ConfettiEnd = Tomato.WithAlpha(0);

    // --- the engine demo (--demo): a night palette of its own, apart from the kitchen ---
    static constexpr Color DemoNight = Color::Hex(0x4a2d6b);
    static constexpr Color DemoNightGradient = Color::Hex(0x1b1030);
    static constexpr Color DemoGold = Color::Hex(0xf5c542);
    static constexpr Color DemoCream = Color::Hex(0xfff4dc);
    static constexpr Color DemoPlum = Color::Hex(0x3a2350);
    static constexpr Color DemoIconShade = Color::Hex(0x7a4a12);
    static constexpr Color DemoRing = Color::Hex(0x52d273);
    static constexpr Color DemoBar = Color::Hex(0xffd166);
    static constexpr Color DemoBarGradient = Color::Hex(0xe0542e);
    static constexpr Color DemoTrailStart = Color::Hex(0x6ec6ff);
    static constexpr Color DemoTrailEnd = Color::Hex(0xff6ec7, 0.8f);
    static constexpr Color DemoSparkEnd = Color::Hex(0xff8a3d, 0);
    static constexpr Color DemoFaintWhite = Color{1, 1, 1, 0.15f};  // the ring's track
    static constexpr Color DemoDiscWhite = Color{1, 1, 1, 0.12f};
    static constexpr Color DemoRimWhite = White.WithAlpha(0.5f);
    static constexpr Color DemoBarTrack = Color{0, 0, 0, 0.35f};
    // Behind the scenes and in the window's bars round the canvas: the kitchen wall.
    static constexpr Color Backdrop = Wall;
    static constexpr Color LockDisc = WoodDark;                  // the padlock on a locked entry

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
    // The short line that answers a tap (a locked world, a shared picture), low on the screen.
    static constexpr float kToastFont = 42;
    static constexpr float kToastWidth = 960;
    static constexpr float kToastHeight = 190;
    static constexpr float kToastY = -640;

    // --- the daily puzzle's calendar and the meaning card ---
    static constexpr float kCalendarCell = 104;   // one day of the month grid
    static constexpr float kCalendarGap = 10;
    static constexpr float kCalendarSizeFont = 28;  // a day's wheel size under its number
    static constexpr Color SolvedDay = Basil;     // a day whose puzzle was solved
    static constexpr Color Today = Tomato;        // the ring round today
    static constexpr Color OpenDay = Cream;
    static constexpr Vec2 kMeaningCard{900, 920};
    static constexpr float kMeaningFont = 44;

    // The sprite of that name; nullptr (drawn as a plain rectangle) with a warning when unknown.
    static const Sprite* GetSprite(const std::string& name);
    // Adds a sprite, or replaces the look of one of that name (its address stays the same).
    static const Sprite* DefineSprite(const Sprite& sprite);
    // "icon_<name>" for a backend icon name (see Sprite.h), defined on first use.
    static const Sprite* Icon(const std::string& iconName);
    // A letter tile glyph "glyph_<letter>", defined on first use.
    static const Sprite* Glyph(const std::string& letter);
    // The letter artwork "a" to "z" of the grid and the wheel.
    static const std::vector<const Sprite*>& LetterSprites();
    // The map's flat shapes: a rounded rectangle of that corner radius (with a thin crust edge
    // when asked), a disc, a one-colour icon and the backdrop gradient; defined on first use.
    static const Sprite* Rounded(float radius, bool withEdge = false);
    static const Sprite* FlatCircle();
    static const Sprite* FlatIcon(const std::string& iconName);
    static const Sprite* MapBackdrop();

private:
    static const Sprite* Ensure(const Sprite& made);
};

}  // namespace lumora
