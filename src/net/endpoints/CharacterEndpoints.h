/*
 * Fetches the player's characters, battle parties and master orbs by GET, and changes characters
 * and parties by POST. Calling an object in PlayerRequest builds a param without queuing it; once
 * the answer is in, the reader of the same name in PlayerResponse turns that param into a record.
 * Changes with no data to return use CommonResponse itself as their answer. The order of fields in
 * a request record is part of its interface, because loose arguments are matched to them by
 * position.
 */
#pragma once

// The player's characters, battle parties and master orbs.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Abilities.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Parties.h"

namespace PlayerRequestTypes {

using Charactergetall = NoParameters;
using Characterresetallview = NoParameters;
using Battlepartygetall = NoParameters;
using Masterorbgetall = NoParameters;

// `Charactersetshown(5001, 1, callback)` means character 5001 and shown 1. An int64_t variable in
// second place would be a narrowing conversion, which brace initialisation does not allow.
struct Charactersetshown {
    RECORD(Charactersetshown);
    int64_t managedCharacterId = 0;
    // An int and not a bool; a bool passed here becomes 0 or 1.
    int shown = 0;
};

struct Characterlimitbreak {
    RECORD(Characterlimitbreak);
    int64_t managedCharacterId = 0;
    // A real array, while Characterupgrade sends its items as joined text, so the two cannot share
    // the code that fills them.
    WWWTypes::Array<int> itemIds;
};

/// `itemId` and `amount` are comma-joined lists of equal length.
struct Characterupgrade {
    RECORD(Characterupgrade);
    int64_t managedCharacterId = 0;
    // Entries pair up by position with those of `amount`: "101,102" with "3,1" means three of item
    // 101 and one of item 102.
    std::optional<std::string> itemId;
    // Text even for a single item, so an amount of five is passed as "5".
    std::optional<std::string> amount;
};

struct Characterevolution {
    RECORD(Characterevolution);
    int64_t managedCharacterId = 0;
    // No items are named, unlike in the limit break and the upgrade, though the answer has an
    // itemSummary all the same.
    int recipeId = 0;
};

// The record itself holds no check that the two arrays have the same length.
struct Charactersetview {
    RECORD(Charactersetview);
    WWWTypes::Array<int64_t> managedCharacterIds;
    WWWTypes::Array<int> viewEvolutions;
};

struct Battlepartysetname {
    RECORD(Battlepartysetname);
    int64_t managedBattlePartyId = 0;
    std::optional<std::string> name;
};

// There is no party id at this level, unlike in Battlepartysetname; the member records are all
// that is sent.
struct Battlepartysetall {
    RECORD(Battlepartysetall);
    WWWTypes::Records<WWWTypes::PlayerBattlePartyMember> battlePartyMembers;
};

} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {

using Charactersetshown = CommonResponse;
using Battlepartysetname = CommonResponse;
using Battlepartysetall = CommonResponse;

struct Charactergetall : CommonResponse {
    RECORD(Charactergetall, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
};

// The items, the character and the gold come in one answer. Taking over only one of them would
// leave the caller with a mix of old and new values.
struct Characterlimitbreak : CommonResponse {
    RECORD(Characterlimitbreak, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    // A single character, since the request names one; Charactersetview answers with a list
    // instead.
    Ref<WWWTypes::PlayerCharacter> managedCharacter;
    // 64 bits wide, so do not pass it on through an int.
    int64_t gold = 0;
};

struct Characterupgrade : CommonResponse {
    RECORD(Characterupgrade, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    Ref<WWWTypes::PlayerCharacter> managedCharacter;
    // Only the upgrade has this field. The other two answers match it apart from that, but the
    // three are separate types, so code for all of them has to be a template or be written per
    // type.
    int successType = 0;
    int64_t gold = 0;
};

struct Characterevolution : CommonResponse {
    RECORD(Characterevolution, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    Ref<WWWTypes::PlayerCharacter> managedCharacter;
    int64_t gold = 0;
};

struct Charactersetview : CommonResponse {
    RECORD(Charactersetview, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
};

// The request names no characters, so it is this list that tells the caller which ones the answer
// covers.
struct Characterresetallview : CommonResponse {
    RECORD(Characterresetallview, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
};

struct Battlepartygetall : CommonResponse {
    RECORD(Battlepartygetall, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerBattleParty> managedBattleParties;
};

struct Masterorbgetall : CommonResponse {
    RECORD(Masterorbgetall, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerMasterOrb> managedMasterOrbs;
};

} // namespace PlayerResponseTypes

namespace PlayerRequest {
// No endpoint here names a Response, so the answer is not turned into its record on the worker;
// that happens when the callback calls the reader. For a long list like this one, that is time
// spent in the callback.
inline constexpr GetEndpoint<PlayerRequestTypes::Charactergetall> Charactergetall{"player/character/get_all"};
inline constexpr PostEndpoint<PlayerRequestTypes::Charactersetshown> Charactersetshown{"player/character/set_shown"};
// The one path here with a capital letter. It has to match the server, so leave it out of any
// tidying of names.
inline constexpr PostEndpoint<PlayerRequestTypes::Characterlimitbreak> Characterlimitbreak{
    "player/character/limitBreak"};
inline constexpr PostEndpoint<PlayerRequestTypes::Characterupgrade> Characterupgrade{"player/character/upgrade"};
inline constexpr PostEndpoint<PlayerRequestTypes::Characterevolution> Characterevolution{"player/character/evolution"};
inline constexpr PostEndpoint<PlayerRequestTypes::Charactersetview> Charactersetview{"player/character/set_view"};
// A POST without parameters, still called as `Characterresetallview(callback)`.
inline constexpr PostEndpoint<PlayerRequestTypes::Characterresetallview> Characterresetallview{
    "player/character/reset_all_view"};
inline constexpr PostEndpoint<PlayerRequestTypes::Battlepartysetname> Battlepartysetname{
    "player/battle_party/set_name"};
inline constexpr PostEndpoint<PlayerRequestTypes::Battlepartysetall> Battlepartysetall{"player/battle_party/set_all"};
inline constexpr GetEndpoint<PlayerRequestTypes::Battlepartygetall> Battlepartygetall{"player/battle_party/get_all"};
inline constexpr GetEndpoint<PlayerRequestTypes::Masterorbgetall> Masterorbgetall{"player/master_orb/get_all"};
} // namespace PlayerRequest

namespace PlayerResponse {
inline constexpr ResponseReader<PlayerResponseTypes::Charactergetall> Charactergetall;
// There is no data beyond CommonResponse to read, but the call still passes the param and the
// acceptable result codes to ResponseCommon::Func.
inline constexpr ResponseReader<PlayerResponseTypes::Charactersetshown> Charactersetshown;
inline constexpr ResponseReader<PlayerResponseTypes::Characterlimitbreak> Characterlimitbreak;
inline constexpr ResponseReader<PlayerResponseTypes::Characterupgrade> Characterupgrade;
inline constexpr ResponseReader<PlayerResponseTypes::Characterevolution> Characterevolution;
inline constexpr ResponseReader<PlayerResponseTypes::Charactersetview> Charactersetview;
inline constexpr ResponseReader<PlayerResponseTypes::Characterresetallview> Characterresetallview;
inline constexpr ResponseReader<PlayerResponseTypes::Battlepartysetname> Battlepartysetname;
inline constexpr ResponseReader<PlayerResponseTypes::Battlepartysetall> Battlepartysetall;
inline constexpr ResponseReader<PlayerResponseTypes::Battlepartygetall> Battlepartygetall;
inline constexpr ResponseReader<PlayerResponseTypes::Masterorbgetall> Masterorbgetall;
} // namespace PlayerResponse
