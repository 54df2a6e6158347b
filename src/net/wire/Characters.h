#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

/// A character that the player owns. Skill 1 is the unique skill; 2 and 3 are the class skills.
struct PlayerCharacter {
    RECORD(PlayerCharacter);
    int64_t managedCharacterId = 0;
    int level = 0;
    int levelLimit = 0;
    int64_t exp = 0;
    int levelBreak = 0; ///< Limit breaks done.
    int skillLevel1 = 0;
    int skillLevelLimit1 = 0;
    int64_t skillExp1 = 0;
    int skillLevel2 = 0;
    int skillLevelLimit2 = 0;
    int64_t skillExp2 = 0;
    int skillLevel3 = 0;
    int skillLevelLimit3 = 0;
    int64_t skillExp3 = 0;
    int characterId = 0;
    int shown = 0; ///< 0 while the character is marked new.
    int duplicatedCount = 0;
    int arousalLevel = 0;
    int viewCharacterId = 0; ///< The character whose appearance is shown.
};

/// The friendship with one person, shared by all of that person's cards.
struct PlayerNamedType {
    RECORD(PlayerNamedType);
    int64_t managedNamedTypeId = 0;
    int namedType = 0; ///< An eCharaNamedType.
    int titleType = 0;
    int level = 0;
    int64_t exp = 0;
};

/// Where a character stands after a duplicate was drawn, and the item granted for it.
struct ArousalResult {
    RECORD(ArousalResult);
    int characterId = 0;
    int arousalLevel = 0;
    int duplicatedCount = 0;
    int arousalItemId = 0;
    int arousalItemAmount = 0;
};

struct PlayerFavoriteMember {
    RECORD(PlayerFavoriteMember);
    int favoriteIndex = 0;
    int64_t managedCharacterId = 0;
    int characterId = 0;
    int arousalLevel = 0;
};

/// An entry of the server's catalogue; the game itself reads its master tables instead.
struct Character {
    RECORD(Character);
    int id = 0;
    std::string name;
    int namedType = 0;
    int titleType = 0;
    int friendshipExpTableId = 0;
    int rarity = 0;
    int classType = 0;
    int elementType = 0;
    int cost = 0;
    int level = 0;
    int levelLimit = 0;
    int hp = 0;
    int attack = 0;
    int magic = 0;
    int defence = 0;
    int magicDefence = 0;
    int speed = 0;
    int luck = 0;
    int skillLevelLimit = 0;
    int charSkillId = 0;
    int charSkillExpTableId = 0;
    int classSkillId1 = 0;
    int classSkillExpTableId1 = 0;
    int classSkillId2 = 0;
    int classSkillExpTableId2 = 0;
};

// The server has these too, though no request or answer of the game carries them.
struct CharacterExp {
    RECORD(CharacterExp);
    int level = 0;
    int exp = 0;
};

struct CharacterLimitBreak {
    RECORD(CharacterLimitBreak);
    int recipeId = 0;
    int rarity = 0;
    int classType = 0;
    int costGold = 0;
    int costItemId = 0;
    int costItemAmount = 0;
    int costTitleItemAmount = 0;
    int levelUpMax1 = 0;
    int skillUpMax1 = 0;
    int levelUpMax2 = 0;
    int skillUpMax2 = 0;
    int levelUpMax3 = 0;
    int skillUpMax3 = 0;
    int levelUpMax4 = 0;
    int skillUpMax4 = 0;
};

struct CharacterEvolution {
    RECORD(CharacterEvolution);
    int recipeId = 0;
    int srcCharacterId = 0;
    int dstCharacterId = 0;
    int amount = 0;
    int itemId0 = 0;
    int num0 = 0;
    int itemId1 = 0;
    int num1 = 0;
    int itemId2 = 0;
    int num2 = 0;
    int itemId3 = 0;
    int num3 = 0;
    int itemId4 = 0;
    int num4 = 0;
};

/// A row of one of the level tables: the level that an amount of experience reaches.
struct TableExp {
    RECORD(TableExp);
    int tableId = 0;
    int level = 0;
    int exp = 0;
};
using FriendshipExp = TableExp;
using SkillExp = TableExp;
using WeaponExp = TableExp;
using MasterOrbExp = TableExp;

} // namespace WWWTypes
