#include "scenarios/PlayThrough.h"

#include "catalogue/LevelsParser.h"
#include "platform/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Game.h"
#include "app/desktop/DesktopServices.h"

namespace lumora::testing {

void PlayThrough::SetUp() { Harness::SetUp(); }

void PlayThrough::TearDown() {
    Harness::TearDown();
    DesktopServices::Uninstall();
}

AutoPlayer& PlayThrough::Start(int levels, std::uint32_t seed, bool giveUp) {
    DesktopServices::Options services;
    services.offline = true;  // nothing here needs the network; the shop stays shut
    DesktopServices::Install(services);
    GameOptions game;
    // EXPECT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(Game::Boot(game)) << Game::error();
    AutoPlayer::Options bot;
    bot.levels = levels;
    bot.seed = seed;
    bot.quitWhenDone = false;
    bot.giveUpWhenStuck = giveUp;
    return *AutoPlayer::Install(bot);
}

bool PlayThrough::RunUntilDone(float maxSeconds) {
    const float end = Engine::time() + maxSeconds;
    while (Engine::time() < end) {
        Engine::Frame();
        if (AutoPlayer::instance() && AutoPlayer::instance()->done()) return true;
    }
    return false;
}

int PlayThrough::TargetWordsOfFirstLevels(int count) {
    LevelsParser* parser = LevelsParser::levelParser();
    int sum = 0;
    for (int p = 0; p < parser->PackCount() && count > 0; ++p)
        for (int w = 0; w < parser->WorldCount(p) && count > 0; ++w)
            for (int l = 0; l < parser->LevelCount(p, w) && count > 0; ++l, --count)
                sum += static_cast<int>(parser->LevelList(p, w, l, "words").size());
    return sum;
}

int PlayThrough::StoredInt(const std::string& key) { return SettingsStore::Get().GetInt(key); }

}  // namespace lumora::testing
