/*
 * Declares the account calls, each as a request record, an answer record, an endpoint with its
 * path and a reader, all under one name. Signup and the two transfer calls answer with a player id
 * and an access token, Login takes an access token and answers with a session id, and Getall then
 * brings the player's data in one answer. Calls that send nothing or get nothing of their own back
 * use aliases of NoParameters and CommonResponse, so they still have a type for their endpoint and
 * reader.
 */
#pragma once

// Sign-up, login, data transfer, the profile and the push settings.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Abilities.h"
#include "net/wire/Battle.h"
#include "net/wire/Characters.h"
#include "net/wire/Goals.h"
#include "net/wire/Items.h"
#include "net/wire/Notices.h"
#include "net/wire/Parties.h"
#include "net/wire/Profile.h"
#include "net/wire/Rooms.h"
#include "net/wire/Store.h"
#include "net/wire/Town.h"
#include "net/wire/Weapons.h"

namespace PlayerRequestTypes {

using Getall = NoParameters;
using Getbadgecount = NoParameters;
using Loginbonus = NoParameters;

struct Signup {
    RECORD(Signup);
    // An optional without a value is distinct from an empty string, so leaving a text unset and
    // setting it to "" are different requests.
    std::optional<std::string> uuid;
    int platform = 0;
    std::optional<std::string> name;
    int stepCode = 0;
};

struct Login {
    RECORD(Login);
    std::optional<std::string> uuid;
    // A field of this name comes back from Signup, Moveset and Linkmoveset.
    std::optional<std::string> accessToken;
    int platform = 0;
    std::optional<std::string> appVersion;
    int authVoided = 0;
};

// Of the GET calls here, this is the one that has a parameter.
struct Resumeget {
    RECORD(Resumeget);
    int64_t playerId = 0;
};

struct Reset {
    RECORD(Reset);
    std::optional<std::string> uuid;
    std::optional<std::string> accessToken;
};

// The first half of a transfer: a password goes up, and the answer brings a code with its
// deadline.
struct Moveget {
    RECORD(Moveget);
    std::optional<std::string> password;
};

// The second half of a transfer, which sends a code and password together with a uuid and
// platform.
struct Moveset {
    RECORD(Moveset);
    std::optional<std::string> moveCode;
    std::optional<std::string> movePassword;
    std::optional<std::string> uuid;
    int platform = 0;
};

// A transfer by linkId in place of the code and password. Its answer has the same fields as
// Moveset's.
struct Linkmoveset {
    RECORD(Linkmoveset);
    std::optional<std::string> linkId;
    std::optional<std::string> uuid;
    int platform = 0;
};

struct Set {
    RECORD(Set);
    std::optional<std::string> name;
    std::optional<std::string> comment;
    // Linkmoveset sends a field of the same name to carry out a transfer.
    std::optional<std::string> linkId;
    WWWTypes::Array<int64_t> managedFavoriteCharacterIds;
};

struct Setage {
    RECORD(Setage);
    int age = 0;
};

struct Setpushtoken {
    RECORD(Setpushtoken);
    std::optional<std::string> pushToken;
};

/// The flags are InfoFromMng, StaminaFull and ForUIFlag: 1 on, 0 off.
struct Setpushnotification {
    RECORD(Setpushnotification);
    // The names do not tell the flags apart, so the order matters: 1, 0, 1 leaves only StaminaFull
    // off.
    int flag1 = 0;
    int flag2 = 0;
    int flag3 = 0;
};

struct GeneralFlagSave {
    RECORD(GeneralFlagSave);
    // GeneralFlagAPI fills this with the number of an eGeneralFlagType, so
    // LastPlayedChapterIdPart1 travels as 11.
    int64_t type = 0;
    std::optional<std::string> data;
};

} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {

using Reset = CommonResponse;
using Set = CommonResponse;
using Setage = CommonResponse;
using Setpushtoken = CommonResponse;
using Setpushnotification = CommonResponse;
using GeneralFlagSave = CommonResponse;

struct Signup : CommonResponse {
    RECORD(Signup, CommonResponse);
    int64_t playerId = 0;
    std::string accessToken;
};

struct Login : CommonResponse {
    RECORD(Login, CommonResponse);
    std::string sessionId;
};

// Much of this is applied list by list. WWWComUtil takes the town, facility, field party, room and
// furniture records, and there the order of the calls matters more than the order of the members.
struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
    WWWTypes::Records<WWWTypes::PlayerMasterOrb> managedMasterOrbs;
    WWWTypes::Records<WWWTypes::PlayerBattleParty> managedBattleParties;
    WWWTypes::Records<WWWTypes::PlayerFieldPartyMember> managedFieldPartyMembers;
    WWWTypes::Records<WWWTypes::PlayerFavoriteMember> favoriteMembers;
    WWWTypes::Records<WWWTypes::PlayerTown> managedTowns;
    // To be applied before managedTowns, although declared after it: buildings in a town's grid
    // take their facility and action time from what is already held.
    WWWTypes::Records<WWWTypes::PlayerTownFacility> managedTownFacilities;
    // An absent list and an empty one differ. SetRoomPlacementKey gives 0 for the first and 1 for
    // the second.
    WWWTypes::Records<WWWTypes::PlayerRoom> managedRooms;
    // To be applied before managedRooms, since a placed piece is linked and locked only if its
    // furniture is already held.
    WWWTypes::Records<WWWTypes::PlayerRoomObject> managedRoomObjects;
    WWWTypes::Records<WWWTypes::PlayerSupport> supportCharacters;
    WWWTypes::Array<int> advIds;
    WWWTypes::Array<int> tipIds;
    int stepCode = 0;
    // Getbadgecount answers with these three counts alone, so they can be refreshed without
    // fetching everything again.
    int friendProposedCount = 0;
    int presentCount = 0;
    int trainingCount = 0;
    int64_t orderReceiveId = 0;
    std::string questData;
    WWWTypes::Records<WWWTypes::BattleDropItems> dropItem;
    Ref<WWWTypes::BattleOccurEnemy> occurEnemy;
    Ref<WWWTypes::FriendList> supportFriend;
    Ref<WWWTypes::SupportCharacter> supportCharacter;
    int flagPush = 0;
    int flagStamina = 0;
    int flagUi = 0;
    DateTime lastMemberAdded;
    WWWTypes::Records<WWWTypes::Information> featuredInformations;
    int isCloseInfo = 0;
    int isNewProduct = 0;
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
    WWWTypes::Records<WWWTypes::PlayerAbilityBoard> managedAbilityBoards;
};

struct Resumeget : CommonResponse {
    RECORD(Resumeget, CommonResponse);
    int64_t stamina = 0;
    int64_t staminaMax = 0;
    int recastTime = 0;
    int recastTimeMax = 0;
};

struct Moveget : CommonResponse {
    RECORD(Moveget, CommonResponse);
    std::string moveCode;
    DateTime moveDeadline;
};

// The same two fields as in Signup's answer, so a transfer also ends with an id and a token to
// keep.
struct Moveset : CommonResponse {
    RECORD(Moveset, CommonResponse);
    int64_t playerId = 0;
    std::string accessToken;
};

struct Linkmoveset : CommonResponse {
    RECORD(Linkmoveset, CommonResponse);
    int64_t playerId = 0;
    std::string accessToken;
};

struct Getbadgecount : CommonResponse {
    RECORD(Getbadgecount, CommonResponse);
    int friendProposedCount = 0;
    int presentCount = 0;
    int trainingCount = 0;
};

struct Loginbonus : CommonResponse {
    RECORD(Loginbonus, CommonResponse);
    WWWTypes::Records<WWWTypes::Bonus> bonuses;
    int missionChange = 0;
    int64_t gainMirelo = 0;
    int64_t mirelo = 0;
    WWWTypes::Records<WWWTypes::RegularPremium> regularPremium;
};

} // namespace PlayerResponseTypes

namespace PlayerRequest {
// The template argument fixes which request record the endpoint takes, and GetEndpoint or
// PostEndpoint fixes how it is sent.
inline constexpr PostEndpoint<PlayerRequestTypes::Signup> Signup{"player/signup"};
inline constexpr PostEndpoint<PlayerRequestTypes::Login> Login{"player/login"};
inline constexpr GetEndpoint<PlayerRequestTypes::Getall> Getall{"player/get_all"};
inline constexpr GetEndpoint<PlayerRequestTypes::Resumeget> Resumeget{"player/resume/get"};
inline constexpr PostEndpoint<PlayerRequestTypes::Reset> Reset{"player/reset"};
inline constexpr PostEndpoint<PlayerRequestTypes::Moveget> Moveget{"player/move/get"};
inline constexpr PostEndpoint<PlayerRequestTypes::Moveset> Moveset{"player/move/set"};
// The path cannot be derived from the name: Linkmoveset goes to player/move/link/set and Setage to
// player/age/set.
inline constexpr PostEndpoint<PlayerRequestTypes::Linkmoveset> Linkmoveset{"player/move/link/set"};
inline constexpr PostEndpoint<PlayerRequestTypes::Set> Set{"player/set"};
inline constexpr PostEndpoint<PlayerRequestTypes::Setage> Setage{"player/age/set"};
inline constexpr PostEndpoint<PlayerRequestTypes::Setpushtoken> Setpushtoken{"player/push_token/set"};
inline constexpr PostEndpoint<PlayerRequestTypes::Setpushnotification> Setpushnotification{
    "player/push_notification/set"};
inline constexpr PostEndpoint<PlayerRequestTypes::GeneralFlagSave> GeneralFlagSave{"player/general_flag_save"};
inline constexpr GetEndpoint<PlayerRequestTypes::Getbadgecount> Getbadgecount{"player/badge/get"};
inline constexpr GetEndpoint<PlayerRequestTypes::Loginbonus> Loginbonus{"player/login_bonus/get"};
} // namespace PlayerRequest

namespace PlayerResponse {
// A reader is called with the param of an answer, and its result is tested before use:
// GeneralFlagAPI runs its callback only when the result is true.
inline constexpr ResponseReader<PlayerResponseTypes::Signup> Signup;
inline constexpr ResponseReader<PlayerResponseTypes::Login> Login;
inline constexpr ResponseReader<PlayerResponseTypes::Getall> Getall;
inline constexpr ResponseReader<PlayerResponseTypes::Resumeget> Resumeget;
inline constexpr ResponseReader<PlayerResponseTypes::Reset> Reset;
inline constexpr ResponseReader<PlayerResponseTypes::Moveget> Moveget;
inline constexpr ResponseReader<PlayerResponseTypes::Moveset> Moveset;
inline constexpr ResponseReader<PlayerResponseTypes::Linkmoveset> Linkmoveset;
// Reads a plain CommonResponse, as do Reset, the other setters and GeneralFlagSave, so success is
// all that a caller learns beyond the common fields.
inline constexpr ResponseReader<PlayerResponseTypes::Set> Set;
inline constexpr ResponseReader<PlayerResponseTypes::Setage> Setage;
inline constexpr ResponseReader<PlayerResponseTypes::Setpushtoken> Setpushtoken;
inline constexpr ResponseReader<PlayerResponseTypes::Setpushnotification> Setpushnotification;
inline constexpr ResponseReader<PlayerResponseTypes::GeneralFlagSave> GeneralFlagSave;
inline constexpr ResponseReader<PlayerResponseTypes::Getbadgecount> Getbadgecount;
inline constexpr ResponseReader<PlayerResponseTypes::Loginbonus> Loginbonus;
} // namespace PlayerResponse
