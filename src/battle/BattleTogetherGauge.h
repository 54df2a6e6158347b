#pragma once

#include "platform/core/Reflection.h"

/// The together gauge, 0 to 3. The saved battle and the timeline hold the same record.
struct BattleTogetherGauge {
    RECORD(BattleTogetherGauge);

    float GetValue() const { return Val; }
    /// Adds the change and a millionth, so that sums of tenths never fall just short of a whole bar.
    float CalcGauge(float value);
    void ResetGauge() { Val = 0; }

    /// Bars of the gauge, 0 to BattleDefine::TOGETHER_GAUGE_MAX.
    float Val = 0;
};
