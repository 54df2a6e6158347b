/*
 * Names the kinds of skill change and fetches the thresholds of a kind by its position in the
 * table.
 */
#include "battle/tables/SkillContentAndEffectCombiDB.h"

// Holds the same names in the same order as the enum in the header; a new kind goes into both.
ENUM(eSkillContentAndEffectCombiDB, Recover, StatusChange_Up, StatusChange_Down, Abnormal, AbnormalRecover,
     AbnormalAdditionalProbability, ElementResist_FireUp, ElementResist_WaterUp, ElementResist_EarthUp,
     ElementResist_WindUp, ElementResist_MoonUp, ElementResist_SunUp, ElementResist_FireDown, ElementResist_WaterDown,
     ElementResist_EarthDown, ElementResist_WindDown, ElementResist_MoonDown, ElementResist_SunDown, ElementChange,
     WeakElementBonus, NextAttackUp, NextAttackCritical, Barrier, RecastChange, HateChange, ChargeChange,
     ChainCoefChange, CriticalDamageUp, CriticalDamageDown, TogetherAttackGaugeUpOnDamage, Max);
FIELDS(SkillContentAndEffectCombiDB_Param, m_ID, m_Thresholds);
FIELDS(SkillContentAndEffectCombiDB, m_Params);

namespace SkillContentAndEffectCombiDB_Ext {

const SkillContentAndEffectCombiDB_Param& GetParam(const SkillContentAndEffectCombiDB& db,
                                                   eSkillContentAndEffectCombiDB type) {
    // The enum value is the row number: StatusChange_Down is 2 and takes the third row, whatever
    // its m_ID says.
    return db.AtOrZero(ToInt(type));
}

} // namespace SkillContentAndEffectCombiDB_Ext
