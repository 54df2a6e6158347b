/*
 * Names the members of the party, support and friend records in the order of the header, with
 * which the lists must be kept in step.
 */
#include "net/wire/Parties.h"

namespace WWWTypes {

FIELDS(PlayerBattleParty, managedBattlePartyId, name, managedCharacterIds, managedWeaponIds, masterOrbId);
// The members of PlayerBattleParty without the name, so a party stored through this record does
// not carry its name along.
FIELDS(PlayerBattlePartyMember, managedBattlePartyId, managedCharacterIds, managedWeaponIds, masterOrbId);
FIELDS(PlayerSupport, managedSupportId, name, active, managedCharacterIds, managedWeaponIds);
FIELDS(SupportCharacter, managedCharacterId, characterId, level, exp, levelBreak, skillLevel1, skillLevel2, skillLevel3,
       weaponId, weaponLevel, weaponSkillLevel, weaponSkillExp, namedLevel, namedExp, duplicatedCount, arousalLevel,
       abilityBoardId, equipItemIds);
FIELDS(FriendList, managedFriendId, state, direction, playerId, name, supportLimit, comment, myCode,
       currentAchievementId, level, totalExp, lastLoginAt, supportName, supportCharacters, firstFavoriteMember);

} // namespace WWWTypes
