#pragma once

#include "battle/BattleSystem.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/tables/BattleDefineDB.h"
#include "character/runtime/CharacterHandler.h"

#include <map>

struct BattleSystemData;

/// A tuning table with neutral bounds, and the given values on top.
Ref<BattleDefineDB> MakeBattleDefine(const std::map<eBattleDefineDB, float>& values = {});

/// A battler whose own steps only record what the rules asked of them.
class StandInBattler : public CharacterBattle {
    COMPONENT(StandInBattler, CharacterBattle);

public:
    void WavePreProcess(int waveIndex) override { m_Calls.push_back(Format("wave {0}", waveIndex)); }
    void TurnStartProcess(const Handle<CharacterHandler>&) override { m_Calls.push_back("turn start"); }
    void TurnEndProcess(const Handle<CharacterHandler>&) override { m_Calls.push_back("turn end"); }
    void ResetOnRetry() override { m_Calls.push_back("retry"); }
    bool IsExistPassiveSkill() const override { return m_HasPassive; }
    std::vector<Ref<BattlePassiveSkillSolve>> SolvePassiveSkills(ePassiveSkillTrigger trigger) override {
        m_PassiveTriggers.push_back(trigger);
        return {};
    }
    void ShowAttachEffects(int) override {}
    std::vector<std::pair<std::string, int>> GetEffectIDFromSkillAction() override { return m_EffectIDs; }
    std::optional<std::vector<std::string>> SetupAttachEffects() override { return std::nullopt; }
    bool JudgeAndApplyStun() override;
    bool CanBeTogetherAttack() const override { return m_CanTogether; }
    int TogetherAttackChainCount() const override { return m_ChainCount; }
    Ref<BattleCommandData> GetCommandDataAt(int index) const override;
    Ref<BattleCommandData> GetUniqueSkillCommandData(int) const override { return m_Unique; }
    Ref<BattleCommandData> ExecCommand() const override { return m_Exec; }
    const SkillActionGraphics* FindSAG(const std::string&) const override { return nullptr; }

    std::vector<std::string> m_Calls;
    /// The triggers its passive skills were fired with, in order.
    std::vector<ePassiveSkillTrigger> m_PassiveTriggers;
    bool m_HasPassive = false;
    bool m_CanTogether = true;
    int m_ChainCount = 0;
    /// Stun value and whether it is stunned, as the battler would keep them.
    float m_StunValue = 0;
    bool m_IsStun = false;
    std::vector<Ref<BattleCommandData>> m_Commands;
    Ref<BattleCommandData> m_Unique;
    Ref<BattleCommandData> m_Exec;
    std::vector<std::pair<std::string, int>> m_EffectIDs;
};

/// A stand-in of the battle's driver.
class StandInSystem : public BattleSystem {
    COMPONENT(StandInSystem, BattleSystem);

public:
    bool SelectIsUniqueSkill() const override { return m_IsUniqueSkill; }
    float CalcTogetherAttackGauge(float value) override { return m_Gauge += value; }

    bool m_IsUniqueSkill = false;
    float m_Gauge = 0;
};

struct BattlerSpec {
    std::string name = "P0";
    int hp = 1000;
    int atk = 100;
    int mgc = 100;
    int def = 100;
    int mdef = 100;
    int spd = 100;
    int luck = 100;
    eElementType element = eElementType::Fire;
    eClassType classType = eClassType::Fighter;
    bool isUserControll = true;
    CharacterDefine::eFriendType friendType = CharacterDefine::eFriendType::None;
    int chargeCountMax = 3;
};

/// A character on a node with a stand-in battler and parameters set up as an enemy's: no town buff, no orb.
Handle<CharacterHandler> MakeBattler(const BattlerSpec& spec = {});
StandInBattler& StandIn(const Handle<CharacterHandler>& chara);
CharacterBattleParam& ParamOf(const Handle<CharacterHandler>& chara);

/// A state as the second wave's start saves it: every part of the running battle filled in.
BattleSystemData SavedAtAWaveStart();
