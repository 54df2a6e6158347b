/*
 * Maps linear progress to eased progress. Only the "In" curve of each family is written out;
 * ApplyEase finds it from the enum's order and mirrors it for "Out" and "InOut", so the enum and
 * the table must change together.
 */
#include "platform/animation/Ease.h"

ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint,
     OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack,
     OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic, OutElastic, InOutElastic, Spring);

namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

/// Parabolas that each rise a quarter as high as the one before.
float BounceOut(float t) {
    // The arcs meet at height 1, where x is 1, 2 and 2.5. At t = 0.5, x is 1.375 and the second
    // arc gives about 0.766.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    return x < 1 ? x * x : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "In" curve of each family, in the order of Ease. "Out" and "InOut" are its mirror images.
constexpr float (*EASE_IN[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); },
    [](float t) { return 1 - BounceOut(1 - t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * PI / ELASTIC_PERIOD); },
};

} // namespace

float ApplyEase(Ease ease, float t) {
    // The ends are answered here because some curves miss them: the exponential one would give
    // 2^-10 at 0.
    if (t <= 0 || t >= 1 || ease <= Ease::Linear || ease > Ease::Spring) {
        return Clamp01(t);
    }
    if (ease == Ease::Spring) {
        return 1 - (1 - t) * (1 - t) * std::cos(t * t * 3 * PI);
    }
    // InOutCubic has place 5: 5 / 3 picks family 1, the cubic, and 5 % 3 picks the last case. At t
    // = 0.25 that gives 0.5^3 / 2 = 0.0625.
    const int place = ToInt(ease) - ToInt(Ease::InQuad);
    const auto in = EASE_IN[place / 3];
    switch (place % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
