#pragma once

#include "platform/core/Property.h"
#include "platform/core/Reflection.h"

/// Another player's support character, as a quest or the friend list shows it.
class UserSupportData {
    RECORD(UserSupportData);

    /// On the other player's side.
    PROPERTY(int64_t, MngID, -1);
    PROPERTY(int, CharaID, -1);
    PROPERTY(int, Lv);
    PROPERTY(int, MaxLv);
    PROPERTY(int64_t, Exp);
    PROPERTY(int, LimitBreak);
    PROPERTY(int, ArousalLv);
    PROPERTY(int, DuplicatedCount);
    PROPERTY(int, UniqueSkillLv);
    PROPERTY(std::vector<int>, ClassSkillLvs);
    PROPERTY(int, Cost);
    PROPERTY(int, FriendShip);
    PROPERTY(int64_t, FriendShipExp);
    PROPERTY(int, WeaponID);
    PROPERTY(int, WeaponLv);
    PROPERTY(int, WeaponSkillLv);
    PROPERTY(int64_t, WeaponSkillExp);
    PROPERTY(int, AbilityBoardID, -1);
    PROPERTY(std::vector<int>, AbilityEquipItemIDs);
};
