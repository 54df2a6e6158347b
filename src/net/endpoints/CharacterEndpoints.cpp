/*
 * Lists the fields of the player's character, party and orb records, so that they can be sent and
 * read through their TypeInfo. Setting the shown state, a party's name or the party members is
 * answered by a plain CommonResponse, so those three have a request list and no answer list.
 */
#include "net/endpoints/CharacterEndpoints.h"

namespace PlayerRequestTypes {
FIELDS(Charactersetshown, managedCharacterId, shown);
FIELDS(Characterlimitbreak, managedCharacterId, itemIds);
FIELDS(Characterupgrade, managedCharacterId, itemId, amount);
FIELDS(Characterevolution, managedCharacterId, recipeId);
FIELDS(Charactersetview, managedCharacterIds, viewEvolutions);
FIELDS(Battlepartysetname, managedBattlePartyId, name);
FIELDS(Battlepartysetall, battlePartyMembers);
} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {
FIELDS(Charactergetall, managedCharacters);
FIELDS(Characterlimitbreak, itemSummary, managedCharacter, gold);
FIELDS(Characterupgrade, itemSummary, managedCharacter, successType, gold);
FIELDS(Characterevolution, itemSummary, managedCharacter, gold);
FIELDS(Charactersetview, managedCharacters);
FIELDS(Characterresetallview, managedCharacters);
FIELDS(Battlepartygetall, managedBattleParties);
FIELDS(Masterorbgetall, managedMasterOrbs);
} // namespace PlayerResponseTypes
