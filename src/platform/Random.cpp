#include "platform/Random.h"

#include "platform/EngineContext.h"

namespace lumora {

namespace {
struct Source {
    std::mt19937 engine{std::random_device{}()};
};
}  // namespace

std::mt19937& Random::Engine() { return EngineContext::Current().Get<Source>(EngineContext::Part::Random).engine; }

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(Engine());
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    // Closed range: draw over [0, 1] and scale.
    return a + (b - a) * Value();
}

float Random::Value() {
    // 24 bits of a draw map exactly onto [0, 1] with both ends reachable.
    const std::uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

}  // namespace lumora
