/*
 * Builds the records for characters, enemies, weapons, friendship and abilities by combining
 * master table rows with values that the caller passes in. Stats that depend on a level come from
 * CharacterParamCalculator, so the records follow the same curves as the rest of the game. Each
 * setup function writes straight into the caller's record. The town buff functions work the other
 * way round: they read a record whose stats are already filled in and return amounts without
 * changing it.
 */
#include "character/CharacterUtility.h"

#include "character/CharacterDefine.h"
#include "character/CharacterParam.h"
#include "character/CharacterParamCalculator.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "growth/EditUtility.h"
#include "quest/tables/QuestEnemyListDB.h"
#include "town/TownBuff.h"
#include "weapon/AbilityParam.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponListDB.h"

namespace CharacterUtility {
namespace {

// The length that both character setups give to the IsRegistAbnormals list, so it can be indexed
// by any eStateAbnormal value below Num.
constexpr int ABNORMAL_COUNT = ToInt(eStateAbnormal::Num);

// Returns a reference to the table's row, not a copy. The weapon functions below all find their
// rows through it.
const WeaponListDB_Param& WeaponRow(int weaponID) {
    return WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), weaponID);
}

/// A table's flag columns may be shorter than the list that they describe.
bool IsFlagged(const std::vector<int>& flags, int index) {
    // The range check must come first, since it guards the read. Only a 1 counts as set: with
    // flags {1} and two skills, index 0 gives true and index 1 gives false.
    return HasIndex(flags, index) && flags[index] == 1;
}

/// A skill that stays at level 1.
Ref<SkillLearnData> FixedSkill(int skillID, bool usableWhenConfused) {
    // The arguments are level 1, limit 1, no experience and -1 in place of an experience table.
    // SetupWeaponParam fills the same places from the weapon row for a skill that can grow.
    return MakeRef<SkillLearnData>(skillID, 1, 1, 0, -1, usableWhenConfused);
}

// Touches nothing but the two model ids and the control type. The swap for general weapons relies
// on this to change the look and keep the weapon's id, stats and skill.
void SetModel(WeaponParam& dest, const WeaponListDB_Param& weapon) {
    dest.SetResourceID_L(weapon.m_ResourceID_L);
    dest.SetResourceID_R(weapon.m_ResourceID_R);
    dest.SetControllType(weapon.m_ControllType);
}

void SetEnemyStats(CharacterParam& dest, const QuestEnemyListDB_Param& enemy, int lv) {
    // Every stat runs on a straight line from its initial value at m_InitLv to its maximum at
    // m_MaxLv, rounded up. With 100 at level 1 and 110 at level 5, level 2 works out at 102.5 and
    // gives 103.
    const auto atLv = [&](int initial, int max) {
        return CharacterParamCalculator::CalcParamCorrectLv(initial, max, enemy.m_InitLv, enemy.m_MaxLv, lv);
    };
    dest.SetHp(atLv(enemy.m_InitHp, enemy.m_MaxHp));
    dest.SetAtk(atLv(enemy.m_InitAtk, enemy.m_MaxAtk));
    dest.SetMgc(atLv(enemy.m_InitMgc, enemy.m_MaxMgc));
    dest.SetDef(atLv(enemy.m_InitDef, enemy.m_MaxDef));
    dest.SetMDef(atLv(enemy.m_InitMDef, enemy.m_MaxMDef));
    dest.SetSpd(atLv(enemy.m_InitSpd, enemy.m_MaxSpd));
    dest.SetLuck(atLv(enemy.m_InitLuck, enemy.m_MaxLuck));
}

// Adds to whatever the lists already hold, so filling the same record twice would leave each skill
// in it twice.
void AddEnemySkills(CharacterParam& dest, const QuestEnemyListDB_Param& enemy) {
    for (int i = 0; i < QuestEnemyListDB_Ext::GetSkillIDNum(enemy); ++i)
        dest.ClassSkillLearnDatas().push_back(
            FixedSkill(enemy.m_SkillIDs[i], IsFlagged(enemy.m_IsConfusionSkillIDs, i)));
    // Charge skills go to the unique list and are created as not usable when confused; only the
    // ordinary skills above have a flag column for that.
    for (int i = 0; i < QuestEnemyListDB_Ext::GetChargeSkillIDNum(enemy); ++i)
        dest.UniqueSkillLearnDatas().push_back(FixedSkill(enemy.m_CharageSkillIDs[i], false));
}

} // namespace

// The stats written here are those of the level alone: weapon, arousal, friendship and the other
// bonuses are not in them. The arousal level is stored and affects the cost, but no stat. Neither
// currentLv nor maxLv is checked against the other.
void SetupCharacterParam(CharacterParam& dest, int64_t mngID, int charaID, int viewCharaID, int currentLv, int maxLv,
                         int64_t exp, int limitBreak, int arousalLv, int duplicatedCount) {
    dest.SetMngID(mngID);
    dest.SetCharaID(charaID);
    dest.SetViewCharaID(viewCharaID);
    dest.SetLv(currentLv);
    dest.SetMaxLv(maxLv);
    dest.SetExp(exp);
    dest.SetLimitBreak(limitBreak);
    dest.SetArousalLv(arousalLv);
    dest.SetDuplicatedCount(duplicatedCount);

    // The row is that of charaID, not viewCharaID, so a card shown with another card's look keeps
    // its own class, element and stats.
    const CharacterListDB_Param& card =
        CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
    dest.SetNamedType(card.m_NamedType);
    dest.SetRareType(card.m_Rare);
    dest.SetClassType(card.m_Class);
    dest.SetElementType(card.m_Element);
    dest.SetCost(EditUtility::CalcCharaCost(charaID, arousalLv));

    const OutputCharaParam stats = CharacterParamCalculator::CalcCharaParamLevelOnly(charaID, currentLv);
    dest.SetHp(stats.Hp());
    dest.SetAtk(stats.Atk());
    dest.SetMgc(stats.Mgc());
    dest.SetDef(stats.Def());
    dest.SetMDef(stats.MDef());
    dest.SetSpd(stats.Spd());
    dest.SetLuck(stats.Luck());

    // Replaces any earlier contents, so a reused record also ends with one false per abnormal
    // state. The AI, charge and stuner values that follow are fixed here, where an enemy takes
    // them from its row.
    dest.IsRegistAbnormals().assign(ABNORMAL_COUNT, false);
    dest.SetAIID(-1);
    dest.SetChargeCountMax(1);
    dest.SetStunCoef(card.m_StunCoef);
    dest.SetStunerMag(1);
    dest.SetStunerAvoid(0);
}

// MngID, ArousalLv and DuplicatedCount are not written and keep the values that dest already has.
// The name, rarity and class get fixed values, because they are not read from the enemy row.
void SetupCharacterParamFromQuestEnemyParam(CharacterParam& dest, const QuestEnemyListDB_Param& enemy, int currentLv) {
    dest.SetCharaID(enemy.m_ID);
    dest.SetViewCharaID(enemy.m_ID);
    dest.SetLv(currentLv);
    dest.SetMaxLv(enemy.m_MaxLv);
    dest.SetExp(0);
    dest.SetLimitBreak(0);
    dest.SetNamedType(eCharaNamedType::None);
    dest.SetRareType(eRare::Star1);
    dest.SetClassType(eClassType::None);
    dest.SetElementType(enemy.m_Element);
    dest.SetCost(0);
    SetEnemyStats(dest, enemy, currentLv);
    AddEnemySkills(dest, enemy);

    // The list is emptied first because the loop appends. A column shorter than the list of states
    // leaves the remaining states false.
    dest.IsRegistAbnormals().clear();
    for (int i = 0; i < ABNORMAL_COUNT; ++i)
        dest.IsRegistAbnormals().push_back(IsFlagged(enemy.m_IsRegistAbnormals, i));
    dest.SetAIID(enemy.m_AIID);
    dest.SetChargeCountMax(enemy.m_CharageMax);
    dest.SetStunCoef(enemy.m_StunCoef);
    dest.SetStunerMag(enemy.m_StunerMag);
    dest.SetStunerAvoid(enemy.m_StunerAvoid);
}

// The caller supplies the progress of the weapon and its skill; the limits, cost and skill id come
// from the weapon row.
void SetupWeaponParam(WeaponParam& dest, int64_t mngID, int weaponID, int currentLv, int64_t exp, int weaponSkillLv,
                      int64_t weaponSkillExp) {
    const WeaponListDB_Param& weapon = WeaponRow(weaponID);
    dest.SetMngID(mngID);
    dest.SetWeaponID(weaponID);
    SetModel(dest, weapon);
    dest.SetClassAnimType(weapon.m_ClassAnimType);
    dest.SetLv(currentLv);
    dest.SetMaxLv(weapon.m_LimitLv);
    dest.SetExp(exp);
    dest.SetCost(weapon.m_Cost);

    // Uses the variant that accepts any row, since CalcOutputWeaponParam would give zeros for a
    // default weapon. Only the attack and defence values are copied to the record.
    const OutputCharaParam stats = CharacterParamCalculator::CalcWeaponStatsAtLv(weapon, currentLv);
    dest.SetAtk(stats.Atk());
    dest.SetMgc(stats.Mgc());
    dest.SetDef(stats.Def());
    dest.SetMDef(stats.MDef());
    dest.SetSkillLearnData(MakeRef<SkillLearnData>(weapon.m_SkillID, weaponSkillLv, weapon.m_SkillLimitLv,
                                                   weaponSkillExp, weapon.m_SkillExpTableID, true));
    dest.SetPassiveSkillID(weapon.m_PassiveSkillID);
}

void SetupDefaultWeaponParam(WeaponParam& dest, int charaID) {
    dest.SetMngID(-1);
    // The id has to be set before the next line, which reads it back to find the row.
    dest.SetWeaponID(EditUtility::CalcDefaultWeaponIDFromCharaID(charaID));
    const WeaponListDB_Param& weapon = WeaponRow(dest.WeaponID());
    SetModel(dest, weapon);
    // Fixed instead of read from the row. The clip selection adds no type suffix to the class name
    // for this value.
    dest.SetClassAnimType(CharacterDefine::CLASS_ANIM_TYPE_DEFAULT);
    dest.SetLv(1);
    dest.SetMaxLv(1);
    dest.SetExp(0);
    dest.SetCost(weapon.m_Cost);
    // The level is fixed at 1, so the initial values are taken as they are, with no interpolation.
    dest.SetAtk(weapon.m_InitAtk);
    dest.SetMgc(weapon.m_InitMgc);
    dest.SetDef(weapon.m_InitDef);
    dest.SetMDef(weapon.m_InitMDef);
    dest.SetSkillLearnData(FixedSkill(weapon.m_SkillID, true));
    dest.SetPassiveSkillID(weapon.m_PassiveSkillID);
}

// All four conditions must hold: the card has animations of its own, the weapon is no character
// weapon, the card has an override row, and the weapon is not that row's default. The null test on
// the row stands before the comparison that reads it.
bool CheckDedicatedAnimCharaAndDefaultWeaponCombi(int charaID, int weaponID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const WeaponListDB_Param& weapon = WeaponRow(weaponID);
    const CharacterOverrideDB_Param* own = CharacterOverrideDB_Ext::GetParam(db.CharaOverrideDB(), charaID);
    return CharacterListDB_Ext::IsDedicatedAnimType_ForChara(
               CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID)) &&
           !WeaponListDB_Ext::IsCharacterWeapon(weapon) && own && weapon.m_ID != own->m_DefaultWeaponID;
}

void ChangeWeaponResourceIfDedicaedAnimCharaEquipGeneralWeapon(WeaponParam& dest, int charaID) {
    if (!CheckDedicatedAnimCharaAndDefaultWeaponCombi(charaID, dest.WeaponID()))
        return;
    // Not null here, because the check above has already found the same row. As the weapon id
    // stays unchanged, a second call passes the check again and writes the same model.
    const CharacterOverrideDB_Param* own =
        CharacterOverrideDB_Ext::GetParam(DatabaseManager::Current().CharaOverrideDB(), charaID);
    SetModel(dest, WeaponRow(own->m_GeneralWeaponID));
}

// Finds the friendship table of the named type, then hands over to the overload below. The type of
// the third argument decides which of the two is called.
void SetupNamedParam(NamedParam& dest, int friendShip, eCharaNamedType namedType) {
    SetupNamedParam(dest, friendShip,
                    NamedListDB_Ext::GetFriendshipTableID(DatabaseManager::Current().GetNamedListDB(), namedType));
}

// The maximum comes from the table, but friendShip is stored as given, without being limited to
// it.
void SetupNamedParam(NamedParam& dest, int friendShip, int8_t friendShipTableID) {
    dest.SetFriendShip(friendShip);
    dest.SetFriendShipMax(NamedFriendshipExpDB_Ext::GetFriendShipMax(
        DatabaseManager::Current().GetNamedFriendshipExpDB(), friendShipTableID));
}

void SetupAbilityParam(AbilityParam& dest, int abilityBoardID, std::vector<int> equipItemIDs) {
    dest.SetAbilityBoardID(abilityBoardID);
    dest.SetEquipItemIDs(std::move(equipItemIDs));
}

eTitleType GetTitleType(eCharaNamedType namedType) {
    return NamedListDB_Ext::GetTitleType(DatabaseManager::Current().GetNamedListDB(), namedType);
}

// The result is the bonus alone, not the stat with the bonus added, and it is not rounded. Five
// per cent on an Atk of 200 gives 10, while five per cent of a resistance gives 0.05. A type that
// is neither a stat nor a resistance gives 0.
float CalcTownBuff(eTownObjectBuffType type, float value, const CharacterParam& param) {
    const float fraction = value * 0.01f;
    // In the order of eTownObjectBuffType, where the resistances follow.
    const int stats[] = {param.Hp(), param.Atk(), param.Mgc(), param.Def(), param.MDef(), param.Spd(), param.Luck()};
    if (HasIndex(stats, type))
        return fraction * static_cast<float>(stats[ToInt(type)]);
    return type >= eTownObjectBuffType::ResistFire && type <= eTownObjectBuffType::ResistSun ? fraction : 0;
}

TownBuffAmounts CalcCharaParamApplyTownBuff(const TownBuff& townBuff, const CharacterParam& param) {
    TownBuffAmounts amounts{};
    // Buffs of one type add up, each measured on the unbuffed stat: 5 and 10 per cent on an Atk of
    // 200 give 10 + 20 = 30. The index check keeps a type outside the array from being written.
    for (const auto& buff :
         townBuff.GetBuffParam(GetTitleType(param.NamedType()), param.ClassType(), param.ElementType())) {
        if (HasIndex(amounts, buff.m_Type))
            amounts[ToInt(buff.m_Type)] += CalcTownBuff(buff.m_Type, buff.m_Val, param);
    }
    return amounts;
}

// Here the position in values is the buff type, with one value for each, so amounts are assigned
// and not summed. Surplus values are ignored, and types without a value stay 0.
TownBuffAmounts CalcCharaParamApplyTownBuff(std::span<const float> values, const CharacterParam& param) {
    TownBuffAmounts amounts{};
    for (int i = 0; i < std::min(Count(values), Count(amounts)); ++i)
        amounts[i] = CalcTownBuff(static_cast<eTownObjectBuffType>(i), values[i], param);
    return amounts;
}

} // namespace CharacterUtility
