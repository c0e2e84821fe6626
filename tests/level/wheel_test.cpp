// The letter wheel: positions, trigger sides, the strip, bonus letters and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "catalogue/SettingsKeys.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

// Adds a way to compare the letters on the wheel without regard to their places.
class Wheel : public WheelPlayer {
protected:
    // A multiset keeps repeats but not order, so a lost or doubled letter shows up while a moved
    // one does not.
    static std::multiset<std::string> Letters(const std::vector<SceneObject*>& holders) {
        std::multiset<std::string> out;
        for (SceneObject* h : holders) out.insert(h->GetComponent<OfferedLetter>()->letter);
        return out;
    }
};

TEST_F(Wheel, LettersStandEvenlyFromTheTopWithTheirDrawnDiscAsHitZone) {
    // The step is 360 degrees divided by the number of letters, which need not be a whole number:
    // seven letters stand about 51.43 apart.
    struct Case {
        std::string letters;
        float step;
    } cases[] = {{"a,b,c", 120}, {"a,b,c,d", 90}, {"a,b,c,d,e", 72}, {"a,b,c,d,e,f", 60},
                 {"a,b,c,d,e,f,g", 360.f / 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        // GoogleTest runs these two only once around the whole test. Calling them by hand gives
        // each case a fresh start, and the last SetUp is paired with the framework's own TearDown.
        TearDown();
        SetUp();
        BootLevel({.letters = c.letters, .words = "ab,ba"});
        GameplayManager* gm = StartLevel();
        ASSERT_NE(gm, nullptr);
        std::vector<SceneObject*> letters = WheelLetters();
        // n letters are written with n - 1 commas, 2n - 1 characters in all. "a,b,c" has 5, and (5
        // + 1) / 2 = 3.
        ASSERT_EQ(letters.size(), (c.letters.size() + 1) / 2);
        const Vec2 centre = gm->offeredLettersHolder->WorldPosition();
        EXPECT_NEAR(centre.y, -3.2f, 1e-4f);
        for (size_t k = 0; k < letters.size(); ++k) {
            // The holder's child is turned to its place on the circle, and the tile inside it must
            // be turned back by as much to stand upright.
            SceneObject* wheelLetter = gm->offeredLettersHolder->GetChild(static_cast<int>(k));
            EXPECT_NEAR(wheelLetter->CanvasRotation(), c.step * k, 1e-3f);
            EXPECT_NEAR(letters[k]->CanvasRotation(), 0, 1e-3f);  // upright
            // Counter-clockwise from the top, one world unit out.
            const float a = (90 + c.step * k) * 3.14159265f / 180;
            // With four letters, k = 1 gives 180 degrees: cosine -1 and sine 0, so the tile is one
            // unit left of the centre.
            const Vec2 p = letters[k]->WorldPosition();
            EXPECT_NEAR(p.x, centre.x + std::cos(a), 1e-3f);
            EXPECT_NEAR(p.y, centre.y + std::sin(a), 1e-3f);
            const auto* hit = letters[k]->GetComponent<BoxCollider2D>();
            EXPECT_TRUE(hit->round);
            // Compared with the tile's own size, so a change to the tile must carry its hit zone
            // along.
            EXPECT_EQ(hit->size, letters[k]->sizeDelta);
            EXPECT_EQ(letters[k]->tag, "Letter");
        }
    }
}

TEST_F(Wheel, StripHoldsOneHiddenTileNamedAfterEachLetter) {
    BootLevel({.letters = "t,e,e,a", .words = "tee,tea"});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    SceneObject* strip = gm->selectedLettersHolder;
    ASSERT_EQ(strip->childCount(), 4);
    // Both e tiles bear the same name, so the strip is checked by index. A search by name could
    // not tell them apart.
    const char* names[] = {"t", "e", "e", "a"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(strip->GetChild(i)->name, names[i]);
        EXPECT_FALSE(strip->GetChild(i)->activeSelf());
        EXPECT_EQ(strip->GetChild(i)->GetComponent<Image>()->sprite, gm->GetLetterSprite(names[i]));
    }
}

TEST_F(Wheel, LetterSpriteIsAlphabeticalAndFallsBackToA) {
    BootLevel({});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->lettersSprites.size(), 26u);
    // The index is the distance from "a", so b is 1 and z is 25.
    EXPECT_EQ(gm->GetLetterSprite("b"), gm->lettersSprites[1]);
    EXPECT_EQ(gm->GetLetterSprite("z"), gm->lettersSprites[25]);
    // A capital, a two-byte character, an empty string, a pair of letters and a digit all take the
    // first sprite, so no input may index outside the 26.
    for (const char* other : {"A", "\xc3\xa9", "", "ab", "1"}) EXPECT_EQ(gm->GetLetterSprite(other), gm->lettersSprites[0]) << other;
    // The wheel shows each letter's own artwork.
    for (SceneObject* holder : WheelLetters()) {
        auto* letter = holder->GetComponent<OfferedLetter>();
        EXPECT_EQ(letter->letterHolder->sprite, gm->GetLetterSprite(letter->letter));
    }
}

TEST_F(Wheel, BonusLettersJoinAfterOneSecondAndFreeTheBoardAfterTwo) {
    BootLevel({.letters = "s,t,o,p,a", .words = "stop,pots,tops,post", .solvedWords = "spot", .bonus = "yes",
               .additionalLetters = "e"});
    GameplayManager* gm = StartLevel(0, 0, 0, true);
    ASSERT_NE(gm, nullptr);
    std::vector<SceneObject*> letters = WheelLetters();
    ASSERT_EQ(letters.size(), 6u);
    EXPECT_NEAR(gm->offeredLettersHolder->GetChild(5)->CanvasRotation(), 300, 1e-3f);
    EXPECT_EQ(letters[5]->GetComponent<BoxCollider2D>()->size, letters[5]->sizeDelta);
    Animator* bonus = gm->offeredLettersHolder->GetChild(5)->GetChild(0)->GetComponent<Animator>();
    EXPECT_TRUE(bonus->IsInState("BonusLetterIdle"));
    EXPECT_EQ(gm->offeredLetters.size(), 5u);

    Advance(0.95f);  // the curtain has opened, the board is still held
    EXPECT_FALSE(gm->loadingHolder->activeSelf());
    EXPECT_TRUE(GameplayManager::gameFinished());
    EXPECT_EQ(gm->offeredLetters.size(), 5u);
    Advance(0.1f);
    EXPECT_EQ(gm->offeredLetters.size(), 6u);
    EXPECT_EQ(gm->offeredLetters.back(), "e");
    EXPECT_TRUE(bonus->IsInState("BonusIdleToPosition"));
    EXPECT_TRUE(GameplayManager::gameFinished());
    Advance(0.85f);  // 1.9 s in
    EXPECT_TRUE(GameplayManager::gameFinished());
    Advance(0.15f);
    EXPECT_FALSE(GameplayManager::gameFinished());
}

TEST_F(Wheel, ShuffleSwapsLettersInPlaceAndHoldsTheBoardForOneSecond) {
    BootLevel({.letters = "s,t,a,r,e,n", .words = "stare,rat,tea"});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    const std::vector<SceneObject*> before = WheelLetters();
    std::vector<Vec2> positions;
    for (SceneObject* h : before) positions.push_back(h->WorldPosition());
    const auto multiset = Letters(before);

    ASSERT_TRUE(Press("Canvas/BtnShuffle"));
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::ShuffleUsed), 1);
    ASSERT_EQ(Events("Shuffle_Used").size(), 2u);  // both services
    EXPECT_EQ(Events("Shuffle_Used")[0].values[0], (std::pair<std::string, std::string>{"ShuffleCount", "1"}));
    EXPECT_TRUE(GameplayManager::gameFinished());
    for (int k = 0; k < gm->offeredLettersHolder->childCount(); ++k)
        EXPECT_TRUE(gm->offeredLettersHolder->GetChild(k)->GetChild(0)->GetComponent<Animator>()->IsInState("Shuffle"));
    gm->ShuffleLetters();  // ignored while the board is held
    Advance(0.9f);
    EXPECT_TRUE(GameplayManager::gameFinished());
    Advance(0.15f);
    EXPECT_FALSE(GameplayManager::gameFinished());
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::ShuffleUsed), 1);

    const std::vector<SceneObject*> after = WheelLetters();
    EXPECT_EQ(after, before);  // the same objects, in the same places
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i]->WorldPosition(), positions[i]);
        auto* letter = after[i]->GetComponent<OfferedLetter>();
        EXPECT_EQ(letter->letterHolder->sprite, gm->GetLetterSprite(letter->letter));
    }
    EXPECT_EQ(Letters(after), multiset);
}

TEST_F(Wheel, OneLetterWheelShufflesWithoutEffectButCounts) {
    BootLevel({.letters = "a", .words = "a"});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    // There is no second letter to change places with, and the call must still finish, count
    // itself and leave the letter alone.
    gm->ShuffleLetters();
    Advance(1.1f);
    EXPECT_EQ(WheelLetters()[0]->GetComponent<OfferedLetter>()->letter, "a");
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::ShuffleUsed), 1);
}

}  // namespace
}  // namespace lumora::testing
