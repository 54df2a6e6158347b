/*
 * Loads the pictures of items, weapons, orbs, packages, achievements, room objects and town
 * objects. Apply gives Change the remembered id, the wanted id and a lambda that starts the load.
 * Room and town objects also depend on a second value that Change does not see, so they compare it
 * themselves and clear the picture when it differs.
 */
#include "ui/widgets/pictures/GoodsPictures.h"

#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "shop/tables/PackageItemListDB.h"
#include "town/tables/TownObjectListDB.h"

FIELDS(ItemIcon);
FIELDS(WeaponIcon);
FIELDS(OrbIcon);
FIELDS(PackageIcon);
FIELDS(AchievementImage);
FIELDS(RoomObjectIcon);
FIELDS(TownObjectIcon);

void ItemIcon::Apply(int itemID) {
    Change(m_ItemID, itemID, [&] { return Sprites().LoadAsyncItemIcon(itemID); });
}

void WeaponIcon::Apply(int weaponID) {
    Change(m_WeaponID, weaponID, [&] { return Sprites().LoadAsyncWeaponIcon(weaponID); });
}

void OrbIcon::Apply(int orbID) {
    Change(m_OrbID, orbID, [&] { return Sprites().LoadAsyncOrbIcon(orbID); });
}

void AchievementImage::Apply(int achievementID) {
    Change(m_AchievementID, achievementID, [&] { return Sprites().LoadAsyncAchievementImage(achievementID); });
}

void PackageIcon::Apply(int packageID) {
    Change(m_PackageID, packageID, [&] {
        // The package id is what Change compares, while the sprite is found by the iconID in the
        // package's table row.
        const auto& packages = DatabaseManager::Current().GetPackageItemListDB();
        return Sprites().LoadAsyncPackageIcon(PackageItemListDB_Ext::GetParam(packages, packageID).iconID);
    });
}

void RoomObjectIcon::Apply(eRoomObjectCategory category, int roomObjectId) {
    if (category != m_RoomObjectCategory) {
        Destroy();
    }
    Change(m_RoomObjectId, roomObjectId, [&] { return Sprites().LoadAsyncRoomObjectIcon(category, roomObjectId); });
    // Stored after the possible Destroy, which puts the category back to Appliances.
    m_RoomObjectCategory = category;
}

void RoomObjectIcon::Destroy() {
    Forget(m_RoomObjectId);
    m_RoomObjectCategory = eRoomObjectCategory::Appliances;
}

void TownObjectIcon::Apply(int townObjectId, int townObjectLv) {
    // Going from level 2 to 3 clears the picture of any object, though only a room then asks for
    // level 3; the others ask for level 1 again.
    if (townObjectLv != m_TownObjectLv) {
        Destroy();
    }
    Change(m_TownObjectId, townObjectId, [&] {
        const auto& object = TownObjectListDB_Ext::GetParam(DatabaseManager::Current().TownObjListDB(), townObjectId);
        const bool isRoom = object.m_Category == eTownObjectCategory::Room;
        return Sprites().LoadAsyncTownObjectIcon(townObjectId, isRoom ? townObjectLv : 1);
    });
    m_TownObjectLv = townObjectLv;
}

void TownObjectIcon::Destroy() {
    Forget(m_TownObjectId);
    m_TownObjectLv = 0;
}
