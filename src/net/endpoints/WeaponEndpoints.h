/*
 * Declares the calls that fetch, make, strengthen and sell weapons, sell items and restore
 * stamina. A request struct goes out through the endpoint of the same name, and the reader of that
 * name in PlayerResponse takes the answer. The answers differ in what they bring back: some a
 * whole player, some a single weapon with gold, some just item counts. A caller therefore has to
 * update its own data according to the call it made.
 */
#pragma once

// The player's weapons, items and stamina.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Weapons.h"

namespace PlayerRequestTypes {

using Weapongetall = NoParameters;
using Itemgetsummary = NoParameters;

struct Weaponmake {
    RECORD(Weaponmake);
    int recipeId = 0;
};

/// `itemId` and `amount` are comma-joined lists of equal length.
struct Weaponupgrade {
    RECORD(Weaponupgrade);
    int64_t managedWeaponId = 0;
    // The lists match by position: five of item 3 and two of item 8 go as 3,8 here and 5,2 in
    // amount.
    std::optional<std::string> itemId;
    std::optional<std::string> amount;
};

/// `managedWeaponId` is a comma-joined list.
struct Weaponsale {
    RECORD(Weaponsale);
    std::optional<std::string> managedWeaponId;
};

struct Weaponreceive {
    RECORD(Weaponreceive);
    // A true array rather than a comma-joined string. It starts absent, which is sent as null; an
    // array that is present but empty is sent as [].
    WWWTypes::Array<int64_t> managedCharacterIds;
};

struct Weaponevolution {
    RECORD(Weaponevolution);
    int64_t managedWeaponId = 0;
    int weaponEvolutionId = 0;
};

struct Weaponlimitadd {
    RECORD(Weaponlimitadd);
    int num = 0;
};

// Takes its items as integer arrays where Weaponupgrade takes comma-joined strings, so the same
// choice of items has to be built differently for each.
struct Weaponskillup {
    RECORD(Weaponskillup);
    int64_t managedWeaponId = 0;
    WWWTypes::Array<int> itemIds;
    WWWTypes::Array<int> amounts;
};

// Both values are text, as in Weaponupgrade, so numbers have to be formatted first.
struct Itemsale {
    RECORD(Itemsale);
    std::optional<std::string> itemId;
    std::optional<std::string> amount;
};

/// `type` is 1 without an item, 2 with one.
struct Staminaadd {
    RECORD(Staminaadd);
    // Starts at 0, which is neither of the two values above, so the caller has to set it.
    int type = 0;
    int num = 0;
    // Has a meaning only when type is 2.
    int itemId = 0;
};

} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {

struct Weapongetall : CommonResponse {
    RECORD(Weapongetall, CommonResponse);
    // Absent means unchanged and empty means no weapons, though both have size 0. Null entries
    // count towards the size; Present() drops them.
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
};

struct Weaponmake : CommonResponse {
    RECORD(Weaponmake, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
};

// Returns the one weapon that was upgraded, not an array, and gold as a plain number with no
// player record beside it.
struct Weaponupgrade : CommonResponse {
    RECORD(Weaponupgrade, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    Ref<WWWTypes::PlayerWeapon> managedWeapon;
    int64_t gold = 0;
    int successType = 0;
};

// Brings back an array of weapons as well as the player, so both may need storing after a sale.
struct Weaponsale : CommonResponse {
    RECORD(Weaponsale, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
};

struct Weaponreceive : CommonResponse {
    RECORD(Weaponreceive, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
    // The one answer here with a limit of its own; Weaponlimitadd returns a player instead.
    int weaponLimit = 0;
};

struct Weaponevolution : CommonResponse {
    RECORD(Weaponevolution, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    Ref<WWWTypes::PlayerWeapon> managedWeapon;
    int64_t gold = 0;
};

struct Weaponlimitadd : CommonResponse {
    RECORD(Weaponlimitadd, CommonResponse);
    Ref<WWWTypes::Player> player;
};

// Has neither gold nor a player, unlike the upgrade and evolution answers, which carry gold.
struct Weaponskillup : CommonResponse {
    RECORD(Weaponskillup, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    Ref<WWWTypes::PlayerWeapon> managedWeapon;
};

struct Itemgetsummary : CommonResponse {
    RECORD(Itemgetsummary, CommonResponse);
    // Absent here means the counts have not changed, so held items must not be cleared for it.
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
};

struct Itemsale : CommonResponse {
    RECORD(Itemsale, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
};

// Returns the item summary whichever type was asked for, since the struct is the same with and
// without an item.
struct Staminaadd : CommonResponse {
    RECORD(Staminaadd, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
};

} // namespace PlayerResponseTypes

namespace PlayerRequest {
// This and Itemgetsummary are the two GET endpoints, and both take NoParameters. The other nine
// post.
inline constexpr GetEndpoint<PlayerRequestTypes::Weapongetall> Weapongetall{"player/weapon/get_all"};
inline constexpr PostEndpoint<PlayerRequestTypes::Weaponmake> Weaponmake{"player/weapon/make"};
inline constexpr PostEndpoint<PlayerRequestTypes::Weaponupgrade> Weaponupgrade{"player/weapon/upgrade"};
inline constexpr PostEndpoint<PlayerRequestTypes::Weaponsale> Weaponsale{"player/weapon/sale"};
inline constexpr PostEndpoint<PlayerRequestTypes::Weaponreceive> Weaponreceive{"player/weapon/receive"};
inline constexpr PostEndpoint<PlayerRequestTypes::Weaponevolution> Weaponevolution{"player/weapon/evolution"};
inline constexpr PostEndpoint<PlayerRequestTypes::Weaponlimitadd> Weaponlimitadd{"player/weapon/limit/add"};
inline constexpr PostEndpoint<PlayerRequestTypes::Weaponskillup> Weaponskillup{"player/weapon/skill/up"};
inline constexpr GetEndpoint<PlayerRequestTypes::Itemgetsummary> Itemgetsummary{"player/item/get_summary"};
inline constexpr PostEndpoint<PlayerRequestTypes::Itemsale> Itemsale{"player/item/sale"};
inline constexpr PostEndpoint<PlayerRequestTypes::Staminaadd> Staminaadd{"player/stamina/add"};
} // namespace PlayerRequest

namespace PlayerResponse {
// The endpoints above do not name a response type, so a reader has to be matched to its endpoint
// by name.
inline constexpr ResponseReader<PlayerResponseTypes::Weapongetall> Weapongetall;
inline constexpr ResponseReader<PlayerResponseTypes::Weaponmake> Weaponmake;
inline constexpr ResponseReader<PlayerResponseTypes::Weaponupgrade> Weaponupgrade;
inline constexpr ResponseReader<PlayerResponseTypes::Weaponsale> Weaponsale;
inline constexpr ResponseReader<PlayerResponseTypes::Weaponreceive> Weaponreceive;
inline constexpr ResponseReader<PlayerResponseTypes::Weaponevolution> Weaponevolution;
inline constexpr ResponseReader<PlayerResponseTypes::Weaponlimitadd> Weaponlimitadd;
inline constexpr ResponseReader<PlayerResponseTypes::Weaponskillup> Weaponskillup;
inline constexpr ResponseReader<PlayerResponseTypes::Itemgetsummary> Itemgetsummary;
inline constexpr ResponseReader<PlayerResponseTypes::Itemsale> Itemsale;
inline constexpr ResponseReader<PlayerResponseTypes::Staminaadd> Staminaadd;
} // namespace PlayerResponse
