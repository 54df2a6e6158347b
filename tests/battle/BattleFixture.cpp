/*
 * Builds the battle objects that tests share: a tuning table, battlers on nodes, and a filled-in
 * save state. MakeBattler ties a CharacterHandler to a StandInBattler, and StandIn and ParamOf go
 * back through that handler, so a test can set up a battler or read what happened to it without
 * keeping further references. The table fixes both ends of the damage random range at 1, which
 * lets tests compare damage exactly. Each call makes new objects, so one test's changes do not
 * reach another's.
 */
#include "battle/BattleFixture.h"

#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/command/BattleCommandData.h"
#include "system/Version.h"

FIELDS(StandInBattler);
FIELDS(StandInSystem);

Ref<BattleDefineDB> MakeBattleDefine(const std::map<eBattleDefineDB, float>& values) {
    std::map<eBattleDefineDB, float> all = {
        {eBattleDefineDB::OrderValueBaseMin, 40},
        {eBattleDefineDB::OrderValueBaseMax, 100},
        {eBattleDefineDB::OrderValueDecreaseStart, 100},
        {eBattleDefineDB::OrderValueDecreaseInterval, 2},
        {eBattleDefineDB::OrderValueMin, 20},
        {eBattleDefineDB::OrderValueMax, 400},
        {eBattleDefineDB::QuickMoveOrderValueMin, 5},
        {eBattleDefineDB::QuickMoveOrderValueMax, 400},
        {eBattleDefineDB::MemberChangeRecast, 2},
        {eBattleDefineDB::DamageRandMin, 1},
        {eBattleDefineDB::DamageRandMax, 1},
        {eBattleDefineDB::GuardCoef, 2},
        {eBattleDefineDB::DamageDiv, 1},
        {eBattleDefineDB::ElementCoefRegist, 0.5f},
        {eBattleDefineDB::ElementCoefWeak, 2},
        {eBattleDefineDB::ElementCoefRegistMin, 0.1f},
        {eBattleDefineDB::ElementCoefRegistMax, 1},
        {eBattleDefineDB::ElementCoefDefaultMin, 0.5f},
        {eBattleDefineDB::ElementCoefDefaultMax, 1.5f},
        {eBattleDefineDB::ElementCoefWeakMin, 1.2f},
        {eBattleDefineDB::ElementCoefWeakMax, 3},
        {eBattleDefineDB::RecoverBonusMin, 1},
        {eBattleDefineDB::RecoverBonusMax, 1.5f},
        {eBattleDefineDB::RecoverBonusInterval, 100},
        {eBattleDefineDB::RecoverBonusPlus, 0.1f},
        {eBattleDefineDB::CriticalProbablityMax, 100},
        {eBattleDefineDB::CriticalStrongElementCoef, 2},
        {eBattleDefineDB::CriticalAdjustmentCoef, 1},
        {eBattleDefineDB::StateAbnormalSleep_LoadFactor, 2},
        {eBattleDefineDB::StunValueMax, 1},
        {eBattleDefineDB::StunAdditiveOrderValueRatioWhenStun, 50},
        {eBattleDefineDB::StunAdditiveOrderValueRatioWhenAttacked, 10},
        {eBattleDefineDB::StunDecreaseValueOnTurnStart, 0.2f},
        {eBattleDefineDB::TogetherAttackChainCoef_0, 1},
        {eBattleDefineDB::TogetherAttackChainCoef_1, 1.2f},
        {eBattleDefineDB::TogetherAttackChainCoef_2, 1.5f},
        {eBattleDefineDB::BorderFromSkillLv_0, 1},
        {eBattleDefineDB::BorderFromSkillLv_1, 5},
        {eBattleDefineDB::BorderFromSkillLv_2, 10},
    };
    // Relies on each Max key following its Min key directly in the enum: the + 1 below picks the
    // upper bound. Moving a key in between would leave the real Max at 0 and overwrite another
    // setting. These pairs become 0 to 10.
    for (const auto key : {eBattleDefineDB::BuffCoefPlayerAtkMin, eBattleDefineDB::BuffCoefPlayerDefMin,
                           eBattleDefineDB::BuffCoefPlayerLuckMin, eBattleDefineDB::BuffCoefEnemyAtkMin,
                           eBattleDefineDB::BuffCoefEnemyDefMin, eBattleDefineDB::BuffCoefEnemyLuckMin}) {
        all[key] = 0;
        all[static_cast<eBattleDefineDB>(ToInt(key) + 1)] = 10;
    }
    for (const auto key :
         {eBattleDefineDB::PassiveStatusChangeAtkMin, eBattleDefineDB::PassiveStatusChangeDefMin,
          eBattleDefineDB::PassiveStatusChangeLuckMin, eBattleDefineDB::Passive_StatusChangeByHpAtkMin}) {
        all[key] = -100;
        all[static_cast<eBattleDefineDB>(ToInt(key) + 1)] = 100;
    }
    // The caller's values go in last, so they win over the list and over both loops. Passing
    // CriticalProbablityMax as 0, for example, replaces the 100 above.
    for (const auto& [key, value] : values) {
        all[key] = value;
    }
    // A row's position is its key's number, so the vector gets Max rows up front and keys without
    // a value keep a default row. A key at or past Max would write outside the vector.
    std::vector<BattleDefineDB_Param> rows(ToInt(eBattleDefineDB::Max));
    for (const auto& [key, value] : all) {
        rows[ToInt(key)].m_Value = value;
    }
    const Ref<BattleDefineDB> table = MakeRef<BattleDefineDB>();
    table->SetName("BattleDefine");
    table->m_Params = std::move(rows);
    return table;
}

// Answers true once, on the call that turns the stun on. With m_StunValue at 0.9 it returns false;
// at 1 it sets m_IsStun and returns true; a further call returns false until a test clears
// m_IsStun. The value itself is not used up.
bool StandInBattler::JudgeAndApplyStun() {
    if (m_IsStun || m_StunValue < 1) {
        return false;
    }
    m_IsStun = true;
    return true;
}

// An index outside m_Commands gives null, so a test that fills in no commands can still be asked
// for one.
Ref<BattleCommandData> StandInBattler::GetCommandDataAt(int index) const {
    return HasIndex(m_Commands, index) ? m_Commands[index] : nullptr;
}

// Fills the character's parameters first, then sets up the handler with them, and last attaches
// the battler. SetupParams needs the handler, the battler and its CharacterBattleParam all in
// place, so it closes the sequence.
Handle<CharacterHandler> MakeBattler(const BattlerSpec& spec) {
    const Ref<CharacterParam> chara = MakeRef<CharacterParam>();
    chara->SetHp(spec.hp);
    chara->SetAtk(spec.atk);
    chara->SetMgc(spec.mgc);
    chara->SetDef(spec.def);
    chara->SetMDef(spec.mdef);
    chara->SetSpd(spec.spd);
    chara->SetLuck(spec.luck);
    chara->SetElementType(spec.element);
    chara->SetClassType(spec.classType);
    chara->SetChargeCountMax(spec.chargeCountMax);
    // One flag for each abnormal state, all false, so the battler is marked as resisting none of
    // them.
    chara->SetIsRegistAbnormals(std::vector<bool>(ToInt(eStateAbnormal::Num)));
    const Handle<Node> node = Node::Create(spec.name);
    const Handle<CharacterHandler> handler = node->AddComponent<CharacterHandler>();
    // The resource type is Enemy for players too; what tells the sides apart here is
    // isUserControll and friendType.
    handler->SetupInInstantiate({.charaParam = chara,
                                 .resourceType = eCharaResourceType::Enemy,
                                 .isUserControll = spec.isUserControll,
                                 .friendType = spec.friendType,
                                 .dispScale = 1});
    const Handle<StandInBattler> battler = node->AddComponent<StandInBattler>();
    battler->SetOwner(handler);
    battler->SetParam(MakeRef<CharacterBattleParam>());
    handler->SetCharaBattle(battler);
    battler->Param()->SetupParams(handler, std::nullopt, -1, -1);
    return handler;
}

// Works for characters from MakeBattler, whose battler is a StandInBattler. The reference points
// into the component, so it must not outlive the character's node.
StandInBattler& StandIn(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle().As<StandInBattler>();
}

CharacterBattleParam& ParamOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle()->Param();
}

BattleSystemData SavedAtAWaveStart() {
    BattleSystemData bsd;
    bsd.Ver = Version::CurrentVersion;
    bsd.Phase = 0;
    // Larger than a 32-bit integer can hold, so a save or load that narrows the ID would change
    // it.
    bsd.RecvID = 9000000001;
    bsd.QuestID = 1100010;
    bsd.WaveIdx = 1;
    bsd.WaveNum = 2;
    bsd.FrdCSLvs = {3, 2};
    bsd.SetMasterSkillFlg(2, true);
    bsd.Gauge = MakeRef<BattleTogetherGauge>();
    bsd.Gauge->Val = 1.5f;
    bsd.Enemies = MakeRef<CommonLogic::BattleOccurEnemy>();
    bsd.Enemies->m_Waves = {{{{100, 3, 1, 1, 0}, {101, 3, -1, 1.2f, 5}}}, {{{103, 5, 2, 1, 0}}}};
    // Follows the shape of the enemy waves: two entries for the first wave, the second of them
    // empty, and one entry for the second wave.
    bsd.ScheduleItems = {{{{{{9001, 1, 0}}}, {}}}, {{{{{9003, 2, 1}}}}}};
    bsd.PLs.emplace(BattleSystemData::PL_NUM);
    // Parameters and commands are made inside the loops, so no two players share an object and
    // changing one leaves the others as they were.
    for (BattleSystemDataForPL& pl : *bsd.PLs) {
        pl.Param = MakeRef<CharacterBattleParam>();
        pl.Param->SetHp(420);
        pl.Param->SetBarrier(0.5f, 2);
        pl.Param->AddRevive(BattleDefine::eReviveRecoverType::Ratio, 0.3f);
        pl.Solves = {MakeRef<BattlePassiveSkillSolveSerializeField>()};
        for (Ref<BattleCommandData>& cmd : pl.Cmds) {
            cmd = MakeRef<BattleCommandData>();
            cmd->RecastVal = 2;
            cmd->UseNum = 1;
        }
    }
    bsd.PLPT = MakeRef<BattleSystemDataForPLPT>();
    bsd.PLPT->Param->TogetherChainBoost = 0.2f;
    // Slots 0 and 3 have changed places. A load that ignored the saved map and fell back to 0, 1,
    // 2 and so on would show a different line-up.
    bsd.PLJoinIdxs = std::vector{3, 1, 2, 0, 4, 5};
    return bsd;
}
