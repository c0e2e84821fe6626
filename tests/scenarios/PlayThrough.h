#pragma once
#include <string>

#include "autoplay/AutoPlayer.h"
#include "support/Harness.h"

namespace lumora::testing {

// The whole game booted from the intro on the headless backend, in a fresh data directory,
// with the player bot installed.
class PlayThrough : public Harness {
protected:
    void SetUp() override;
    void TearDown() override;

    // Boots the game and installs the bot for `levels` levels (0: the whole catalogue).
    AutoPlayer& Start(int levels, std::uint32_t seed = 7, bool giveUp = true);
    // Runs frames until the bot is done or `maxSeconds` of game time passed; true when done.
    bool RunUntilDone(float maxSeconds);

    // The sum over levels [first, last] of the catalogue (in play order) of their target words.
    static int TargetWordsOfFirstLevels(int count);
    static int StoredInt(const std::string& key);
};

}  // namespace lumora::testing
