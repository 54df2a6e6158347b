#include "net/wire/Abilities.h"

namespace wire {

FIELDS(PlayerMasterOrb, managedMasterOrbId, level, exp, masterOrbId);
FIELDS(MasterOrb, id, name, classType, expTableId, levelLimit);
FIELDS(PlayerAbilityBoard, managedAbilityBoardId, abilityBoardId, managedCharacterId, equipItemIds);

} // namespace wire
