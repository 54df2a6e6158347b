/*
 * Works out a character's displayed stats from its level, weapon, arousal, abilities, friendship,
 * town and orb. Calc picks the wanted parts by flag, has each one computed from the master tables,
 * and passes them to CalcCharaParam, which merges them. Percentages act on the level stats alone,
 * and the flat bonuses are added afterwards. The tables are reached through the current
 * DatabaseManager, so they must be loaded before a part that reads them is computed.
 */
#include "character/CharacterParamCalculator.h"

#include "character/CharacterUtility.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterParamGrowthListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "growth/EditUtility.h"
#include "party/tables/MasterOrbBuffsDB.h"
#include "party/tables/MasterOrbListDB.h"
#include "town/TownBuff.h"
#include "weapon/tables/AbilitySpheresDB.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

constexpr float PER_CENT = 0.01f;

const CharacterListDB_Param& Card(int charaID) {
    return CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
}

/// From a row of the friendship table or of the orb buffs.
template <class Row>
OutputCharaPercentParam PercentagesOf(const Row& row) {
    // Both row types name their correction columns alike, so one template serves them. The values
    // stay in percent; CalcParamCorrect turns them into factors.
    OutputCharaPercentParam percent;
    percent.SetHp(row.m_CorrectHp);
    percent.SetAtk(row.m_CorrectAtk);
    percent.SetMgc(row.m_CorrectMgc);
    percent.SetDef(row.m_CorrectDef);
    percent.SetMDef(row.m_CorrectMDef);
    percent.SetSpd(row.m_CorrectSpd);
    percent.SetLuck(row.m_CorrectLuck);
    return percent;
}

// Changes the stats in place and rounds each one up, so a further call starts from whole numbers
// already raised.
void Scale(OutputCharaParam& stats, const OutputCharaPercentParam& percent) {
    constexpr auto Correct = CharacterParamCalculator::CalcParamCorrect;
    stats.SetHp(Correct(stats.Hp(), percent.Hp()));
    stats.SetAtk(Correct(stats.Atk(), percent.Atk()));
    stats.SetMgc(Correct(stats.Mgc(), percent.Mgc()));
    stats.SetDef(Correct(stats.Def(), percent.Def()));
    stats.SetMDef(Correct(stats.MDef(), percent.MDef()));
    stats.SetSpd(Correct(stats.Spd(), percent.Spd()));
    stats.SetLuck(Correct(stats.Luck(), percent.Luck()));
}

// Leaves out HP, speed and luck. CalcCharaParam adds HP itself, and speed or luck in a flat bonus
// never reaches the result.
void AddCombatStats(OutputCharaParam& stats, const OutputCharaParam& flat) {
    stats.Atk() += flat.Atk();
    stats.Mgc() += flat.Mgc();
    stats.Def() += flat.Def();
    stats.MDef() += flat.MDef();
}

} // namespace

OutputCharaParam CharacterParamCalculator::Calc(eCharaParamCalc flags) const {
    using enum eCharaParamCalc;
    // A part is wanted when it shares at least one bit with the flags, so several parts can be
    // combined in one value.
    const auto wants = [&](eCharaParamCalc part) { return (ToInt(flags) & ToInt(part)) != 0; };
    const OutputCharaParam noStats;
    const OutputCharaPercentParam noRate;
    // Each conditional computes its part only when it is wanted, so the tables of the other parts
    // are not read. Level and experience are passed whatever the flags say.
    return CalcCharaParam(m_srcCharaLv, m_srcCharaExp,
                          wants(Lv) ? CalcCharaParamLevelOnly(m_srcCharaID, m_srcCharaLv) : noStats,
                          wants(Weapon) ? CalcOutputWeaponParam(m_srcWeaponID, m_srcWeaponLv) : noStats,
                          wants(Arousal) ? CalcArousalParam(Card(m_srcCharaID).m_Rare, m_srcArousalLv) : noStats,
                          wants(Ability) ? CalcAbilityParam(m_srcAbilityEquipItemIDs) : noStats,
                          wants(Friendship) ? CalcFriendshipRate(m_srcCharaID, m_srcFriendship) : noRate,
                          wants(Town) ? CalcTownBuffRate(m_srcCharaID) : noRate,
                          wants(Orb) ? CalcOrbBuffRate(m_srcOrbID, m_srcOrbLv, m_srcCharaID) : noRate);
}

OutputCharaParam CharacterParamCalculator::CalcCharaParam(
    int currentLv, int64_t exp, const OutputCharaParam& lvBase, const OutputCharaParam& weapon,
    const OutputCharaParam& arousal, const OutputCharaParam& ability, const OutputCharaPercentParam& friendshipPercent,
    const OutputCharaPercentParam& townBuffPercent, const OutputCharaPercentParam& orbBuffPercent) {
    OutputCharaParam stats = lvBase;
    // The three rates compound instead of being summed. An attack of 101 with 50% from friendship
    // and 50% from the town becomes 152, then 228; a single 100% would give 202. Because of the
    // rounding between steps, changing their order can change the result.
    Scale(stats, friendshipPercent);
    Scale(stats, townBuffPercent);
    Scale(stats, orbBuffPercent);
    // Flat bonuses come after the rates and so are not scaled by them. A weapon adds no HP.
    stats.Hp() += arousal.Hp() + ability.Hp();
    AddCombatStats(stats, arousal);
    AddCombatStats(stats, ability);
    AddCombatStats(stats, weapon);
    // Set here because lvBase is an empty record when the level part was not wanted.
    stats.SetLv(currentLv);
    stats.SetNowExp(EditUtility::GetCharaNowExp(currentLv, exp));
    stats.SetNextMaxExp(EditUtility::GetCharaNextMaxExp(currentLv));
    return stats;
}

// Each stat comes from the card's initial value, the level and the card's growth table. The card's
// row supplies both the start and the table ID, so two cards with equal initial values can still
// grow differently.
OutputCharaParam CharacterParamCalculator::CalcCharaParamLevelOnly(int charaID, int currentLv) {
    using namespace CharacterParamGrowthListDB_Ext;
    const CharacterParamGrowthListDB& growth = DatabaseManager::Current().CharaParamGrowthListDB();
    const CharacterListDB_Param& card = Card(charaID);
    OutputCharaParam stats;
    stats.SetLv(currentLv);
    stats.SetHp(CalcHp(growth, card.m_InitHp, currentLv, card.m_GrowthTableID));
    stats.SetAtk(CalcAtk(growth, card.m_InitAtk, currentLv, card.m_GrowthTableID));
    stats.SetMgc(CalcMgc(growth, card.m_InitMgc, currentLv, card.m_GrowthTableID));
    stats.SetDef(CalcDef(growth, card.m_InitDef, currentLv, card.m_GrowthTableID));
    stats.SetMDef(CalcMDef(growth, card.m_InitMDef, currentLv, card.m_GrowthTableID));
    stats.SetSpd(CalcSpd(growth, card.m_InitSpd, currentLv, card.m_GrowthTableID));
    stats.SetLuck(CalcLuck(growth, card.m_InitLuck, currentLv, card.m_GrowthTableID));
    return stats;
}

OutputCharaParam CharacterParamCalculator::CalcOutputWeaponParam(int weaponID, int weaponLv) {
    // No weapon (-1) and a default weapon both give an empty record, before the weapon table is
    // asked for a row.
    if (weaponID == -1 || EditUtility::CheckDefaultWeapon(weaponID))
        return {};
    return CalcWeaponStatsAtLv(WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), weaponID),
                               weaponLv);
}

OutputCharaParam CharacterParamCalculator::CalcWeaponStatsAtLv(const WeaponListDB_Param& weapon, int weaponLv) {
    // Binds the weapon's level range once, so the four stats share the same progress between their
    // initial and maximum values.
    const auto atLv = [&](int initial, int max) {
        return CalcParamCorrectLv(initial, max, weapon.m_InitLv, weapon.m_LimitLv, weaponLv);
    };
    OutputCharaParam stats;
    stats.SetAtk(atLv(weapon.m_InitAtk, weapon.m_MaxAtk));
    stats.SetMgc(atLv(weapon.m_InitMgc, weapon.m_MaxMgc));
    stats.SetDef(atLv(weapon.m_InitDef, weapon.m_MaxDef));
    stats.SetMDef(atLv(weapon.m_InitMDef, weapon.m_MaxMDef));
    return stats;
}

OutputCharaParam CharacterParamCalculator::CalcArousalParam(eRare rare, int arousalLv) {
    const ArousalLevelsDB_Param* row =
        ArousalLevelsDB_Ext::GetParam(DatabaseManager::Current().GetArousalLevelsDB(), rare, arousalLv);
    // A rank and arousal level without a row give no bonus.
    if (!row)
        return {};
    OutputCharaParam stats;
    stats.SetHp(row->m_Hp);
    stats.SetAtk(row->m_Atk);
    stats.SetMgc(row->m_Mgc);
    stats.SetDef(row->m_Def);
    stats.SetMDef(row->m_MDef);
    return stats;
}

OutputCharaParam CharacterParamCalculator::CalcAbilityParam(const std::vector<int>& abilityEquipItemIDs) {
    OutputCharaParam stats;
    // The sum is written straight into the record through the five references. Speed and luck are
    // not passed and keep their defaults.
    AbilitySpheresDB_Ext::CalcStatus(DatabaseManager::Current().GetAbilitySpheresDB(), abilityEquipItemIDs, stats.Hp(),
                                     stats.Atk(), stats.Mgc(), stats.Def(), stats.MDef());
    return stats;
}

OutputCharaPercentParam CharacterParamCalculator::CalcFriendshipRate(int charaID, int friendship) {
    const DatabaseManager& db = DatabaseManager::Current();
    // Two steps lead to the rate: the card's named type gives the friendship table, then the
    // friendship value picks a row in it. Cards of the same named type thus share one table.
    const int8_t tableID =
        NamedListDB_Ext::GetParam(db.GetNamedListDB(), Card(charaID).m_NamedType).m_FriendshipTableID;
    return PercentagesOf(NamedFriendshipExpDB_Ext::GetParam(db.GetNamedFriendshipExpDB(), friendship, tableID));
}

OutputCharaPercentParam CharacterParamCalculator::CalcTownBuffRate(int charaID) {
    const CharacterListDB_Param& card = Card(charaID);
    const eTitleType work =
        NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(), card.m_NamedType).m_TitleType;
    // The buff depends on title, class and element together, and is indexed by
    // eTownObjectBuffType. Luck is not filled in below, so the town does not raise it.
    const auto buff = TownBuff::CalcTownBuff().GetStatusBuff(work, card.m_Class, card.m_Element);
    OutputCharaPercentParam percent;
    percent.SetHp(buff[ToInt(eTownObjectBuffType::Hp)]);
    percent.SetAtk(buff[ToInt(eTownObjectBuffType::Atk)]);
    percent.SetMgc(buff[ToInt(eTownObjectBuffType::Mgc)]);
    percent.SetDef(buff[ToInt(eTownObjectBuffType::Def)]);
    percent.SetMDef(buff[ToInt(eTownObjectBuffType::MDef)]);
    percent.SetSpd(buff[ToInt(eTownObjectBuffType::Spd)]);
    return percent;
}

OutputCharaPercentParam CharacterParamCalculator::CalcOrbBuffRate(int orbID, int orbLv, int targetCharaID) {
    if (orbID == -1)
        return {};
    const DatabaseManager& db = DatabaseManager::Current();
    const MasterOrbListDB_Param* orb = MasterOrbListDB_Ext::GetParamNullable(db.GetMasterOrbListDB(), orbID);
    // The null test must stay first, as the other two read the row. An orb without a buff, or one
    // whose title differs from the character's, gives no rate.
    if (!orb || orb->m_OrbBuffID == -1 ||
        orb->m_TitleType != CharacterUtility::GetTitleType(Card(targetCharaID).m_NamedType))
        return {};
    const MasterOrbBuffsDB_Param* buff =
        MasterOrbBuffsDB_Ext::GetParam(db.GetMasterOrbBuffsDB(), orb->m_OrbBuffID, orbLv);
    // An orb level without a buff row also counts as no rate.
    return buff ? PercentagesOf(*buff) : OutputCharaPercentParam();
}

int CharacterParamCalculator::CalcParamCorrect(int value, float percent) {
    const float factor = percent * PER_CENT + 1;
    // Rounds up: 101 at 50% is 151.5 and gives 152. A percentage of 0 makes the factor 1, and a
    // negative one lowers the stat.
    return CeilToInt(factor * static_cast<float>(value));
}

int CharacterParamCalculator::CalcParamCorrectLv(int initVal, int maxVal, int initLv, int maxLv, int currentLv) {
    // When the first and last levels are equal, the division below would be by zero. In that case,
    // or with a limit under 2, the stat is maxVal at any level.
    const bool grows = maxLv >= 2 && maxLv != initLv;
    // Runs from 0 at initLv to 1 at maxLv. The casts keep the division from being done in
    // integers. Nothing clamps it, so a level outside that range goes past the initial or maximum
    // value.
    const float fraction = grows ? 1 - static_cast<float>(maxLv - currentLv) / static_cast<float>(maxLv - initLv) : 1;
    // Only the gain is rounded up. From 10 to 20 over levels 1 to 5, level 2 has the fraction
    // 0.25, a gain of 2.5 rounded to 3, and so 13.
    return initVal + CeilToInt(fraction * static_cast<float>(maxVal - initVal));
}
