/*
 * Builds a battler's base stats, keeps its HP and charge within bounds and stores what passive
 * skills leave on it. SetupParams has to run first: it sets the owner and the maximum HP that the
 * HP tests, heal limits and charge maximum read. On a record from a save it computes the unsaved
 * stats again but leaves the HP and existing effects alone. Over-healing involves two battlers:
 * the one that heals supplies the ratio, the healed one the maximum HP it applies to.
 */
#include "battle/param/CharacterBattleParam.h"

#include "battle/BattleUtility.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/tables/BattleDefineDB.h"
#include "character/CharacterParamCalculator.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"

using namespace BattleDefine;

// A field of the saved group has to be listed here to survive a save. The m_ fields are left out
// on purpose of the split: SetupParams or their initial values supply them.
FIELDS(CharacterBattleParam, ElemResists, StsBuffs, Abnmls, AbnmlDisableBuff, StsBuffDisableBuff, StsDebuffDisableBuff,
       AbnmlAddProbBuff, NextBuffs, WeakElemBonusBuff, HateChange, Regene, Revives, RevivedCount, Barrier, BarrierCount,
       LoadFactorReduceRate, LoadFactorTurnConsume, LoadFactorReduceCount, CriticalDamageBuff, Hp, DeadDetail, MCRecast,
       IsAbsorbAttack, AbsorbRatio, IsOverRecover, OverRecoverLimitRatio, GaugeUpOnDamage, CounterStatusChangeParam,
       Passive_StatusChanges, Passive_AbnmlDisable, Passive_StunDisable, Passive_StunCoef, Passive_MireloJumpGaugeCoefs,
       Passive_CriticalDamageCoef, Passive_HateChanges, Passive_AbsorbAttack, Passive_OverRecover,
       Passive_CardTurnChange, Passive_StatusRatioByHP, Passive_AbnmlAddProbs, Passive_ElementResists,
       Passive_TurnIncreases);
ENUM(CharacterBattleParam::eRecoveredLog, None, Recovery, Abnormal, AbnormalRecovery, Num);

namespace {

using Calc = CharacterParamCalculator;

// The slots run HP, Atk, Mgc, Def, MDef, Spd, Luck. The percent list in Correct, the town buff
// loop and the final copy to the m_FixedBase fields rely on that order. Speed and luck have no
// accessor, as only percentages change them.
struct Bases {
    std::array<int, 7> values{};
    int& Hp() { return values[0]; }
    int& Atk() { return values[1]; }
    int& Mgc() { return values[2]; }
    int& Def() { return values[3]; }
    int& MDef() { return values[4]; }

    /// Each stat rounded before the next percentage meets it.
    void Correct(const OutputCharaPercentParam& p) {
        const std::array percents{p.Hp(), p.Atk(), p.Mgc(), p.Def(), p.MDef(), p.Spd(), p.Luck()};
        for (int i = 0; i < Count(values); ++i) {
            values[i] = Calc::CalcParamCorrect(values[i], percents[i]);
        }
    }
};

} // namespace

// Percentages come first (friendship, town, orb), then the flat bonuses (arousal, spheres,
// weapon), so no percentage enlarges a flat bonus. Moving a step changes the resulting stats.
void CharacterBattleParam::SetupParams(const Handle<CharacterHandler>& owner,
                                       std::optional<std::vector<float>> townBuffParams, int orbID, int orbLv) {
    m_Owner = owner;
    m_TBuff = std::move(townBuffParams);
    const CharacterParam& chara = *owner->CharaParam();
    Bases base{{chara.Hp(), chara.Atk(), chara.Mgc(), chara.Def(), chara.MDef(), chara.Spd(), chara.Luck()}};
    // A character without a named record skips the friendship step. Otherwise the character's type
    // picks the table, and the friendship value picks the row in it.
    if (const Ref<NamedParam>& named = owner->GetNamedParam()) {
        const DatabaseManager& db = DatabaseManager::Current();
        const int8_t table = NamedListDB_Ext::GetParam(db.GetNamedListDB(), chara.NamedType()).m_FriendshipTableID;
        const NamedFriendshipExpDB_Param& row =
            NamedFriendshipExpDB_Ext::GetParam(db.GetNamedFriendshipExpDB(), named->FriendShip(), table);
        OutputCharaPercentParam friendship;
        friendship.SetHp(row.m_CorrectHp);
        friendship.SetAtk(row.m_CorrectAtk);
        friendship.SetMgc(row.m_CorrectMgc);
        friendship.SetDef(row.m_CorrectDef);
        friendship.SetMDef(row.m_CorrectMDef);
        friendship.SetSpd(row.m_CorrectSpd);
        friendship.SetLuck(row.m_CorrectLuck);
        base.Correct(friendship);
    }
    // Reads the member, as the argument has been moved from. The first seven percents must follow
    // the slot order of Bases.
    if (m_TBuff) {
        for (int k = 0; k < Count(base.values); ++k) {
            base.values[k] = Calc::CalcParamCorrect(base.values[k], ElementOrZero(*m_TBuff, k));
        }
    }
    // Runs for enemies too, whose orb is -1.
    base.Correct(Calc::CalcOrbBuffRate(orbID, orbLv, chara.CharaID()));
    const OutputCharaParam arousal = Calc::CalcArousalParam(chara.RareType(), chara.ArousalLv());
    base.Hp() += arousal.Hp();
    base.Atk() += arousal.Atk();
    base.Mgc() += arousal.Mgc();
    base.Def() += arousal.Def();
    base.MDef() += arousal.MDef();
    if (const Ref<AbilityParam>& ability = owner->GetAbilityParam()) {
        const OutputCharaParam spheres = Calc::CalcAbilityParam(ability->EquipItemIDs());
        base.Hp() += spheres.Hp();
        base.Atk() += spheres.Atk();
        base.Mgc() += spheres.Mgc();
        base.Def() += spheres.Def();
        base.MDef() += spheres.MDef();
    }
    // A weapon adds nothing to HP, so the maximum HP does not depend on it.
    if (const Ref<WeaponParam>& weapon = owner->GetWeaponParam()) {
        base.Atk() += weapon->Atk();
        base.Mgc() += weapon->Mgc();
        base.Def() += weapon->Def();
        base.MDef() += weapon->MDef();
    }
    m_FixedBaseHp = base.values[0];
    m_FixedBaseAtk = base.values[1];
    m_FixedBaseMgc = base.values[2];
    m_FixedBaseDef = base.values[3];
    m_FixedBaseMDef = base.values[4];
    m_FixedBaseSpd = base.values[5];
    m_FixedBaseLuck = base.values[6];
    BattleCommandParser::SetupDefaultElementCoef(chara.ElementType(), m_DefaultElementCoef);
    // Only the -1 of a new record is replaced by full HP. A saved 0 stays 0, so loading does not
    // bring a fallen battler back.
    if (Hp == -1) {
        Hp = m_FixedBaseHp;
    }
    FillMissingRecords();
}

// Needs m_Owner for the immunities. Entries already present are kept, so a full saved record
// passes through unchanged.
void CharacterBattleParam::FillMissingRecords() {
    ElemResists.resize(ELEMENT_NUM);
    StsBuffs.resize(STATUS_NUM);
    const std::vector<bool>& immunities = m_Owner->CharaParam()->IsRegistAbnormals();
    // Starts after the last existing entry: with 0 entries all are made, and with a full list
    // none. Only new entries take their immunity from the character.
    for (int i = Count(Abnmls); i < ABNORMAL_NUM; ++i) {
        Abnmls.emplace_back(ElementOrZero(immunities, i), 0);
    }
    // The loop has already filled any shortage, so this can only cut a list that is too long.
    Abnmls.resize(ABNORMAL_NUM);
    NextBuffs.resize(ToInt(eNextBuff::Num));
}

// HP above the limit are never cut by a heal. With a maximum of 1000 and 1200 HP, a plain heal of
// 50 leaves 1200; with over-recovery at 0.5 the limit is 1500 and the result 1250. Damage of 300
// gives 900.
int CharacterBattleParam::CalcHp(int val, bool isOverRecover, float overRecoverLimit) {
    const int old = Hp;
    const int limit = val >= 0 && isOverRecover ? TruncToInt((overRecoverLimit + 1) * static_cast<float>(m_FixedBaseHp))
                                                : m_FixedBaseHp;
    // The sum is made in 64 bits, so a huge heal or hit reaches the clamp without overflowing.
    const int64_t raised = static_cast<int64_t>(old) + val;
    Hp = static_cast<int>(std::clamp<int64_t>(raised, 0, std::max(old, limit)));
    return Hp;
}

// Goes above 1 for an over-healed battler. The maximum is 0 before set-up, so the ratio means
// nothing until then.
float CharacterBattleParam::GetHpRatio() const {
    return static_cast<float>(Hp) / static_cast<float>(m_FixedBaseHp);
}

// Both ends count. An over-healed battler is measured against its own HP and so counts as full:
// 1200 HP of 1000 meets a range of 0.5 to 1, as the bounds become 600 and 1200.
bool CharacterBattleParam::IsHpRange(float minRatio, float maxRatio) const {
    const float m = static_cast<float>(std::max(Hp, m_FixedBaseHp));
    return Hp >= TruncToInt(m * minRatio) && Hp <= TruncToInt(m * maxRatio);
}

// Multiplies both sides instead of dividing: threshold 30 with a maximum of 1000 compares 30000
// with HP times 100, so 300 HP is enough.
bool CharacterBattleParam::IsGreaterEqualHpThreshold(float threshold) const {
    return static_cast<float>(m_FixedBaseHp) * threshold <= static_cast<float>(Hp) * 100;
}

// The ratio is the executor's, the maximum HP this battler's: 0.25 on 1000 gives 1250. Without the
// executor's over-recovery the ceiling is the current HP or the maximum, whichever is higher.
int CharacterBattleParam::GetMaxOverLimitHp(const CharacterBattleParam& executorParam, eCommandType cType) const {
    if (!executorParam.IsOverRecover) {
        return GetOverRecoveredMaxHp();
    }
    return TruncToInt((executorParam.GetOverRecoverLimitRatio(cType) + 1) * static_cast<float>(m_FixedBaseHp));
}

// Looks at the stored passive alone. The IsOverRecover flag is separate, and storing the passive
// does not set it.
bool CharacterBattleParam::IsPassiveStateOverRecover() const {
    return Passive_OverRecover && Passive_OverRecover->IsAvailable;
}

float CharacterBattleParam::GetOverRecoverLimitRatio(eCommandType cType) const {
    return IsOverRecover ? OverRecoverLimitRatio.at(ToInt(cType)) : 0;
}

// Overwrites earlier ratios instead of adding to them. Cards, master skills and normal attacks get
// 0, so their heals stop at the maximum HP.
void CharacterBattleParam::SetOverRecover(float skill, float weapon, float unique) {
    OverRecoverLimitRatio[ToInt(eCommandType::Skill)] = skill;
    OverRecoverLimitRatio[ToInt(eCommandType::WeaponSkill)] = weapon;
    OverRecoverLimitRatio[ToInt(eCommandType::UniqueSkill)] = unique;
    OverRecoverLimitRatio[ToInt(eCommandType::Card)] = 0;
    OverRecoverLimitRatio[ToInt(eCommandType::MasterSkill)] = 0;
    OverRecoverLimitRatio[ToInt(eCommandType::NormalAttack)] = 0;
    IsOverRecover = true;
}

// Moves on from Dead_Ready only, so a call in another state, or a second call, changes nothing.
void CharacterBattleParam::UpdateDeadDetailIfReady() {
    if (DeadDetail == eDeadDetail::Dead_Ready) {
        DeadDetail = eDeadDetail::Dead_Complete;
    }
}

int CharacterBattleParam::GetChargeCountMax() const {
    return m_Owner->CharaParam()->ChargeCountMax();
}

int CharacterBattleParam::CalcChargeCount(int val) {
    // With a maximum of 5, a count of 4 plus 3 gives 5, and 4 minus 9 gives 0. The inner max keeps
    // the upper bound from falling below 0, which std::clamp does not allow.
    m_ChargeCount = std::clamp(m_ChargeCount + val, 0, std::max(GetChargeCountMax(), 0));
    return m_ChargeCount;
}

int CharacterBattleParam::GetMemberChangeRecastMax() const {
    return TruncToInt(BattleUtility::DefVal(eBattleDefineDB::MemberChangeRecast));
}

namespace {

// The class named in a case must be the one its content type stands for, as the Revive and
// StatusRatioByHP cases use the result at once.
template <class T>
Ref<T> AsKind(const Ref<BattlePassiveSkillParam>& param) {
    return param.As<T>();
}

} // namespace

// Kinds held in a list pile up, while those held in a single reference keep just the latest one
// given.
void CharacterBattleParam::GivePassiveSkillParam(const Ref<BattlePassiveSkillParam>& param) {
    if (!param) {
        return;
    }
    using K = ePassiveSkillContentType;
    switch (param->PassiveSkillContentType()) {
    case K::StatusChange: Passive_StatusChanges.push_back(AsKind<BattlePassiveSkillParam_StatusChange>(param)); break;
    case K::HateChange: Passive_HateChanges.push_back(AsKind<BattlePassiveSkillParam_HateChange>(param)); break;
    case K::AbnormalDisable: Passive_AbnmlDisable = AsKind<BattlePassiveSkillParam_AbnormalDisable>(param); break;
    case K::StunDisable: Passive_StunDisable = AsKind<BattlePassiveSkillParam_StunDisable>(param); break;
    case K::StunCoef: Passive_StunCoef = AsKind<BattlePassiveSkillParam_StunCoef>(param); break;
    case K::MireloJumpGaugeCoef:
        Passive_MireloJumpGaugeCoefs.push_back(AsKind<BattlePassiveSkillParam_MireloJumpGaugeCoef>(param));
        break;
    case K::CriticalDamageChange:
        Passive_CriticalDamageCoef = AsKind<BattlePassiveSkillParam_CriticalDamageCoef>(param);
        break;
    case K::OverRecover: Passive_OverRecover = AsKind<BattlePassiveSkillParam_OverRecover>(param); break;
    case K::AbsorbAttack: Passive_AbsorbAttack = AsKind<BattlePassiveSkillParam_AbsorbAttack>(param); break;
    case K::Revive: {
        const auto revive = AsKind<BattlePassiveSkillParam_Revive>(param);
        // Becomes an entry of the battler's own revivals; the passive itself is not stored.
        AddRevive(revive->Type, revive->Recover);
        break;
    }
    case K::CardTurnChange: Passive_CardTurnChange = AsKind<BattlePassiveSkillParam_CardTurnChange>(param); break;
    case K::StatusRatioByHP: {
        const auto byHp = AsKind<BattlePassiveSkillParam_StatusRatioByHP>(param);
        // Sizes the list on the first such passive and changes nothing later. Each status has one
        // slot, so a later passive for the same status replaces the earlier, and slots not yet
        // given stay null.
        Passive_StatusRatioByHP.resize(STATUS_NUM);
        if (HasIndex(Passive_StatusRatioByHP, ToInt(byHp->Type))) {
            Passive_StatusRatioByHP[ToInt(byHp->Type)] = byHp;
        }
        break;
    }
    case K::AbnormalAdditionalProbability:
        Passive_AbnmlAddProbs.push_back(AsKind<BattlePassiveSkillParam_AbnormalAdditionalProbability>(param));
        break;
    case K::ElementResist:
        Passive_ElementResists.push_back(AsKind<BattlePassiveSkillParam_ElementResist>(param));
        break;
    case K::TurnIncrease: Passive_TurnIncreases.push_back(AsKind<BattlePassiveSkillParam_TurnIncrease>(param)); break;
    // The solvers of these act at once and keep nothing here.
    case K::MireloJumpGaugeChange:
    case K::SkillChange:
    case K::CounterStatusChange:
    case K::Num: break;
    }
}
