/*
 * Plain records describe a weapon that a player has, a catalogue entry and a recipe, with every
 * number starting at 0.
 */
#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

struct PlayerWeapon {
    RECORD(PlayerWeapon);
    // 64 bits wide, unlike weaponId below, so the two must not share an int.
    int64_t managedWeaponId = 0;
    int level = 0;
    int64_t exp = 0;
    int skillLevel = 0;
    int64_t skillExp = 0;
    int weaponId = 0;
};

/// An entry of the server's catalogue; the game itself reads its master tables instead.
struct Weapon {
    RECORD(Weapon);
    int id = 0;
    std::string name;
    int classType = 0;
    int cost = 0;
    int expTableId = 0;
    int levelLimit = 0;
    int attack = 0;
    int magic = 0;
    int defense = 0;
    // Spelt unlike defense; the field list repeats this spelling, so a rename touches both.
    int magicDefence = 0;
    int attackMax = 0;
    int magicMax = 0;
    int defenseMax = 0;
    int magicDefenceMax = 0;
    int skillId = 0;
    int skillLevelLimit = 0;
    int saleAmount = 0;
    Array<int> bonuses;
    int canSell = 0;
    int evolvedCount = 0;
    int passiveSkillId = 0;
    int equipableCharacterId = 0;
};

struct WeaponRecipe {
    RECORD(WeaponRecipe);
    int id = 0;
    int dstWeaponId = 0;
    int amount = 0;
    // Five flat pairs follow: itemId0 goes with num0, up to itemId4 with num4.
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

} // namespace WWWTypes
