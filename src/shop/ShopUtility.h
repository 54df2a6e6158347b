#pragma once

#include "goals/PresentType.h"

struct PackageItemListDB_Param;

namespace ShopUtility {

/// Whether the story about character weapons must play before the weapon workshop opens.
bool IsTransitWeaponEvolutionAdv();
/// The item that raises the skill of an owned character weapon; -1 for any other weapon.
int GetSkillLvUPItemID(int64_t weaponMngID);
/// What an icon draws for a package: its own picture, or else its first content.
void PackageToVariableIconParam(const PackageItemListDB_Param& package, ePresentType& presentType, int& presentID);

} // namespace ShopUtility
