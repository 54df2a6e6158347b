/*
 * Names the members of the orb and ability board records in the order they are declared.
 */
#include "net/wire/Abilities.h"

namespace WWWTypes {

FIELDS(PlayerMasterOrb, managedMasterOrbId, level, exp, masterOrbId);
FIELDS(MasterOrb, id, name, classType, expTableId, levelLimit);
FIELDS(PlayerAbilityBoard, managedAbilityBoardId, abilityBoardId, managedCharacterId, equipItemIds);

} // namespace WWWTypes
