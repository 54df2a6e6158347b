/*
 * Lists the enumerators of eItemType for reflection, in the order the header declares them.
 */
#include "data/master/ItemType.h"

#include "platform/core/Reflection.h"

ENUM(eItemType, Upgrade, Evolution, LimitBreak, Weapon, QuestKey, GachaTicket, TradeItem, Stamina, WeaponEvolution,
     GachaUp, SkillUp, Misc, AbilityBoard, AbilityFragment, AbilitySphere);
