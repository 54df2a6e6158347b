#pragma once

#include "character/CharacterUtility.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"

// The player of the party journeys, on top of the starter save, whose characters have the management ids 1 to 12
// in the order of the save: 1 is card 10000 (cost 12), 2 its evolved form 10001 (14), 3 card 10100 (5) ...

namespace PartyPlayer {

inline constexpr int PARTY_COST = 50;
inline constexpr int SUPPORT_LIMIT = 4;

inline Ref<UserBattlePartyData> BattleParty(int64_t mngID, std::string name, std::vector<int64_t> members, int orb) {
    const auto party = MakeRef<UserBattlePartyData>();
    party->SetMngID(mngID);
    party->SetPartyName(std::move(name));
    members.resize(UserBattlePartyData::SLOT_NUM, -1);
    party->SetCharaMngIDs(members);
    party->SetWeaponMngIDs(std::vector<int64_t>(UserBattlePartyData::SLOT_NUM, -1));
    party->SetOrbID(orb);
    return party;
}

inline Ref<UserSupportPartyData> SupportParty(int64_t mngID, std::string name, std::vector<int64_t> members,
                                              bool active) {
    const auto party = MakeRef<UserSupportPartyData>();
    party->SetMngID(mngID);
    party->SetPartyName(std::move(name));
    members.resize(8, -1);
    party->SetMembers(members);
    party->SetWeapons(std::vector<int64_t>(8, -1));
    party->SetIsActive(active);
    return party;
}

/// Five battle parties (the second 6 below the cost, the third empty), two support parties lending 4 of 8 (the second
/// lends nobody), four orbs (orb 3 below its second skill's level) and a weapon of each class.
inline void Give() {
    UserDataManager& player = UserDataManager::Current();
    player.GetUserData()->SetPartyCost(PARTY_COST);
    player.GetUserData()->SetSupportLimit(SUPPORT_LIMIT);
    player.SetUserBattlePartyDatas({
        BattleParty(101, "はじめの灯", {1, 3, 5}, 2),
        BattleParty(102, "にぎやかな夜", {1, 8, 10, 4}, 3),
        BattleParty(103, "空きのパーティ", {}, 2),
        BattleParty(104, "星見の組", {7, 9}, 4),
        BattleParty(105, "坂の組", {11, 12}, 2),
    });
    player.SetUserSupportPartyDatas({
        SupportParty(201, "おてつだい", {2, 3, 7}, true),
        SupportParty(202, "おやすみ", {-1, -1, -1, -1, -1, 9}, false),
    });
    std::vector<Ref<UserMasterOrbData>> orbs;
    for (const auto& [mngID, orbID, lv] : {std::tuple{301, 2, 10}, {302, 3, 3}, {303, 4, 10}, {304, 5, 1}}) {
        const auto& orb = orbs.emplace_back(MakeRef<UserMasterOrbData>());
        orb->SetMngID(mngID);
        orb->SetOrbID(orbID);
        orb->SetLv(lv);
    }
    player.SetUserMasterOrbDatas(orbs);
    std::vector<Ref<UserWeaponData>> weapons;
    for (int cls = 0; cls < 5; ++cls) {
        const auto& weapon = weapons.emplace_back(MakeRef<UserWeaponData>());
        weapon->SetMngID(501 + cls);
        CharacterUtility::SetupWeaponParam(*weapon->Param(), 501 + cls, 1000 + 100 * cls, 1, 0, 1, 0);
    }
    player.SetUserWeaponDatas(weapons);
}

} // namespace PartyPlayer
