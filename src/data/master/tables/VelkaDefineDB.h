/*
 * Declares the tuning constants as an enum and a table of number rows. The two are tied by order
 * alone: GetValue turns an enum value into a row position.
 */
#pragma once

#include "data/master/Table.h"

// The values count up from 0 without gaps. A name inserted in the middle shifts all the later ones
// to other rows, so the table's data has to change along with it.
enum class eVelkaDefineDB {
    UpgradeSameElementBonus,
    UpgradeBonus_0,
    UpgradeBonus_1,
    UpgradeBonus_2,
    UpgradeProbability_0,
    UpgradeProbability_1,
    UpgradeProbability_2,
    WeaponUpgradeBonus_0,
    WeaponUpgradeBonus_1,
    WeaponUpgradeBonus_2,
    WeaponUpgradeProbability_0,
    WeaponUpgradeProbability_1,
    WeaponUpgradeProbability_2,
    WeaponLimitExtendNum,
    WeaponLimitExtendAmount,
    WeaponLimitExtendMax,
    RoomObjectLimitExtendNum,
    RoomObjectLimitExtendAmount,
    RoomObjectLimitExtendMax,
    BattleContinueAmount,
    ReduceBuildTimeTownFacilityAmount,
    ReduceBuildTimeTownFacilityPeriod,
    StaminaAdditiveAmount,
    MonthlyPurchaseAmount_Under15,
    MonthlyPurchaseAmount_From16To19,
    TownFacilityLimitExtendNum,
    TownFacilityLimitExtendAmount,
    TownFacilityLimitExtendMax,
    UpgradeWeaponMaterialBonus,
    ChestDrawCountMax,
    CharacterLimitBreakCountMax,
    DisableDownloadSizeCheck,
    DisableDownloadSizeCheckADV,
    UserFavoriteMemberNum,
    NowLoadingDisplayStartTimeOnUniqueSkill,
    RoomCharacterMoveEnableMove,
    PresentListWaitTimeUntilReload,
    DisableDownloadSizeCheckMovie,
    // Equals the number of names above it, now 38, as long as it stays last.
    Max,
};

struct VelkaDefineDB_Param {
    RECORD(VelkaDefineDB_Param);

    // Not consulted by GetValue.
    eVelkaDefineDB m_ID{};
    // Counts and limits are stored as floating point too, so a caller that needs an integer
    // converts it.
    float m_Value = 0;
};

/// The global tuning constants, by position.
class VelkaDefineDB : public Table<VelkaDefineDB_Param> {
    RECORD(VelkaDefineDB, Asset);
};

namespace VelkaDefineDB_Ext {

/// 0 outside the table.
float GetValue(const VelkaDefineDB& db, eVelkaDefineDB eDef);

} // namespace VelkaDefineDB_Ext
