/*
 * Answers questions about weapons and packages from the master tables and the player's data:
 * whether a story is due, which item raises a weapon's skill, and what to draw for a package. The
 * functions keep no state and look things up at the call.
 */
#include "shop/ShopUtility.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "shop/ShopDefine.h"
#include "shop/tables/PackageItemContentsDB.h"
#include "shop/tables/PackageItemListDB.h"
#include "weapon/tables/WeaponListDB.h"
#include "weapon/tables/WeaponSkillUpItemsDB.h"

bool ShopUtility::IsTransitWeaponEvolutionAdv() {
    return !UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(ShopDefine::ADV_ID_WPN_EVOLUTION) &&
           EditUtility::IsHaveCharacterWeaponAny();
}

int ShopUtility::GetSkillLvUPItemID(int64_t weaponMngID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const Ref<UserWeaponData> weapon = UserDataManager::Current().GetUserWpnData(weaponMngID);
    const WeaponListDB_Param* row =
        weapon ? WeaponListDB_Ext::GetParamNullable(db.GetWeaponListDB(), weapon->Param()->WeaponID()) : nullptr;
    // An unknown weapon ID and a weapon without a master row end here as well, since both leave
    // row null.
    if (!row || !WeaponListDB_Ext::IsCharacterWeapon(*row)) {
        return -1;
    }
    // The first row flagged with 1 wins, so with several flagged rows the table order decides.
    for (const WeaponSkillUpItemsDB_Param& item : db.GetWeaponSkillUpItemsDB().m_Params) {
        if (item.m_flgForUniqueWpn == 1) {
            return item.m_ItemID;
        }
    }
    return -1;
}

void ShopUtility::PackageToVariableIconParam(const PackageItemListDB_Param& package, ePresentType& presentType,
                                             int& presentID) {
    if (package.iconID != 0) {
        presentType = ePresentType::PackageItem;
        presentID = package.packageID;
        return;
    }
    const auto contents = PackageItemContentsDB_Ext::GetPackageContents(
        DatabaseManager::Current().GetPackageItemContentsDB(), package.packageID);
    presentType = ePresentType::Item;
    // A package without contents gives item 0 instead of reading the front of an empty list.
    presentID = contents.empty() ? 0 : contents.front().itemId;
}
