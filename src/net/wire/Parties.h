#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

/// A battle party; the two arrays hold one id a slot, -1 for an empty one.
struct PlayerBattleParty {
    RECORD(PlayerBattleParty);
    int64_t managedBattlePartyId = 0;
    std::string name;
    Array<int64_t> managedCharacterIds;
    Array<int64_t> managedWeaponIds;
    int masterOrbId = 0;
};

/// A battle party as the client stores it on the server.
struct PlayerBattlePartyMember {
    RECORD(PlayerBattlePartyMember);
    int64_t managedBattlePartyId = 0;
    Array<int64_t> managedCharacterIds;
    Array<int64_t> managedWeaponIds;
    int masterOrbId = 0;
};

/// A support party that other players may borrow from.
struct PlayerSupport {
    RECORD(PlayerSupport);
    int64_t managedSupportId = 0;
    /// Texts of the wire records, unlike their arrays, are plain: a null name reads as an empty one and is sent back
    /// as "". The client gives no text a meaning of its own for null, and a party's name is shown and edited as text.
    std::string name;
    int active = 0; ///< 1 on the party in use.
    Array<int64_t> managedCharacterIds;
    Array<int64_t> managedWeaponIds;
};

/// Another player's character, with all that is needed to field it.
struct SupportCharacter {
    RECORD(SupportCharacter);
    int64_t managedCharacterId = 0;
    int characterId = 0;
    int level = 0;
    int64_t exp = 0;
    int levelBreak = 0;
    int skillLevel1 = 0;
    int skillLevel2 = 0;
    int skillLevel3 = 0;
    int weaponId = 0;
    int weaponLevel = 0;
    int weaponSkillLevel = 0;
    int64_t weaponSkillExp = 0;
    int namedLevel = 0; ///< The friendship level.
    int64_t namedExp = 0;
    int duplicatedCount = 0;
    int arousalLevel = 0;
    int abilityBoardId = 0;
    Array<int> equipItemIds;
};

/// One other player: a friend, a pending proposal or a guest.
struct FriendList {
    RECORD(FriendList);
    int64_t managedFriendId = 0;
    int state = 0;
    int direction = 0;
    int64_t playerId = 0;
    std::string name;
    int supportLimit = 0;
    std::string comment;
    std::string myCode;
    int currentAchievementId = 0;
    int level = 0;
    int64_t totalExp = 0;
    DateTime lastLoginAt;
    std::string supportName;
    Records<SupportCharacter> supportCharacters;
    Ref<SupportCharacter> firstFavoriteMember;
};

} // namespace WWWTypes
