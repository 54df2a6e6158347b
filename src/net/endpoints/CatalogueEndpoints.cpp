/*
 * Lists the fields of the item, character, weapon, recipe and master orb records.
 * EndpointAddress::Build sees a request only as an untyped pointer and a TypeInfo, so a field left
 * out of its list here would not be sent.
 */
#include "net/endpoints/CatalogueEndpoints.h"

namespace ItemRequestTypes {
FIELDS(Getall, type);
FIELDS(Get, itemId);
} // namespace ItemRequestTypes

namespace ItemResponseTypes {
// Only the record's own fields are named; those of CommonResponse belong to the base given in
// RECORD.
FIELDS(Getall, items);
FIELDS(Get, items);
} // namespace ItemResponseTypes

namespace CharacterRequestTypes {
FIELDS(Get, characterId);
} // namespace CharacterRequestTypes

namespace CharacterResponseTypes {
FIELDS(Getall, characters);
FIELDS(Get, characters);
} // namespace CharacterResponseTypes

namespace WeaponRequestTypes {
FIELDS(Get, weaponId);
} // namespace WeaponRequestTypes

namespace WeaponResponseTypes {
FIELDS(Getall, weapons);
FIELDS(Get, weapons);
} // namespace WeaponResponseTypes

namespace WeaponRecipeRequestTypes {
FIELDS(Get, weaponId);
} // namespace WeaponRecipeRequestTypes

namespace WeaponRecipeResponseTypes {
FIELDS(Getall, weaponRecipes);
FIELDS(Get, weaponRecipes);
} // namespace WeaponRecipeResponseTypes

namespace MasterOrbRequestTypes {
FIELDS(Get, masterOrbId);
} // namespace MasterOrbRequestTypes

namespace MasterOrbResponseTypes {
FIELDS(Getall, masterOrbs);
FIELDS(Get, masterOrbs);
} // namespace MasterOrbResponseTypes
