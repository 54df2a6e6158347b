/*
 * Works out the current numbers of a battler from its base status, timed buffs, passives and town
 * buffs. The stacks and SumAvailable supply the changes, limits from the define table clamp some
 * of them, and the Fixed methods multiply the base and cut the result to an int. Results are
 * computed at each call, so a change of HP or buffs shows at the next one. Most changes are
 * fractions added to 1, but speed changes are factors for which 0 means no change. ElementChange
 * and SetAbsorbCoef are the ones that write state.
 */
#include "battle/BattleUtility.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/tables/BattleDefineDB.h"
#include "character/runtime/CharacterHandler.h"

using namespace BattleDefine;

namespace {

constexpr float PER_CENT = 0.01f;
// Index in the town buff list of the resist for element value 0. The others follow in enum order,
// so element value 2 reads index 9.
constexpr int TOWN_BUFF_RESIST_FIRE = 7;

float Def(eBattleDefineDB key) {
    return BattleUtility::DefVal(key);
}

/// The passive entries that count.
template <class T, class Get>
float SumAvailable(const std::vector<Ref<T>>& params, Get get) {
    float sum = 0;
    for (const Ref<T>& param : params) {
        // Null and unavailable passives are skipped, so an empty list gives 0, which adds nothing.
        if (param && param->IsAvailable) {
            sum += get(*param);
        }
    }
    return sum;
}

template <class T>
bool IsOn(const Ref<T>& param) {
    return param && param->IsAvailable;
}

int SignOf(float value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Holds table keys and not values, so the limits are looked up at each use. Each minimum in the
// table must not exceed its maximum, as std::clamp requires.
struct Bounds {
    eBattleDefineDB playerMin, playerMax, enemyMin, enemyMax;
};

// Serves both Atk and Mgc, just as DEF_BOUNDS serves both Def and MDef.
constexpr Bounds ATK_BOUNDS{eBattleDefineDB::BuffCoefPlayerAtkMin, eBattleDefineDB::BuffCoefPlayerAtkMax,
                            eBattleDefineDB::BuffCoefEnemyAtkMin, eBattleDefineDB::BuffCoefEnemyAtkMax};
constexpr Bounds DEF_BOUNDS{eBattleDefineDB::BuffCoefPlayerDefMin, eBattleDefineDB::BuffCoefPlayerDefMax,
                            eBattleDefineDB::BuffCoefEnemyDefMin, eBattleDefineDB::BuffCoefEnemyDefMax};
constexpr Bounds LUCK_BOUNDS{eBattleDefineDB::BuffCoefPlayerLuckMin, eBattleDefineDB::BuffCoefPlayerLuckMax,
                             eBattleDefineDB::BuffCoefEnemyLuckMin, eBattleDefineDB::BuffCoefEnemyLuckMax};

float ClampCoef(float coef, const Bounds& bounds, bool isPlayer) {
    return isPlayer ? std::clamp(coef, Def(bounds.playerMin), Def(bounds.playerMax))
                    : std::clamp(coef, Def(bounds.enemyMin), Def(bounds.enemyMax));
}

float ClampPassive(float sum, eBattleDefineDB min, eBattleDefineDB max) {
    // The table holds percentages while the sum is a fraction, so the limits are scaled first:
    // with a maximum of 50, a sum of 0.7 becomes 0.5.
    return std::clamp(sum, Def(min) * PER_CENT, Def(max) * PER_CENT);
}

} // namespace

int CharacterBattleParam::FixedAtk(bool isPlayer) const {
    // Buff and passive are added together before the clamp, so they share one limit. The passive
    // part has already been clamped on its own.
    const float c =
        ClampCoef(1 + GetStatusBuffValue(eStatus::Atk) + GetPassiveStatusChange_Atk(), ATK_BOUNDS, isPlayer);
    // The HP-based passive multiplies after the clamp and can carry the result past those bounds.
    // With base 200, buff 0.25 and passive 0.25, c is 1.5 and gives 300 if the bounds allow it; an
    // HP ratio of 0.5 then makes 450.
    return TruncToInt((1 + GetPassiveStatusChangeByHp(eStatus::Atk)) * (c * static_cast<float>(m_FixedBaseAtk)));
}

int CharacterBattleParam::FixedMgc(bool isPlayer) const {
    const float c =
        ClampCoef(1 + GetStatusBuffValue(eStatus::Mgc) + GetPassiveStatusChange_Mgc(), ATK_BOUNDS, isPlayer);
    return TruncToInt((1 + GetPassiveStatusChangeByHp(eStatus::Mgc)) * (c * static_cast<float>(m_FixedBaseMgc)));
}

int CharacterBattleParam::FixedDef(bool isPlayer) const {
    const float c =
        ClampCoef(1 + GetStatusBuffValue(eStatus::Def) + GetPassiveStatusChange_Def(), DEF_BOUNDS, isPlayer);
    // No HP-based factor here, unlike FixedAtk and FixedMgc, so the clamped coefficient is the
    // final limit.
    return TruncToInt(c * static_cast<float>(m_FixedBaseDef));
}

int CharacterBattleParam::FixedMDef(bool isPlayer) const {
    const float c =
        ClampCoef(1 + GetStatusBuffValue(eStatus::MDef) + GetPassiveStatusChange_MDef(), DEF_BOUNDS, isPlayer);
    return TruncToInt(c * static_cast<float>(m_FixedBaseMDef));
}

int CharacterBattleParam::FixedLuck(bool isPlayer, bool ignoreCoef) const {
    // ignoreCoef leaves out buffs and passives, but the resulting 1 still goes through the clamp
    // below.
    const float a = ignoreCoef ? 1 : 1 + GetStatusBuffValue(eStatus::Luck) + GetPassiveStatusChange_Luck();
    return TruncToInt(ClampCoef(a, LUCK_BOUNDS, isPlayer) * static_cast<float>(m_FixedBaseLuck));
}

int CharacterBattleParam::GetFixedStatus(eStatus st, bool isPlayer) const {
    switch (st) {
    case eStatus::Atk: return FixedAtk(isPlayer);
    case eStatus::Mgc: return FixedMgc(isPlayer);
    case eStatus::Def: return FixedDef(isPlayer);
    case eStatus::MDef: return FixedMDef(isPlayer);
    // Speed comes back as the bare base value; its buffs and passives act through GetOrderCoef
    // instead.
    case eStatus::Spd: return m_FixedBaseSpd;
    case eStatus::Luck: return FixedLuck(isPlayer, false);
    default: return 0;
    }
}

float CharacterBattleParam::GetPassiveStatusChange_Atk() const {
    return ClampPassive(SumAvailable(Passive_StatusChanges, [](const auto& p) { return p.Atk; }),
                        eBattleDefineDB::PassiveStatusChangeAtkMin, eBattleDefineDB::PassiveStatusChangeAtkMax);
}

float CharacterBattleParam::GetPassiveStatusChange_Mgc() const {
    // Mgc is held to the passive limits of Atk, and MDef likewise to those of Def.
    return ClampPassive(SumAvailable(Passive_StatusChanges, [](const auto& p) { return p.Mgc; }),
                        eBattleDefineDB::PassiveStatusChangeAtkMin, eBattleDefineDB::PassiveStatusChangeAtkMax);
}

float CharacterBattleParam::GetPassiveStatusChange_Def() const {
    return ClampPassive(SumAvailable(Passive_StatusChanges, [](const auto& p) { return p.Def; }),
                        eBattleDefineDB::PassiveStatusChangeDefMin, eBattleDefineDB::PassiveStatusChangeDefMax);
}

float CharacterBattleParam::GetPassiveStatusChange_MDef() const {
    return ClampPassive(SumAvailable(Passive_StatusChanges, [](const auto& p) { return p.MDef; }),
                        eBattleDefineDB::PassiveStatusChangeDefMin, eBattleDefineDB::PassiveStatusChangeDefMax);
}

float CharacterBattleParam::GetPassiveStatusChange_Luck() const {
    return ClampPassive(SumAvailable(Passive_StatusChanges, [](const auto& p) { return p.Luck; }),
                        eBattleDefineDB::PassiveStatusChangeLuckMin, eBattleDefineDB::PassiveStatusChangeLuckMax);
}

float CharacterBattleParam::GetPassiveStatusChange_Spd() const {
    // Each factor is turned into its distance from 1 so that several can be added. An entry of 0
    // means that the passive leaves speed alone, and must not count as a distance of 1.
    const float s = SumAvailable(Passive_StatusChanges, [](const auto& p) { return p.Spd != 0 ? 1 - p.Spd : 0.0f; });
    // Turns the summed distance back into a factor: 0.75 and 0.75 give 0.25 + 0.25, hence 0.5.
    // Entries that cancel out, such as 0.5 and 1.5, give 0, the mark for no change.
    return s == 0 ? 0 : 1 - s;
}

float CharacterBattleParam::GetPassiveStatusChangeByHp(eStatus st) const {
    float r = 0;
    // The list is indexed by status, so one shorter than STATUS_NUM is treated as having no such
    // passive.
    if (Count(Passive_StatusRatioByHP) >= STATUS_NUM && IsOn(Passive_StatusRatioByHP[ToInt(st)])) {
        r = CalcStatusRatioByHp(st, Passive_StatusRatioByHP[ToInt(st)]);
    }
    // The ratio and these limits are both percentages, so the clamp comes before the scaling to a
    // fraction. Only Atk and Mgc are limited.
    if (st == eStatus::Atk || st == eStatus::Mgc) {
        return std::clamp(r, Def(eBattleDefineDB::Passive_StatusChangeByHpAtkMin),
                          Def(eBattleDefineDB::Passive_StatusChangeByHpAtkMax)) *
               PER_CENT;
    }
    return r * PER_CENT;
}

float CharacterBattleParam::CalcStatusRatioByHp(eStatus targetStatus,
                                                const Ref<BattlePassiveSkillParam_StatusRatioByHP>& p) const {
    // The passive must also name this status in its own Type; its slot in the list is not enough.
    if (!IsOn(p) || p->Type != targetStatus || p->Thresholds.empty() || p->Ratios.empty()) {
        return 0;
    }
    float result = 0;
    // Searches from the last threshold down and stops at the first one that the HP reaches, which
    // expects them in ascending order. If none is reached, the ratio at index 0 stays as the
    // result.
    for (int i = Count(p->Thresholds) - 1; i >= 0; --i) {
        result = ElementOrZero(p->Ratios, i);
        // Compares threshold percent times maximum HP with current HP times 100, which avoids a
        // division. With thresholds 25, 50, 75, ratios 30, 20, 10 and 60 of 100 HP, 7500 is above
        // 6000 but 5000 is not, so the ratio is 20.
        if (p->Thresholds[i] * static_cast<float>(m_FixedBaseHp) <= static_cast<float>(Hp) * 100) {
            break;
        }
    }
    return result;
}

float CharacterBattleParam::GetStatusBuffValue(eStatus st) const {
    // Speed is the one status read with true, as its values are factors and not fractions to add
    // to 1.
    return StsBuffs.at(ToInt(st)).GetValue(st == eStatus::Spd);
}

float CharacterBattleParam::GetOrderCoef() const {
    const float b = GetStatusBuffValue(eStatus::Spd);
    const float p = GetPassiveStatusChange_Spd();
    // Buff and passive are joined by their distances from 1, as in GetPassiveStatusChange_Spd:
    // 0.75 and 0.75 give 0.5. A 0 on either side means no change and adds nothing, and a result of
    // 0 tells the caller the same.
    const float d = (b == 0 ? 0 : 1 - b) + (p == 0 ? 0 : 1 - p);
    return d == 0 ? 0 : 1 - d;
}

std::array<int, CharacterBattleParam::STATUS_NUM> CharacterBattleParam::GetStatusBuffFlags() const {
    std::array<int, STATUS_NUM> flags{};
    for (int i = 0; i < STATUS_NUM; ++i) {
        const auto st = static_cast<eStatus>(i);
        const float value = GetStatusBuffValue(st);
        // 1 marks a buff, -1 a debuff and 0 nothing. For speed a smaller factor is better, so 0.8
        // gives 1 and 1.2 gives -1, and exactly 1 still counts as a buff.
        flags[i] = st != eStatus::Spd ? SignOf(value) : value == 0 ? 0 : value <= 1 ? 1 : -1;
    }
    return flags;
}

std::array<int, CharacterBattleParam::ELEMENT_NUM> CharacterBattleParam::GetElementResistFlags() const {
    std::array<int, ELEMENT_NUM> flags{};
    for (int i = 0; i < ELEMENT_NUM; ++i) {
        // Only the timed resists set the flag; passives and town buffs change the coefficient
        // without showing here.
        flags[i] = SignOf(GetElementResistValue(static_cast<eElementType>(i)));
    }
    return flags;
}

float CharacterBattleParam::GetDefaultEmentCoef(eElementType e) const {
    return m_DefaultElementCoef.at(ToInt(e));
}

float CharacterBattleParam::GetElementResistValue(eElementType e) const {
    return ElemResists.at(ToInt(e)).GetValue(false);
}

float CharacterBattleParam::GetElementResistTownBuffValue(eElementType e) const {
    // Town buffs are percentages, so 20 becomes 0.2; without a town buff list the share is 0.
    return m_TBuff ? ElementOrZero(*m_TBuff, ToInt(e) + TOWN_BUFF_RESIST_FIRE) * PER_CENT : 0;
}

float CharacterBattleParam::GetPassiveElementResist(eElementType e) const {
    return SumAvailable(Passive_ElementResists, [&](const auto& p) { return p.GetElementResist(e); });
}

float CharacterBattleParam::GetFixedElementCoef(eElementType e) const {
    const float d = GetDefaultEmentCoef(e);
    // The three resists are added and then taken as one share of the default: 1.5 with 0.25 + 0.25
    // + 0 gives 0.75. A total of 1 brings the coefficient to 0, and a negative total raises it
    // above the default.
    return d - d * (GetElementResistValue(e) + GetPassiveElementResist(e) + GetElementResistTownBuffValue(e));
}

std::array<float, CharacterBattleParam::ELEMENT_NUM> CharacterBattleParam::GetFixedElementCoefs() const {
    std::array<float, ELEMENT_NUM> coefs{};
    for (int i = 0; i < ELEMENT_NUM; ++i) {
        coefs[i] = GetFixedElementCoef(static_cast<eElementType>(i));
    }
    return coefs;
}

void CharacterBattleParam::ElementChange(eElementType e) {
    // The battler's character record is its own copy (CharacterHandler copies what it is given), so the change lasts
    // for this battle only and never reaches the player's card.
    m_Owner->CharaParam()->SetElementType(e);
    // Must follow the element change, or GetFixedElementCoef would go on using the coefficients of
    // the former element. Resists already given stay in place.
    BattleCommandParser::SetupDefaultElementCoef(e, m_DefaultElementCoef);
}

float CharacterBattleParam::GetCriticalDamageBuffValue() const {
    return CriticalDamageBuff.GetValue(false) + GetPassiveCriticalDamageCoef();
}

float CharacterBattleParam::GetPassiveCriticalDamageCoef() const {
    return IsOn(Passive_CriticalDamageCoef) ? Passive_CriticalDamageCoef->Val : 0;
}

float CharacterBattleParam::GetHateChangeValue() const {
    return HateChange.GetValue(false) + GetPassiveHateCoef();
}

float CharacterBattleParam::GetPassiveHateCoef() const {
    return SumAvailable(Passive_HateChanges, [](const auto& p) { return p.Val; });
}

float CharacterBattleParam::GetWeakElementBonusBuffValue() const {
    return WeakElemBonusBuff.GetValue(false);
}

float CharacterBattleParam::GetPassiveStunCoef() const {
    return IsOn(Passive_StunCoef) ? Passive_StunCoef->Val : 0;
}

bool CharacterBattleParam::IsPassiveStateStunDisable() const {
    return IsOn(Passive_StunDisable);
}

float CharacterBattleParam::GetMireloJumpGaugeCoef(eCommandType type) const {
    // Cards are left out of the passives and always get 1; for other commands a passive sum of
    // 0.25 gives 1.25.
    return type == eCommandType::Card ? 1 : 1 + GetPassiveMireloJumpGaugeCoef();
}

float CharacterBattleParam::GetPassiveMireloJumpGaugeCoef() const {
    return SumAvailable(Passive_MireloJumpGaugeCoefs, [](const auto& p) { return p.Val; });
}

float CharacterBattleParam::GetAbsorbCoef(eCommandType type) const {
    // The stored ratios count only once SetAbsorbCoef has switched the absorption on. Passive
    // absorption is separate and is read through GetPassiveAbsorbCoef.
    return IsAbsorbAttack ? AbsorbRatio.at(ToInt(type)) : 0;
}

void CharacterBattleParam::SetAbsorbCoef(float normal, float skill, float weapon, float unique) {
    // Replaces the ratios of these four command types; the entry of any other type keeps its
    // value.
    AbsorbRatio[ToInt(eCommandType::NormalAttack)] = normal;
    AbsorbRatio[ToInt(eCommandType::Skill)] = skill;
    AbsorbRatio[ToInt(eCommandType::WeaponSkill)] = weapon;
    AbsorbRatio[ToInt(eCommandType::UniqueSkill)] = unique;
    IsAbsorbAttack = true;
}

bool CharacterBattleParam::IsPassiveStateAbsorbAttack() const {
    return IsOn(Passive_AbsorbAttack);
}

float CharacterBattleParam::GetPassiveAbsorbCoef(eCommandType type) const {
    if (!IsOn(Passive_AbsorbAttack)) {
        return 0;
    }
    switch (type) {
    case eCommandType::NormalAttack: return Passive_AbsorbAttack->normalRatio;
    case eCommandType::Skill: return Passive_AbsorbAttack->classRatio;
    case eCommandType::WeaponSkill: return Passive_AbsorbAttack->weaponRatio;
    case eCommandType::UniqueSkill: return Passive_AbsorbAttack->uniqueRatio;
    // Command types without a ratio of their own, such as Card, absorb nothing through the
    // passive.
    default: return 0;
    }
}

int CharacterBattleParam::GetPassiveCardTurnChange() const {
    return IsOn(Passive_CardTurnChange) ? Passive_CardTurnChange->addTurnCount : 0;
}

float CharacterBattleParam::GetStateAbnormalAddProbabilityBuffValue() const {
    return AbnmlAddProbBuff.GetValue(false);
}

float CharacterBattleParam::GetPassiveAbnormalAdditionalProbability(eStateAbnormal s) const {
    return SumAvailable(Passive_AbnmlAddProbs, [&](const auto& p) { return p.GetAbnormalAdditionalProbability(s); });
}

int CharacterBattleParam::GetPassiveTurnIncrease(eTurnIncrease target, bool isUpValue) const {
    int sum = 0;
    for (const auto& p : Passive_TurnIncreases) {
        // Same filter as SumAvailable, but written out because turns are summed as int and that
        // helper adds floats.
        if (IsOn(p)) {
            sum += p->GetTurnIncrease(target, isUpValue);
        }
    }
    return sum;
}
