/*
 * Lists the names of the tuning constants and the reflected fields of their table, and reads a
 * constant by its position.
 */
#include "data/master/tables/VelkaDefineDB.h"

// Keep these names in step with the enum in the header when a constant is added or removed.
ENUM(eVelkaDefineDB, UpgradeSameElementBonus, UpgradeBonus_0, UpgradeBonus_1, UpgradeBonus_2, UpgradeProbability_0,
     UpgradeProbability_1, UpgradeProbability_2, WeaponUpgradeBonus_0, WeaponUpgradeBonus_1, WeaponUpgradeBonus_2,
     WeaponUpgradeProbability_0, WeaponUpgradeProbability_1, WeaponUpgradeProbability_2, WeaponLimitExtendNum,
     WeaponLimitExtendAmount, WeaponLimitExtendMax, RoomObjectLimitExtendNum, RoomObjectLimitExtendAmount,
     RoomObjectLimitExtendMax, BattleContinueAmount, ReduceBuildTimeTownFacilityAmount,
     ReduceBuildTimeTownFacilityPeriod, StaminaAdditiveAmount, MonthlyPurchaseAmount_Under15,
     MonthlyPurchaseAmount_From16To19, TownFacilityLimitExtendNum, TownFacilityLimitExtendAmount,
     TownFacilityLimitExtendMax, UpgradeWeaponMaterialBonus, ChestDrawCountMax, CharacterLimitBreakCountMax,
     DisableDownloadSizeCheck, DisableDownloadSizeCheckADV, UserFavoriteMemberNum,
     NowLoadingDisplayStartTimeOnUniqueSkill, RoomCharacterMoveEnableMove, PresentListWaitTimeUntilReload,
     DisableDownloadSizeCheckMovie, Max);
FIELDS(VelkaDefineDB_Param, m_ID, m_Value);
FIELDS(VelkaDefineDB, m_Params);

namespace VelkaDefineDB_Ext {

// The enum's number is the row's position and m_ID is not compared, so the rows must stand in enum
// order. UpgradeBonus_0 is 1 and therefore reads the second row.
float GetValue(const VelkaDefineDB& db, eVelkaDefineDB eDef) {
    return db.AtOrZero(ToInt(eDef)).m_Value;
}

} // namespace VelkaDefineDB_Ext
