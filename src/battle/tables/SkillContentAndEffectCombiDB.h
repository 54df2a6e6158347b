/*
 * Lays out the thresholds for each kind of skill change. The enum and the table belong together: a
 * kind's value is the position of its row.
 */
#pragma once

#include "data/master/Table.h"

// A kind put in the middle shifts those after it onto other rows, unless the table gets its new
// row at the same place.
enum class eSkillContentAndEffectCombiDB {
    Recover,
    StatusChange_Up,
    StatusChange_Down,
    Abnormal,
    AbnormalRecover,
    AbnormalAdditionalProbability,
    ElementResist_FireUp,
    ElementResist_WaterUp,
    ElementResist_EarthUp,
    ElementResist_WindUp,
    ElementResist_MoonUp,
    ElementResist_SunUp,
    // The elements run in the same order as in the Up block, six places on: FireUp is 6, FireDown
    // 12.
    ElementResist_FireDown,
    ElementResist_WaterDown,
    ElementResist_EarthDown,
    ElementResist_WindDown,
    ElementResist_MoonDown,
    ElementResist_SunDown,
    ElementChange,
    WeakElementBonus,
    NextAttackUp,
    NextAttackCritical,
    Barrier,
    RecastChange,
    HateChange,
    ChargeChange,
    ChainCoefChange,
    CriticalDamageUp,
    CriticalDamageDown,
    TogetherAttackGaugeUpOnDamage,
    // The number of kinds, 30, and not a row.
    Max,
};

struct SkillContentAndEffectCombiDB_Param {
    RECORD(SkillContentAndEffectCombiDB_Param);

    // Not used by GetParam, which goes by position.
    uint8_t m_ID = 0;
    std::vector<float> m_Thresholds;
};

/// The strengths at which a change shows its next grade, by position.
class SkillContentAndEffectCombiDB : public Table<SkillContentAndEffectCombiDB_Param> {
    RECORD(SkillContentAndEffectCombiDB, Asset);
};

namespace SkillContentAndEffectCombiDB_Ext {

const SkillContentAndEffectCombiDB_Param& GetParam(const SkillContentAndEffectCombiDB& db,
                                                   eSkillContentAndEffectCombiDB type);

} // namespace SkillContentAndEffectCombiDB_Ext
