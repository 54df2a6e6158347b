/*
 * Applies changes to the gauge, clamped at both ends, so a negative change spends it.
 */
#include "battle/BattleTogetherGauge.h"

#include "battle/BattleDefine.h"

FIELDS(BattleTogetherGauge, Val);

float BattleTogetherGauge::CalcGauge(float value) {
    constexpr float NUDGE = 0.000001f;
    Val = std::clamp(Val + value + NUDGE, 0.0f, BattleDefine::TOGETHER_GAUGE_MAX);
    return Val;
}
