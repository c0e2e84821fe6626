/*
 * Advances one 64-bit state per draw and derives integers and fractions from it, so the order of
 * calls decides the results.
 */
#include "Rng.h"

namespace levelgen {

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rng::Below(std::uint32_t n) {
    // The limit is a multiple of n, which makes remainders equally likely: for n = 10, draws
    // ending in 610 to 615 at the very top are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t x;
    do {
        x = Next();
    } while (x >= limit);
    return static_cast<std::uint32_t>(x % n);
}

double Rng::Unit() {
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace levelgen
