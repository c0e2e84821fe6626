#include "scenes/LevelClips.h"

#include <memory>
#include <string>

#include "level/BonusJar.h"
#include "platform/anim/Animator.h"
#include "scenes/LevelLayout.h"
#include "scenes/Theme.h"

namespace lumora {

namespace {

using P = AnimationClip::Property;
using Ease = AnimationClip::Ease;

// The face colour of a cell, set at once.
void Face(AnimationClip& c, Color color) {
    // A single key with Step sets the value at time 0 and holds it. The alpha is not written here,
    // whereas Letter below sets it as well.
    c.Add("", P::ColorR, {{0, color.r}}, Ease::Step);
    c.Add("", P::ColorG, {{0, color.g}}, Ease::Step);
    c.Add("", P::ColorB, {{0, color.b}}, Ease::Step);
}

void Letter(AnimationClip& c, bool shown, Color color) {
    // Tracks carry numbers, so on and off are written as 1 and 0.
    c.Add("LetterImage", P::ImageEnabled, {{0, shown ? 1.f : 0.f}}, Ease::Step);
    c.Add("LetterImage", P::ColorR, {{0, color.r}}, Ease::Step);
    c.Add("LetterImage", P::ColorG, {{0, color.g}}, Ease::Step);
    c.Add("LetterImage", P::ColorB, {{0, color.b}}, Ease::Step);
    c.Add("LetterImage", P::ColorA, {{0, color.a}}, Ease::Step);
}

void Coin(AnimationClip& c, bool shown) { c.Add("CoinMark", P::Active, {{0, shown ? 1.f : 0.f}}, Ease::Step); }

// The high-contrast marks of a state (their holder shows only in high contrast).
void Marks(AnimationClip& c, bool found, bool hinted) {
    c.Add("ContrastMarks/Found", P::Active, {{0, found ? 1.f : 0.f}}, Ease::Step);
    c.Add("ContrastMarks/Hinted", P::Active, {{0, hinted ? 1.f : 0.f}}, Ease::Step);
}

// A little pop: the cell grows and settles.
void Pop(AnimationClip& c, float t, float peak = 1.18f) {
    // Grows from 0.85 to the peak at 55% of the time and then settles: with t = 0.4 the peak comes
    // at 0.22 seconds. It must end at 1, because a cell state without a pop does not write the
    // scale.
    c.Add("", P::Scale, {{0, 0.85f}, {t * 0.55f, peak}, {t, 1}});
}

std::shared_ptr<AnimationClip> CellState(const std::string& name, Color face, bool letterShown, Color letter,
                                         bool coin, bool pop) {
    const float t = pop ? LevelClips::kRevealSeconds : 0.f;
    auto c = AnimationClip::Make(name, t);
    Face(*c, face);
    Letter(*c, letterShown, letter);
    Coin(*c, coin);
    Marks(*c, name.find("Solved") != std::string::npos, name.find("Hinted") != std::string::npos);
    if (pop) Pop(*c, t);
    return c;
}

}  // namespace

void LevelClips::Cell(Animator& a) {
    using C = Theme;
    struct Named {
        const char* name;
        ClipPtr clip;
    };
    // Every cell of every grid plays the same seven clips: made once, shared (clips are read-only).
    static const Named states[] = {
        {"Empty", CellState("Empty", C::CellHidden, false, C::LetterDark, false, false)},
        {"BonusLetterIdle", CellState("BonusLetterIdle", C::CellBonus, false, C::LetterDark, true, true)},
        {"Hinted", CellState("Hinted", C::CellHinted, true, C::LetterHinted, false, true)},
        {"BonusLetterHinted", CellState("BonusLetterHinted", C::CellBonus, true, C::LetterHinted, true, true)},
        {"Solved", CellState("Solved", C::CellSolved, true, C::LetterLight, false, true)},
        {"HintedSolved", CellState("HintedSolved", C::CellHintedSolved, true, C::LetterLight, false, true)},
        {"BonusLetterSolved", CellState("BonusLetterSolved", C::CellBonusSolved, true, C::LetterLight, true, true)},
    };
    for (const Named& s : states) a.AddState(s.name, s.clip);
    a.defaultState = "Empty";
}

void LevelClips::WheelLetter(Animator& a) {
    auto idle = AnimationClip::Make("Idle", 0);
    idle->Add("", P::Scale, {{0, 1}}, Ease::Step);
    a.AddState("Idle", idle);

    auto waiting = AnimationClip::Make("BonusLetterIdle", 1.2f, true);
    waiting->Add("", P::Scale, {{0, kBonusWaitScale}}, Ease::Step);
    waiting->Add("LetterHolder", P::Scale, {{0, 1}, {0.6f, 1.15f}, {1.2f, 1}}).Decorative();
    a.AddState("BonusLetterIdle", waiting);

    auto moveIn = AnimationClip::Make("BonusIdleToPosition", kBonusMoveSeconds);
    moveIn->Add("", P::Scale, {{0, kBonusWaitScale}, {kBonusMoveSeconds * 0.8f, 1.06f}, {kBonusMoveSeconds, 1}});
    moveIn->Add("LetterHolder", P::Scale, {{0, 1}}, Ease::Step);
    a.AddState("BonusIdleToPosition", moveIn, "Idle");

    // The letters gather at the centre while they swap, then spread out again.
    auto shuffle = AnimationClip::Make("Shuffle", kShuffleSeconds);
    shuffle->Add("", P::Scale, {{0, 1}, {0.35f, 0.05f}, {0.45f, 0.05f}, {0.85f, 1.05f}, {kShuffleSeconds, 1}});
    a.AddState("Shuffle", shuffle, "Idle");
    a.defaultState = "Idle";
}

void LevelClips::Strip(Animator& a) {
    auto hidden = AnimationClip::Make("Hidden", 0);
    hidden->Add("", P::Alpha, {{0, 0}}, Ease::Step);
    a.AddState("Hidden", hidden);

    auto visible = AnimationClip::Make("SelectedLettersVisibleIdle", 0.12f);
    visible->Add("", P::Alpha, {{0, 0}, {0.12f, 1}});
    visible->Add("", P::Scale, {{0, 0.9f}, {0.12f, 1}});
    a.AddState("SelectedLettersVisibleIdle", visible);

    auto correct = AnimationClip::Make("CorrectWord", 0.5f);
    correct->Add("", P::Alpha, {{0, 1}, {0.3f, 1}, {0.5f, 0}});
    correct->Add("", P::Scale, {{0, 1}, {0.15f, 1.15f}, {0.5f, 1.2f}});
    correct->Add("", P::PositionY, {{0, LevelLayout::kStripY}, {0.5f, LevelLayout::kStripY + 120}});
    a.AddState("CorrectWord", correct, "Hidden");

    auto already = AnimationClip::Make("AlreadyFoundWord", 0.55f);
    already->Add("", P::Alpha, {{0, 1}, {0.4f, 1}, {0.55f, 0}});
    already->Add("", P::Scale, {{0, 1}, {0.1f, 1.1f}, {0.2f, 1}, {0.3f, 1.1f}, {0.4f, 1}}).Decorative();
    a.AddState("AlreadyFoundWord", already, "Hidden");

    auto extra = AnimationClip::Make("AdditionalWord", 0.6f);
    extra->Add("", P::Alpha, {{0, 1}, {0.35f, 1}, {0.6f, 0}});
    extra->Add("", P::Scale, {{0, 1}, {0.6f, 0.4f}});
    a.AddState("AdditionalWord", extra, "Hidden");

    auto wrong = AnimationClip::Make("WrongWord", 0.5f);
    wrong->Add("", P::PositionX, {{0, 0}, {0.06f, -30}, {0.14f, 30}, {0.22f, -20}, {0.3f, 15}, {0.36f, 0}})
        .Decorative();
    wrong->Add("", P::Alpha, {{0, 1}, {0.36f, 1}, {0.5f, 0}});
    a.AddState("WrongWord", wrong, "Hidden");
    a.defaultState = "Hidden";
}

void LevelClips::Jar(Animator& a) {
    auto idle = AnimationClip::Make("ExtraWordsJarIdleAnimation", 0);
    idle->Add("", P::Scale, {{0, 1}}, Ease::Step);
    idle->Add("", P::Rotation, {{0, 0}}, Ease::Step);
    idle->Add("Glow", P::Active, {{0, 0}}, Ease::Step);
    a.AddState("ExtraWordsJarIdleAnimation", idle);

    auto open = AnimationClip::Make("ExtraWordsJarOpenAnimation", 1.2f, true);
    // A full jar shakes and glows; with less motion the glow alone tells it.
    open->Add("", P::Rotation, {{0, 0}, {0.15f, 8}, {0.3f, -8}, {0.45f, 5}, {0.6f, 0}, {1.2f, 0}}).Decorative();
    open->Add("", P::Scale, {{0, 1}, {0.3f, 1.1f}, {0.6f, 1}, {1.2f, 1}}).Decorative();
    open->Add("Glow", P::Active, {{0, 1}}, Ease::Step);
    open->Add("Glow", P::Scale, {{0, 0.9f}, {0.6f, 1.15f}, {1.2f, 0.9f}}).Decorative();
    a.AddState("ExtraWordsJarOpenAnimation", open);

    auto word = AnimationClip::Make("JarExtraWord", 0.45f);
    word->Add("", P::Scale, {{0, 1}, {0.25f, 1}, {0.33f, 1.25f}, {0.45f, 1}});
    word->Add("", P::Rotation, {{0, 0}}, Ease::Step);
    a.AddState("JarExtraWord", word, "ExtraWordsJarIdleAnimation");

    auto again = AnimationClip::Make("JarAlreadyHas", 0.5f);
    again->Add("", P::Rotation, {{0, 0}, {0.1f, -10}, {0.22f, 10}, {0.34f, -6}, {0.5f, 0}});
    again->Add("", P::Scale, {{0, 1}, {0.25f, 0.92f}, {0.5f, 1}});
    a.AddState("JarAlreadyHas", again, "ExtraWordsJarIdleAnimation");
    a.defaultState = "ExtraWordsJarIdleAnimation";
}

void LevelClips::WordIntoJar(Animator& a, float fromX, float fromY, float toX, float toY) {
    auto hidden = AnimationClip::Make("Hidden", 0);
    hidden->Add("", P::Alpha, {{0, 0}}, Ease::Step);
    hidden->Add("BonusLabel", P::Active, {{0, 0}}, Ease::Step);
    hidden->Add("AgainLabel", P::Active, {{0, 0}}, Ease::Step);
    a.AddState("Hidden", hidden);

    // The label holds a moment over the strip so it can be read, then flies into the jar.
    const float t = BonusJar::kWordFlightSeconds, hold = 0.25f;
    auto fly = AnimationClip::Make("ExtraWordFound", hold + t);
    // Each moving clip switches on exactly one of the two labels and switches the other off, so a
    // replay cannot show the text of the previous one.
    fly->Add("BonusLabel", P::Active, {{0, 1}}, Ease::Step);
    fly->Add("AgainLabel", P::Active, {{0, 0}}, Ease::Step);
    // With a flight of 0.8 seconds the clip lasts 1.05: the label stays solid until 0.89 and fades
    // over the rest, as it reaches the jar.
    fly->Add("", P::Alpha, {{0, 1}, {hold + t * 0.8f, 1}, {hold + t, 0}});
    fly->Add("", P::PositionX, {{0, fromX}, {hold, fromX}, {hold + t, toX}});
    // Lifts 30 units during the hold and 10 more in the first 30% of the flight before heading for
    // the jar, while x only starts to change after the hold, so the path is a curve and not a
    // straight line.
    fly->Add("", P::PositionY, {{0, fromY}, {hold, fromY + 30}, {hold + t * 0.3f, fromY + 40}, {hold + t, toY}});
    fly->Add("", P::Scale, {{0, 0.6f}, {0.12f, 1.15f}, {hold, 1}, {hold + t, 0.3f}});
    a.AddState("ExtraWordFound", fly, "Hidden");

    // Just under the strip's word, where the eye is, and it stays out of the jar.
    const float rise = 0.9f, overX = fromX, overY = fromY - 70;
    auto again = AnimationClip::Make("ExtraWordAgain", rise);
    again->Add("BonusLabel", P::Active, {{0, 0}}, Ease::Step);
    again->Add("AgainLabel", P::Active, {{0, 1}}, Ease::Step);
    again->Add("", P::Alpha, {{0, 0}, {0.12f, 1}, {0.65f, 1}, {rise, 0}});
    again->Add("", P::PositionX, {{0, overX}}, Ease::Step);
    // Rises from 110 below the start height to 70 below it in 0.25 seconds, then drifts to 40
    // below it, so it stays under the word throughout.
    again->Add("", P::PositionY, {{0, overY - 40}, {0.25f, overY}, {rise, overY + 30}});
    again->Add("", P::Scale, {{0, 0.8f}, {0.15f, 1}}, Ease::Step);
    a.AddState("ExtraWordAgain", again, "Hidden");
    a.defaultState = "Hidden";
}

void LevelClips::Ribbon(Animator& a) {
    auto show = AnimationClip::Make("Show", 0.5f);
    show->Add("", P::Scale, {{0, 0.2f}, {0.3f, 1.12f}, {0.5f, 1}});
    // Ends at -2 degrees, and with no state to follow, the ribbon keeps that slight tilt.
    show->Add("", P::Rotation, {{0, -12}, {0.3f, 3}, {0.5f, -2}});
    a.AddState("Show", show);
    a.defaultState = "Show";
}

void LevelClips::Banner(Animator& a) {
    auto hidden = AnimationClip::Make("Hidden", 0);
    hidden->Add("", P::Alpha, {{0, 0}}, Ease::Step);
    a.AddState("Hidden", hidden);
    // It waits for the curtain that brings the player in to open.
    const float in = kBannerLeadIn, end = kBannerLeadIn + kBannerSeconds;
    auto show = AnimationClip::Make("Show", end);
    // The doubled first keys hold the banner invisible through the lead-in. The fade-in ends at in
    // + 0.15 and the fade-out starts at end - 0.3, so kBannerSeconds must be above 0.45 to keep
    // the keys in order.
    show->Add("", P::Alpha, {{0, 0}, {in, 0}, {in + 0.15f, 1}, {end - 0.3f, 1}, {end, 0}});
    show->Add("", P::Scale, {{0, 0.4f}, {in, 0.4f}, {in + 0.25f, 1.1f}, {in + 0.4f, 1}});
    a.AddState("Show", show, "Hidden");
    a.defaultState = "Hidden";
}

void LevelClips::Row(Animator& a) {
    auto idle = AnimationClip::Make("Idle", 0);
    idle->Add("", P::Alpha, {{0, 1}}, Ease::Step);
    idle->Add("", P::Scale, {{0, 1}}, Ease::Step);
    a.AddState("Idle", idle);
    auto flash = AnimationClip::Make("Flash", kRowFlashSeconds);
    // Two blinks of 0.2 seconds each. The last key only holds the row solid to the end, so
    // kRowFlashSeconds must not be less than 0.4.
    flash->Add("", P::Alpha, {{0, 1}, {0.1f, 0.35f}, {0.2f, 1}, {0.3f, 0.35f}, {0.4f, 1}, {kRowFlashSeconds, 1}});
    flash->Add("", P::Scale, {{0, 1}, {0.1f, 1.07f}, {0.2f, 1}, {0.3f, 1.07f}, {0.4f, 1}});
    a.AddState("Flash", flash, "Idle");
    a.defaultState = "Idle";
}

void LevelClips::Streak(Animator& a) {
    auto hidden = AnimationClip::Make("Hidden", 0);
    hidden->Add("", P::Alpha, {{0, 0}}, Ease::Step);
    a.AddState("Hidden", hidden);

    auto show = AnimationClip::Make("GameTextAnimation", 1.3f);
    show->Add("", P::Alpha, {{0, 0}, {0.12f, 1}, {1.0f, 1}, {1.3f, 0}});
    // Pops to 1.2 and settles by 0.4 seconds, then creeps on to 1.05 so that the text keeps moving
    // while it is read and fades.
    show->Add("", P::Scale, {{0, 0.3f}, {0.25f, 1.2f}, {0.4f, 1}, {1.3f, 1.05f}});
    show->Add("", P::Rotation, {{0, -8}, {0.25f, 3}, {0.4f, 0}});
    a.AddState("GameTextAnimation", show, "Hidden");
    a.defaultState = "Hidden";
}

void LevelClips::Star(Animator& a) {
    auto idle = AnimationClip::Make("Idle", 0);
    idle->Add("", P::Scale, {{0, 1}}, Ease::Step);
    a.AddState("Idle", idle);
    auto add = AnimationClip::Make("AddStar", 0.45f);
    add->Add("", P::Scale, {{0, 1}, {0.15f, 1.35f}, {0.45f, 1}});
    // Has to come back to 0 by itself, since "Idle" resets only the scale.
    add->Add("", P::Rotation, {{0, 0}, {0.15f, -10}, {0.3f, 6}, {0.45f, 0}});
    a.AddState("AddStar", add, "Idle");
    a.defaultState = "Idle";
}

void LevelClips::AddCoins(Animator& a) {
    auto hidden = AnimationClip::Make("Hidden", 0);
    hidden->Add("", P::Alpha, {{0, 0}}, Ease::Step);
    a.AddState("Hidden", hidden);
    auto add = AnimationClip::Make("AddCoinsAnimation", 1.4f);
    add->Add("", P::Alpha, {{0, 0}, {0.15f, 1}, {1.0f, 1}, {1.4f, 0}});
    // Climbs 60 units in the first 0.3 seconds and another 60 over the remaining 1.1, so it moves
    // slowly while it is fully visible.
    add->Add("", P::PositionY, {{0, -60}, {0.3f, 0}, {1.4f, 60}});
    add->Add("", P::Scale, {{0, 0.5f}, {0.2f, 1.2f}, {0.35f, 1}});
    a.AddState("AddCoinsAnimation", add, "Hidden");
    a.defaultState = "Hidden";
}

}  // namespace lumora
