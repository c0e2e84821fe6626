#include "scenes/GameIcons.h"

#include <cmath>

#include "platform/render/IconPen.h"
#include "platform/render/IconRegistry.h"

namespace lumora {

namespace {

// Shared by Sound and SoundOff, which add their marks to the right of it. The box and the cone
// overlap between x 0.28 and 0.30, so no seam shows.
void Speaker(IconPen& pen) {
    const Color m = pen.main();
    pen.Box(0.10f, 0.36f, 0.30f, 0.64f, m);
    pen.Poly({{0.28f, 0.36f}, {0.52f, 0.14f}, {0.52f, 0.86f}, {0.28f, 0.64f}}, m);
}

void Star(IconPen& pen) {
    const Color m = pen.main();
    pen.Star(0.5f, 0.47f, 0.5f, 0.21f, m);
}

void Coin(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Disc(0.5f, 0.5f, 0.47f, m);
    pen.Band(0.5f, 0.5f, 0.37f, 0.05f, 0, 360, d);
    // The top point reaches 0.49 + 0.22 = 0.71, well inside the ring, so the two detail shapes
    // stay apart.
    pen.Star(0.5f, 0.49f, 0.22f, 0.1f, d);
}

void Lock(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Band(0.5f, 0.56f, 0.25f, 0.08f, 0, 180, m);
    // Straight legs carry on from the ends of the arch down to 0.45, below the body's top edge at
    // 0.50, so the shackle meets the body without a gap.
    pen.Box(0.25f, 0.45f, 0.33f, 0.57f, m);
    pen.Box(0.67f, 0.45f, 0.75f, 0.57f, m);
    pen.Box(0.16f, 0.06f, 0.84f, 0.50f, m, 0.07f);
    pen.Disc(0.5f, 0.32f, 0.07f, d);
    pen.Poly({{0.46f, 0.30f}, {0.44f, 0.14f}, {0.56f, 0.14f}, {0.54f, 0.30f}}, d);
}

void Home(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    // The chimney's foot at 0.62 lies within the roof, whose slope is at about 0.78 and 0.68 over
    // the chimney's two sides, so it seems to grow out of the roof.
    pen.Box(0.66f, 0.62f, 0.77f, 0.88f, m);
    pen.Poly({{0.06f, 0.52f}, {0.94f, 0.52f}, {0.5f, 0.93f}}, m);
    pen.Box(0.18f, 0.06f, 0.82f, 0.56f, m);
    pen.Box(0.41f, 0.06f, 0.59f, 0.36f, d, 0.03f);
}

void Pause(IconPen& pen) {
    const Color m = pen.main();
    pen.Box(0.20f, 0.14f, 0.41f, 0.86f, m, 0.05f);
    pen.Box(0.59f, 0.14f, 0.80f, 0.86f, m, 0.05f);
}

void Play(IconPen& pen) {
    const Color m = pen.main();
    pen.Poly({{0.26f, 0.12f}, {0.88f, 0.5f}, {0.26f, 0.88f}}, m);
}

void Sound(IconPen& pen) {
    const Color m = pen.main();
    Speaker(pen);
    // Both waves are centred on the cone's wide edge at x 0.52 and span 50 degrees either side of
    // the horizontal, which keeps them to the right of the speaker.
    pen.Band(0.52f, 0.5f, 0.2f, 0.065f, -50, 50, m);
    pen.Band(0.52f, 0.5f, 0.36f, 0.065f, -50, 50, m);
}

void SoundOff(IconPen& pen) {
    const Color m = pen.main();
    Speaker(pen);
    pen.Lines({{0.62f, 0.34f}, {0.90f, 0.66f}}, 0.08f, m);
    pen.Lines({{0.62f, 0.66f}, {0.90f, 0.34f}}, 0.08f, m);
}

void Shuffle(IconPen& pen) {
    const Color m = pen.main();
    pen.Lines({{0.08f, 0.28f}, {0.30f, 0.28f}, {0.62f, 0.72f}, {0.78f, 0.72f}}, 0.08f, m);
    // The first path mirrored about y 0.5, so the two cross in the middle.
    pen.Lines({{0.08f, 0.72f}, {0.30f, 0.72f}, {0.62f, 0.28f}, {0.78f, 0.28f}}, 0.08f, m);
    // The arrowheads begin at x 0.76, just before the lines end at 0.78, and are centred on the
    // line heights 0.72 and 0.28.
    pen.Poly({{0.76f, 0.86f}, {0.76f, 0.58f}, {0.94f, 0.72f}}, m);
    pen.Poly({{0.76f, 0.42f}, {0.76f, 0.14f}, {0.94f, 0.28f}}, m);
}

void Bulb(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Disc(0.5f, 0.62f, 0.31f, m);
    pen.Poly({{0.34f, 0.44f}, {0.40f, 0.28f}, {0.60f, 0.28f}, {0.66f, 0.44f}}, m);
    pen.Box(0.38f, 0.08f, 0.62f, 0.28f, d, 0.04f);
    // Has to come after the glass, or the main colour would hide the filament.
    pen.Lines({{0.42f, 0.42f}, {0.5f, 0.58f}, {0.58f, 0.42f}}, 0.035f, d);
}

void Jar(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Box(0.16f, 0.04f, 0.84f, 0.78f, m, 0.13f);
    pen.Box(0.28f, 0.74f, 0.72f, 0.86f, m);
    pen.Box(0.22f, 0.84f, 0.78f, 0.97f, d, 0.03f);
    pen.Box(0.26f, 0.20f, 0.34f, 0.60f, d, 0.04f);
}

void Close(IconPen& pen) {
    const Color m = pen.main();
    pen.Lines({{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.15f, m);
    pen.Lines({{0.2f, 0.8f}, {0.8f, 0.2f}}, 0.15f, m);
}

void Back(IconPen& pen) {
    const Color m = pen.main();
    // The shaft starts at 0.36, inside the head that reaches back to 0.46, so the joint is
    // covered.
    pen.Lines({{0.36f, 0.5f}, {0.88f, 0.5f}}, 0.13f, m);
    pen.Poly({{0.08f, 0.5f}, {0.46f, 0.16f}, {0.46f, 0.84f}}, m);
}

void Check(IconPen& pen) {
    const Color m = pen.main();
    pen.Lines({{0.14f, 0.52f}, {0.40f, 0.24f}, {0.88f, 0.78f}}, 0.15f, m);
}

void Gift(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    // The bow's loops come first: their lowest part, at 0.68, is then covered by the lid, which
    // reaches up to 0.72.
    pen.Band(0.37f, 0.80f, 0.12f, 0.05f, 0, 360, d);
    pen.Band(0.63f, 0.80f, 0.12f, 0.05f, 0, 360, d);
    pen.Box(0.14f, 0.06f, 0.86f, 0.56f, m);
    pen.Box(0.08f, 0.54f, 0.92f, 0.72f, m, 0.02f);
    pen.Box(0.44f, 0.06f, 0.56f, 0.72f, d);
}

void Video(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Box(0.04f, 0.22f, 0.66f, 0.78f, m, 0.08f);
    pen.Poly({{0.66f, 0.42f}, {0.96f, 0.22f}, {0.96f, 0.78f}, {0.66f, 0.58f}}, m);
    pen.Poly({{0.27f, 0.35f}, {0.49f, 0.5f}, {0.27f, 0.65f}}, d);
}

void Share(IconPen& pen) {
    const Color m = pen.main();
    pen.Lines({{0.24f, 0.5f}, {0.74f, 0.80f}}, 0.07f, m);
    pen.Lines({{0.24f, 0.5f}, {0.74f, 0.20f}}, 0.07f, m);
    pen.Disc(0.24f, 0.5f, 0.14f, m);
    pen.Disc(0.74f, 0.80f, 0.14f, m);
    pen.Disc(0.74f, 0.20f, 0.14f, m);
}

void Trophy(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Band(0.23f, 0.70f, 0.15f, 0.06f, 90, 270, m);
    pen.Band(0.77f, 0.70f, 0.15f, 0.06f, -90, 90, m);
    // The outline starts with the two rim corners, right and then left, and goes on from the left
    // side, so the polygon runs round once without crossing itself.
    std::vector<IconPen::UV> bowl{{0.76f, 0.92f}, {0.24f, 0.92f}};
    for (int i = 0; i <= 16; ++i) {
        // Walks the lower half of an ellipse from 180 to 360 degrees: i = 0 gives (0.24, 0.64), i
        // = 8 the lowest point (0.5, 0.32) and i = 16 gives (0.76, 0.64). The stem's top at 0.36
        // reaches into that lowest part.
        float a = (180.f + 180.f * i / 16) * 3.14159265f / 180.f;
        bowl.push_back({0.5f + 0.26f * std::cos(a), 0.64f + 0.32f * std::sin(a)});
    }
    pen.Poly(bowl, m);
    pen.Box(0.45f, 0.18f, 0.55f, 0.36f, m);
    pen.Box(0.28f, 0.04f, 0.72f, 0.20f, m, 0.03f);
    pen.Star(0.5f, 0.66f, 0.13f, 0.06f, d);
}

void Gamepad(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Box(0.04f, 0.24f, 0.96f, 0.76f, m, 0.22f);
    // Two crossing bars, both 0.24 long and centred on (0.28, 0.5), make the direction pad.
    pen.Box(0.16f, 0.45f, 0.40f, 0.55f, d);
    pen.Box(0.23f, 0.38f, 0.33f, 0.62f, d);
    pen.Disc(0.68f, 0.57f, 0.065f, d);
    pen.Disc(0.80f, 0.45f, 0.065f, d);
}

void Heart(IconPen& pen) {
    const Color m = pen.main();
    pen.Disc(0.31f, 0.64f, 0.21f, m);
    pen.Disc(0.69f, 0.64f, 0.21f, m);
    // The side corners lie just inside the discs, about 0.207 from their centres against a radius
    // of 0.21, so the straight sides leave the curves without a step. The top corner at 0.66 stays
    // below the notch between the discs, at about 0.73, so the heart keeps its dip.
    pen.Poly({{0.115f, 0.57f}, {0.5f, 0.08f}, {0.885f, 0.57f}, {0.5f, 0.66f}}, m);
}

void Plate(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Disc(0.5f, 0.5f, 0.47f, m);
    pen.Band(0.5f, 0.5f, 0.33f, 0.04f, 0, 360, d);
}

void ChefHat(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Disc(0.28f, 0.62f, 0.19f, m);
    pen.Disc(0.72f, 0.62f, 0.19f, m);
    pen.Disc(0.5f, 0.72f, 0.23f, m);
    // The box reaches up to 0.56, into discs whose lowest points are at 0.43 and 0.49, so the
    // parts join.
    pen.Box(0.28f, 0.12f, 0.72f, 0.56f, m);
    pen.Box(0.28f, 0.12f, 0.72f, 0.24f, d);
}

// A pointing hand, the fingertip at the top left (0.38, 0.97): the first level's guide.
void Hand(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Box(0.30f, 0.42f, 0.46f, 0.98f, m, 0.08f);  // the pointing finger
    pen.Box(0.26f, 0.08f, 0.80f, 0.58f, m, 0.14f);  // the palm
    pen.Disc(0.56f, 0.56f, 0.09f, m);               // curled fingers
    pen.Disc(0.71f, 0.52f, 0.085f, m);
    pen.Box(0.12f, 0.24f, 0.34f, 0.46f, m, 0.09f);  // the thumb
    pen.Box(0.33f, 0.84f, 0.43f, 0.95f, d, 0.03f);  // the nail
    pen.Box(0.30f, 0.02f, 0.76f, 0.14f, d, 0.04f);  // the cuff
}

// Two notes on one beam: music, told apart from the speaker of the sound effects.
void Music(IconPen& pen) {
    const Color m = pen.main();
    pen.Disc(0.27f, 0.22f, 0.14f, m);
    pen.Disc(0.73f, 0.30f, 0.14f, m);
    pen.Box(0.35f, 0.22f, 0.42f, 0.84f, m);
    pen.Box(0.81f, 0.30f, 0.88f, 0.92f, m);
    pen.Poly({{0.35f, 0.74f}, {0.88f, 0.82f}, {0.88f, 0.94f}, {0.35f, 0.86f}}, m);
}

// A toothed wheel: the settings.
void Gear(IconPen& pen) {
    const Color m = pen.main();
    pen.Band(0.5f, 0.5f, 0.32f, 0.14f, 0, 360, m);
    for (int i = 0; i < 8; ++i) {
        const float a = 3.14159265f * 2 * i / 8, c = std::cos(a), s = std::sin(a);
        auto at = [&](float along, float across) {
            return IconPen::UV{0.5f + c * along - s * across, 0.5f + s * along + c * across};
        };
        pen.Poly({at(0.28f, -0.07f), at(0.46f, -0.06f), at(0.46f, 0.06f), at(0.28f, 0.07f)}, m);
    }
}

// A phone with buzz lines on both sides.
void Vibrate(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Box(0.34f, 0.12f, 0.66f, 0.88f, m, 0.06f);
    pen.Box(0.39f, 0.22f, 0.61f, 0.76f, d, 0.02f);
    pen.Lines({{0.22f, 0.30f}, {0.16f, 0.40f}, {0.22f, 0.50f}, {0.16f, 0.60f}, {0.22f, 0.70f}}, 0.05f, m);
    pen.Lines({{0.78f, 0.30f}, {0.84f, 0.40f}, {0.78f, 0.50f}, {0.84f, 0.60f}, {0.78f, 0.70f}}, 0.05f, m);
}

// A ball with speed lines behind it: motion.
void Motion(IconPen& pen) {
    const Color m = pen.main();
    pen.Disc(0.66f, 0.5f, 0.22f, m);
    pen.Box(0.06f, 0.62f, 0.38f, 0.70f, m, 0.04f);
    pen.Box(0.12f, 0.46f, 0.38f, 0.54f, m, 0.04f);
    pen.Box(0.06f, 0.30f, 0.38f, 0.38f, m, 0.04f);
}

// A ring, half of it filled: contrast.
void Contrast(IconPen& pen) {
    const Color m = pen.main();
    pen.Band(0.5f, 0.5f, 0.42f, 0.08f, 0, 360, m);
    pen.Band(0.5f, 0.5f, 0.30f, 0.30f, -90, 90, m);
}

// A large and a small letter A: text size.
void TextSize(IconPen& pen) {
    const Color m = pen.main();
    pen.Lines({{0.06f, 0.10f}, {0.33f, 0.88f}, {0.60f, 0.10f}}, 0.09f, m);
    pen.Box(0.17f, 0.34f, 0.49f, 0.42f, m);
    pen.Lines({{0.60f, 0.10f}, {0.76f, 0.56f}, {0.92f, 0.10f}}, 0.07f, m);
    pen.Box(0.67f, 0.24f, 0.85f, 0.30f, m);
}

// The bar laid across a switch's icon while it is off.
void SwitchedOff(IconPen& pen) {
    const Color m = pen.main();
    const Color d = pen.detail();
    pen.Lines({{0.12f, 0.88f}, {0.88f, 0.12f}}, 0.21f, d);
    pen.Lines({{0.14f, 0.86f}, {0.86f, 0.14f}}, 0.12f, m);
}

// A question mark on a card: how to play.
void Question(IconPen& pen) {
    const Color m = pen.main();
    pen.Band(0.5f, 0.66f, 0.24f, 0.10f, -90, 180, m);
    pen.Box(0.45f, 0.28f, 0.55f, 0.48f, m);
    pen.Disc(0.5f, 0.14f, 0.07f, m);
}

struct Entry {
    const char* name;
    IconRegistry::Painter paint;
};

const Entry kIcons[] = {
    {"star", Star},
    {"coin", Coin},
    {"lock", Lock},
    {"home", Home},
    {"pause", Pause},
    {"play", Play},
    {"sound", Sound},
    {"sound_off", SoundOff},
    {"shuffle", Shuffle},
    {"bulb", Bulb},
    {"jar", Jar},
    {"close", Close},
    {"back", Back},
    {"check", Check},
    {"gift", Gift},
    {"video", Video},
    {"share", Share},
    {"trophy", Trophy},
    {"gamepad", Gamepad},
    {"heart", Heart},
    {"plate", Plate},
    {"chef_hat", ChefHat},
    {"hand", Hand},
    {"music", Music},
    {"gear", Gear},
    {"vibrate", Vibrate},
    {"motion", Motion},
    {"contrast", Contrast},
    {"text_size", TextSize},
    {"question", Question},
    {"switched_off", SwitchedOff},
};

}  // namespace

void GameIcons::Register() {
    for (const Entry& icon : kIcons) IconRegistry::Register(icon.name, icon.paint);
}

const std::vector<std::string>& GameIcons::Names() {
    // Copied from the table on the first call; later calls return the same vector, so references
    // to it stay valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Entry& icon : kIcons) v.push_back(icon.name);
        return v;
    }();
    return names;
}

}  // namespace lumora
