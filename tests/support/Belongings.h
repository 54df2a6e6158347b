/*
 * Gives the player characters, weapons, gold and items directly, without playing for them.
 * GiveChara and GiveWeapon add one record to what is there and return its parameters for further
 * changes, while SetWealth replaces what was held.
 */
#pragma once

#include "character/CharacterUtility.h"
#include "data/player/UserDataManager.h"

// These fill the living UserDataManager from the living tables.

inline CharacterParam& GiveChara(int64_t mngID, int charaID, int lv = 1, int maxLv = 10, int limitBreak = 0) {
    const auto chara = MakeRef<UserCharacterData>();
    chara->SetMngID(mngID);
    CharacterUtility::SetupCharacterParam(*chara->Param(), mngID, charaID, charaID, lv, maxLv, 0, limitBreak, 0, 0);
    // The list keeps the record alive after the local reference goes, so the returned parameters
    // can still be used.
    UserDataManager::Current().UserCharaDatas().push_back(chara);
    return *chara->Param();
}

inline WeaponParam& GiveWeapon(int64_t mngID, int weaponID, int lv = 1, int64_t exp = 0) {
    const auto weapon = MakeRef<UserWeaponData>();
    weapon->SetMngID(mngID);
    CharacterUtility::SetupWeaponParam(*weapon->Param(), mngID, weaponID, lv, exp, 1, 0);
    UserDataManager::Current().UserWeaponDatas().push_back(weapon);
    return *weapon->Param();
}

/// Replaces the gold, and the items by these (id, count).
inline void SetWealth(int64_t gold, const std::vector<std::pair<int, int>>& items) {
    UserDataManager& player = UserDataManager::Current();
    player.GetUserData()->SetGold(gold);
    // Items not named are gone afterwards, and an empty list leaves none. An id given twice makes
    // two records, as nothing merges them.
    player.UserItemDatas().clear();
    for (const auto& [itemID, count] : items) {
        const Ref<UserItemData>& item = player.UserItemDatas().emplace_back(MakeRef<UserItemData>());
        item->SetItemID(itemID);
        item->SetItemNum(count);
    }
}
