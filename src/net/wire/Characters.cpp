/*
 * Names the members of the player's character records, the server's character catalogue and its
 * growth tables, in the order the header declares them.
 */
#include "net/wire/Characters.h"

namespace WWWTypes {

// The skills are listed one after another, each as level, limit and experience.
FIELDS(PlayerCharacter, managedCharacterId, level, levelLimit, exp, levelBreak, skillLevel1, skillLevelLimit1,
       skillExp1, skillLevel2, skillLevelLimit2, skillExp2, skillLevel3, skillLevelLimit3, skillExp3, characterId,
       shown, duplicatedCount, arousalLevel, viewCharacterId);
FIELDS(PlayerNamedType, managedNamedTypeId, namedType, titleType, level, exp);
FIELDS(ArousalResult, characterId, arousalLevel, duplicatedCount, arousalItemId, arousalItemAmount);
FIELDS(PlayerFavoriteMember, favoriteIndex, managedCharacterId, characterId, arousalLevel);
FIELDS(Character, id, name, namedType, titleType, friendshipExpTableId, rarity, classType, elementType, cost, level,
       levelLimit, hp, attack, magic, defence, magicDefence, speed, luck, skillLevelLimit, charSkillId,
       charSkillExpTableId, classSkillId1, classSkillExpTableId1, classSkillId2, classSkillExpTableId2);
FIELDS(CharacterExp, level, exp);
FIELDS(CharacterLimitBreak, recipeId, rarity, classType, costGold, costItemId, costItemAmount, costTitleItemAmount,
       levelUpMax1, skillUpMax1, levelUpMax2, skillUpMax2, levelUpMax3, skillUpMax3, levelUpMax4, skillUpMax4);
FIELDS(CharacterEvolution, recipeId, srcCharacterId, dstCharacterId, amount, itemId0, num0, itemId1, num1, itemId2,
       num2, itemId3, num3, itemId4, num4);
// One list serves the friendship, skill, weapon and master orb tables, as those types are aliases
// of TableExp. CharacterExp needs its own because it has no tableId.
FIELDS(TableExp, tableId, level, exp);

} // namespace WWWTypes
