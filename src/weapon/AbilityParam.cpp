#include "weapon/AbilityParam.h"

FIELDS(AbilityParam, AbilityBoardID_, EquipItemIDs_);
