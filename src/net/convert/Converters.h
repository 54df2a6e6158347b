#pragma once

#include "character/CharacterEnums.h"
#include "net/wire/Array.h"

class UserAbilityData;
class UserArousalResultData;
class UserBattlePartyData;
class UserCharacterData;
class UserData;
class UserFavoriteMemberData;
class UserItemData;
class UserMasterOrbData;
class UserNamedData;
class UserSupportData;
class UserSupportPartyData;
class UserWeaponData;

namespace WWWTypes {
struct ArousalResult;
struct Player;
struct PlayerAbilityBoard;
struct PlayerBattleParty;
struct PlayerCharacter;
struct PlayerFavoriteMember;
struct PlayerFieldPartyMember;
struct PlayerItemSummary;
struct PlayerMasterOrb;
struct PlayerNamedType;
struct PlayerRoom;
struct PlayerRoomObject;
struct PlayerSupport;
struct PlayerTown;
struct PlayerTownFacility;
struct PlayerWeapon;
struct SupportCharacter;
} // namespace WWWTypes

/// Copies the records of a successful answer into the player's. What the answer omits, a record or a whole array,
/// leaves the destination as it was. A list is refilled in place, with new records; null entries are skipped.
namespace APIUtility {

/// Also schedules the notification of full stamina anew.
void wwwToUserData(const Ref<WWWTypes::Player>& src, const Ref<UserData>& dest);
void wwwToUserData(const Ref<WWWTypes::PlayerCharacter>& src, const Ref<UserCharacterData>& dest);
void wwwToUserData(const Ref<WWWTypes::SupportCharacter>& src, const Ref<UserSupportData>& dest);
void wwwToUserData(const Ref<WWWTypes::PlayerNamedType>& src, const Ref<UserNamedData>& dest);
void wwwToUserData(const Ref<WWWTypes::PlayerWeapon>& src, const Ref<UserWeaponData>& dest);
/// Both item converters recount the badge of the sub offers, which depends on an item.
void wwwToUserData(const Ref<WWWTypes::PlayerItemSummary>& src, const Ref<UserItemData>& dest);
void wwwToUserData(const Ref<WWWTypes::PlayerMasterOrb>& src, const Ref<UserMasterOrbData>& dest);
void wwwToUserData(const Ref<WWWTypes::PlayerBattleParty>& src, const Ref<UserBattlePartyData>& dest);
void wwwToUserData(const Ref<WWWTypes::PlayerSupport>& src, const Ref<UserSupportPartyData>& dest);
void wwwToUserData(const Ref<WWWTypes::PlayerAbilityBoard>& src, const Ref<UserAbilityData>& dest);

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerCharacter>& src, std::vector<Ref<UserCharacterData>>& dest);
void wwwToUserData(const WWWTypes::Records<WWWTypes::SupportCharacter>& src, std::vector<Ref<UserSupportData>>& dest);
/// Of two entries for one person the first counts.
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerNamedType>& src,
                   OrderedMap<eCharaNamedType, Ref<UserNamedData>>& dest);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerWeapon>& src, std::vector<Ref<UserWeaponData>>& dest);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerItemSummary>& src, std::vector<Ref<UserItemData>>& dest);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerMasterOrb>& src, std::vector<Ref<UserMasterOrbData>>& dest);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerBattleParty>& src,
                   std::vector<Ref<UserBattlePartyData>>& dest);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerSupport>& src, std::vector<Ref<UserSupportPartyData>>& dest);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerAbilityBoard>& src, std::vector<Ref<UserAbilityData>>& dest);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerFavoriteMember>& src,
                   const Ref<UserFavoriteMemberData>& dest);

/// Convert these before the characters of the same answer: the "before" values come from the owned ones. They are
/// news, not state, so an omitted array does empty the list.
void wwwToUserData(const WWWTypes::Records<WWWTypes::ArousalResult>& src,
                   std::vector<Ref<UserArousalResultData>>& dest);

// These replace the records of the player data hub. Facilities go before towns, and room objects before rooms.
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerTownFacility>& src);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerTown>& src);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerRoomObject>& src);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerRoom>& src);
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerFieldPartyMember>& src);

/// Adds the pieces that the player does not hold yet.
void AddNewRoomObj(const WWWTypes::Records<WWWTypes::PlayerRoomObject>& src);

} // namespace APIUtility
