/*
 * Lists the fields of the account requests and answers under the member names of their structs.
 * Requests without parameters and answers that are a plain CommonResponse are aliases in the
 * header, so they have no list here. A member added to a struct has to be added to its list as
 * well, or the two no longer agree.
 */
#include "net/endpoints/AccountEndpoints.h"

namespace PlayerRequestTypes {
FIELDS(Signup, uuid, platform, name, stepCode);
FIELDS(Login, uuid, accessToken, platform, appVersion, authVoided);
FIELDS(Resumeget, playerId);
FIELDS(Reset, uuid, accessToken);
FIELDS(Moveget, password);
FIELDS(Moveset, moveCode, movePassword, uuid, platform);
FIELDS(Linkmoveset, linkId, uuid, platform);
FIELDS(Set, name, comment, linkId, managedFavoriteCharacterIds);
FIELDS(Setage, age);
FIELDS(Setpushtoken, pushToken);
FIELDS(Setpushnotification, flag1, flag2, flag3);
FIELDS(GeneralFlagSave, type, data);
} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {
FIELDS(Signup, playerId, accessToken);
FIELDS(Login, sessionId);
// The largest list, in the same order as the struct, which makes the two easy to compare. The
// inherited fields are left out, as in the other answers.
FIELDS(Getall, player, managedCharacters, managedNamedTypes, itemSummary, managedWeapons, managedMasterOrbs,
       managedBattleParties, managedFieldPartyMembers, favoriteMembers, managedTowns, managedTownFacilities,
       managedRooms, managedRoomObjects, supportCharacters, advIds, tipIds, stepCode, friendProposedCount, presentCount,
       trainingCount, orderReceiveId, questData, dropItem, occurEnemy, supportFriend, supportCharacter, flagPush,
       flagStamina, flagUi, lastMemberAdded, featuredInformations, isCloseInfo, isNewProduct, offerTitleTypes,
       managedAbilityBoards);
FIELDS(Resumeget, stamina, staminaMax, recastTime, recastTimeMax);
FIELDS(Moveget, moveCode, moveDeadline);
FIELDS(Moveset, playerId, accessToken);
FIELDS(Linkmoveset, playerId, accessToken);
FIELDS(Getbadgecount, friendProposedCount, presentCount, trainingCount);
FIELDS(Loginbonus, bonuses, missionChange, gainMirelo, mirelo, regularPremium);
} // namespace PlayerResponseTypes
