#pragma once

namespace ShopDefine {

/// The story that is shown once before the weapon workshop.
inline constexpr int ADV_ID_WPN_EVOLUTION = 6001001;

enum class eWeaponUpgradeResult { Success, GoldIsShort, ItemIsShort, UpgradeLimit };
enum class eWeaponEvolutionResult { Success, GoldIsShort, ItemIsShort };
enum class eWeaponSaleResult { Success };
enum class eWeaponSkillLvUPResult { Success, ItemIsShort, skillLvLimit };

} // namespace ShopDefine
