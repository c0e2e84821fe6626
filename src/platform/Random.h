#pragma once
#include <cstdint>
#include <random>

namespace lumora {

// The game's one random source; tests seed it.
class Random {
public:
    static void Seed(std::uint32_t seed);
    // Uniform over [a, b); equal bounds yield a; b < a yields a as well.
    static int Range(int a, int b);
    // Uniform over [a, b].
    static float Range(float a, float b);
    // Uniform over [0, 1].
    static float Value();
    static std::mt19937& Engine();
};

}  // namespace lumora
