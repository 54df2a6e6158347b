#pragma once

#include "character/CharacterParam.h"

/// A character that the player owns.
class UserCharacterData {
    RECORD(UserCharacterData);

    PROPERTY(int64_t, MngID, -1);
    /// Obtained, and its detail not shown yet.
    PROPERTY(bool, IsNew);
    PROPERTY(Ref<CharacterParam>, Param, MakeRef<CharacterParam>());
};

/// The player's friendship with one person.
class UserNamedData {
    RECORD(UserNamedData);

    UserNamedData() = default;
    UserNamedData(int64_t mngID, eCharaNamedType namedType, int friendShip, int friendShipMax, uint32_t friendShipExp);

    PROPERTY(int64_t, MngID, -1);
    PROPERTY(eCharaNamedType, NamedType, eCharaNamedType::None);
    PROPERTY(int, FriendShip);
    PROPERTY(int, FriendShipMax);
    PROPERTY(int64_t, FriendShipExp);
};

/// What a duplicate did to a character; it waits here until it has been shown.
class UserArousalResultData {
    RECORD(UserArousalResultData);

    PROPERTY(int, CharaID, -1);
    PROPERTY(int, BeforeArousalLevel);
    PROPERTY(int, BeforeDuplicatedCount);
    PROPERTY(int, AfterArousalLevel);
    PROPERTY(int, AfterDuplicatedCount);
    PROPERTY(int, ArousalItemID, -1);
    PROPERTY(int, ArousalItemAmount);

    bool IsLvUp() const { return BeforeArousalLevel() < AfterArousalLevel(); }
};
