/*
 * All draws advance one shared 64-bit state, so a sequence depends on the seed and on the number
 * of draws before it. Save and Restore return to a point in it.
 */
#include "platform/core/Random.h"

namespace {

Random::State s_State = 0;

/// SplitMix64: its whole state is one word, which makes saving and restoring trivial.
uint32_t NextBits() {
    uint64_t bits = s_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

} // namespace

ON_RUN_RESET {
    s_State = 0;
}

void Random::Seed(int seed) {
    s_State = static_cast<uint32_t>(seed);
}
Random::State Random::Save() {
    return s_State;
}
void Random::Restore(State state) {
    s_State = state;
}

int Random::Range(int min, int max) {
    const uint64_t span = std::abs(int64_t{max} - min);
    // The upper half of the product scales 32 random bits to the span: with a span of 6, the
    // middle draw 2^31 gives 3.
    const auto step = static_cast<int64_t>(NextBits() * span >> 32);
    return static_cast<int>(max >= min ? min + step : min - step);
}

float Random::Range(float min, float max) {
    return Clamp(LerpUnclamped(min, max, Unit()), std::min(min, max), std::max(min, max));
}

float Random::Unit() {
    // 23 bits fit a float exactly, so both 0 and 1 can come out.
    constexpr uint32_t STEPS = (1 << 23) - 1;
    return static_cast<float>(NextBits() & STEPS) / STEPS;
}

Vector3 Random::OnUnitSphere() {
    // An even spread in height gives an even spread over the sphere's surface.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}
