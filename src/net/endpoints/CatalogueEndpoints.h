/*
 * Fetches master data by GET, either a whole table or what belongs to one id. The five groups
 * follow one pattern: Getall takes no parameters except in the item group, Get takes an id as
 * text, and both answers hold the same kind of list. Each endpoint turns PostCrypt off, against
 * the default, so Build skips SetPostCrypt for it.
 */
#pragma once

// The server's copy of the master data. The game reads its own tables and asks for none of these.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Abilities.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Weapons.h"

namespace ItemRequestTypes {

// The one Getall here with a parameter. `Getall({}, callback)` sends the type as null;
// `Getall(callback)` does not compile, because the loose form wants a value for every field.
struct Getall {
    RECORD(Getall);
    std::optional<std::string> type;
};

struct Get {
    RECORD(Get);
    // Text, although Characterlimitbreak sends its item ids as ints. A loose call can pass a
    // literal: `ItemRequest::Get("1001", callback)` sets itemId to "1001".
    std::optional<std::string> itemId;
};

} // namespace ItemRequestTypes

namespace ItemResponseTypes {

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::Item> items;
};

// One id is still answered by a list, so check that it has an entry before taking the first.
struct Get : CommonResponse {
    RECORD(Get, CommonResponse);
    WWWTypes::Records<WWWTypes::Item> items;
};

} // namespace ItemResponseTypes

namespace ItemRequest {
// PostCrypt::Off is given for each endpoint because the constructor's default is On; leaving it
// out would make Build call SetPostCrypt.
inline constexpr GetEndpoint<ItemRequestTypes::Getall> Getall{"item/get_all", PostCrypt::Off};
inline constexpr GetEndpoint<ItemRequestTypes::Get> Get{"item/get", PostCrypt::Off};
} // namespace ItemRequest

namespace ItemResponse {
// The reader holds no state, so one constant serves every call.
inline constexpr ResponseReader<ItemResponseTypes::Getall> Getall;
inline constexpr ResponseReader<ItemResponseTypes::Get> Get;
} // namespace ItemResponse

namespace CharacterRequestTypes {

using Getall = NoParameters;

struct Get {
    RECORD(Get);
    // Not to be mixed up with the int64_t managedCharacterId that the player's requests take.
    std::optional<std::string> characterId;
};

} // namespace CharacterRequestTypes

namespace CharacterResponseTypes {

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::Character> characters;
};

// Same field and element type as Getall, so code that walks one list can walk the other. They are
// still separate types: read a param with the reader of the request that built it.
struct Get : CommonResponse {
    RECORD(Get, CommonResponse);
    WWWTypes::Records<WWWTypes::Character> characters;
};

} // namespace CharacterResponseTypes

namespace CharacterRequest {
// With no fields to fill, the callback is the first and last loose argument: `Getall(callback)`.
inline constexpr GetEndpoint<CharacterRequestTypes::Getall> Getall{"character/get_all", PostCrypt::Off};
inline constexpr GetEndpoint<CharacterRequestTypes::Get> Get{"character/get", PostCrypt::Off};
} // namespace CharacterRequest

namespace CharacterResponse {
inline constexpr ResponseReader<CharacterResponseTypes::Getall> Getall;
inline constexpr ResponseReader<CharacterResponseTypes::Get> Get;
} // namespace CharacterResponse

namespace WeaponRequestTypes {

using Getall = NoParameters;

struct Get {
    RECORD(Get);
    std::optional<std::string> weaponId;
};

} // namespace WeaponRequestTypes

namespace WeaponResponseTypes {

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    // Master data records; the player's own weapons are PlayerWeapon, as in the answer to a chest
    // draw.
    WWWTypes::Records<WWWTypes::Weapon> weapons;
};

struct Get : CommonResponse {
    RECORD(Get, CommonResponse);
    WWWTypes::Records<WWWTypes::Weapon> weapons;
};

} // namespace WeaponResponseTypes

namespace WeaponRequest {
inline constexpr GetEndpoint<WeaponRequestTypes::Getall> Getall{"weapon/get_all", PostCrypt::Off};
inline constexpr GetEndpoint<WeaponRequestTypes::Get> Get{"weapon/get", PostCrypt::Off};
} // namespace WeaponRequest

namespace WeaponResponse {
inline constexpr ResponseReader<WeaponResponseTypes::Getall> Getall;
inline constexpr ResponseReader<WeaponResponseTypes::Get> Get;
} // namespace WeaponResponse

namespace WeaponRecipeRequestTypes {

using Getall = NoParameters;

struct Get {
    RECORD(Get);
    // Recipes are looked up by the weapon's id; the request has no recipe id.
    std::optional<std::string> weaponId;
};

} // namespace WeaponRecipeRequestTypes

namespace WeaponRecipeResponseTypes {

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::WeaponRecipe> weaponRecipes;
};

struct Get : CommonResponse {
    RECORD(Get, CommonResponse);
    // A list, so one weapon can bring back more than one recipe.
    WWWTypes::Records<WWWTypes::WeaponRecipe> weaponRecipes;
};

} // namespace WeaponRecipeResponseTypes

namespace WeaponRecipeRequest {
// The path is spelled with an underscore that the namespace lacks. The string is what gets sent,
// so it must not be changed to match the C++ name.
inline constexpr GetEndpoint<WeaponRecipeRequestTypes::Getall> Getall{"weapon_recipe/get_all", PostCrypt::Off};
inline constexpr GetEndpoint<WeaponRecipeRequestTypes::Get> Get{"weapon_recipe/get", PostCrypt::Off};
} // namespace WeaponRecipeRequest

namespace WeaponRecipeResponse {
inline constexpr ResponseReader<WeaponRecipeResponseTypes::Getall> Getall;
inline constexpr ResponseReader<WeaponRecipeResponseTypes::Get> Get;
} // namespace WeaponRecipeResponse

namespace MasterOrbRequestTypes {

using Getall = NoParameters;

struct Get {
    RECORD(Get);
    std::optional<std::string> masterOrbId;
};

} // namespace MasterOrbRequestTypes

namespace MasterOrbResponseTypes {

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::MasterOrb> masterOrbs;
};

struct Get : CommonResponse {
    RECORD(Get, CommonResponse);
    WWWTypes::Records<WWWTypes::MasterOrb> masterOrbs;
};

} // namespace MasterOrbResponseTypes

namespace MasterOrbRequest {
inline constexpr GetEndpoint<MasterOrbRequestTypes::Getall> Getall{"master_orb/get_all", PostCrypt::Off};
inline constexpr GetEndpoint<MasterOrbRequestTypes::Get> Get{"master_orb/get", PostCrypt::Off};
} // namespace MasterOrbRequest

namespace MasterOrbResponse {
// Unless the caller passes more, the answer is read with DialogType::None and no acceptable result
// codes.
inline constexpr ResponseReader<MasterOrbResponseTypes::Getall> Getall;
inline constexpr ResponseReader<MasterOrbResponseTypes::Get> Get;
} // namespace MasterOrbResponse
