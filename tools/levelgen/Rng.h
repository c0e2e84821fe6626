#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

// A small explicit PRNG (splitmix64) so the same seed gives the same levels with any
// compiler and standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform in [0, n); n must be positive. Rejection keeps it unbiased.
    std::uint32_t Below(std::uint32_t n);
    // Uniform in [0, 1).
    double Unit();

    template <typename T>
    void Shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            const std::size_t j = Below(static_cast<std::uint32_t>(i));
            std::swap(v[i - 1], v[j]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace levelgen
