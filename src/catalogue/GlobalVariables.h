#pragma once
#include "catalogue/GameSession.h"
#include <cstdint>

#include "platform/Behaviour.h"

namespace lumora {

// Run-wide counters and the flags that steer the loading curtain between scenes. One instance
// lives for the whole run; it is created before LevelsParser, whose load reads `stars`.
class GlobalVariables : public Behaviour {
public:
    static int64_t& stars() { return GameSession::Current().stars; }  // 64-bit and saturating: a long run never wraps to a negative count
    static int64_t& coins() { return GameSession::Current().coins; }
    static int32_t& hintCost() { return GameSession::Current().hintCost; }
    static bool& playLoadingDepartAtTheBegining() { return GameSession::Current().playLoadingDepartAtTheBegining; }
    static bool& backFromGameplay() { return GameSession::Current().backFromGameplay; }
    static bool& playLastLevel() { return GameSession::Current().playLastLevel; }
    static int32_t& bonusWordsRequired() { return GameSession::Current().bonusWordsRequired; }
    static int32_t& bonusWordsCollected() { return GameSession::Current().bonusWordsCollected; }
    static int32_t& bonusCoinsAmount() { return GameSession::Current().bonusCoinsAmount; }
    static GlobalVariables*& globalVariables() { return GameSession::Current().globalVariables; }

    ~GlobalVariables() override;

    // Creation: loads the counters, sets the flags, publishes the instance, survives scene loads.
    void Awake() override;

    // The creation steps without a scene object (also what Awake runs): flags reset, counters
    // read from the settings store, first-start defaults written.
    static void LoadCounters();

    // coins += value (negative for payments); stored and flushed at once.
    static void AddCoins(int64_t value);
};

}  // namespace lumora
