#include "net/wire/Characters.h"

namespace wire {

FIELDS(PlayerCharacter, managedCharacterId, level, levelLimit, exp, levelBreak, skillLevel1, skillLevelLimit1,
       skillExp1, skillLevel2, skillLevelLimit2, skillExp2, skillLevel3, skillLevelLimit3, skillExp3, characterId,
       shown, duplicatedCount, arousalLevel, viewCharacterId);
FIELDS(PlayerNamedType, managedNamedTypeId, namedType, titleType, level, exp);
FIELDS(ArousalResult, characterId, arousalLevel, duplicatedCount, arousalItemId, arousalItemAmount);
FIELDS(PlayerFavoriteMember, favoriteIndex, managedCharacterId, characterId, arousalLevel);
FIELDS(Character, id, name, namedType, titleType, friendshipExpTableId, rarity, classType, elementType, cost, level,
       levelLimit, hp, attack, magic, defence, magicDefence, speed, luck, skillLevelLimit, charSkillId,
       charSkillExpTableId, classSkillId1, classSkillExpTableId1, classSkillId2, classSkillExpTableId2);

} // namespace wire
