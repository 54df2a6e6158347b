#pragma once

#include "battle/BattleEnums.h"

class BattleCommandData;
class BattlePartyData;
class BattlePassiveSkillSolve;
class BattleSystem;
class CharacterBattleParam;
class CharacterHandler;
class SkillActionGraphics;

/// A battler's part in the battle: its numbers, its place, its sides and its commands. The rules read and change it
/// through this; the battler's own turn processing, presentation and commands are filled in by the battler.
class CharacterBattle : public Component {
    COMPONENT(CharacterBattle, Component);

public:
    const Ref<CharacterBattleParam>& Param() const { return m_Param; }
    void SetParam(Ref<CharacterBattleParam> param) { m_Param = std::move(param); }
    const Handle<CharacterHandler>& Owner() const { return m_Owner; }
    void SetOwner(Handle<CharacterHandler> owner) { m_Owner = std::move(owner); }
    BattleDefine::eJoinMember Join() const { return m_Join; }
    void SetJoin(BattleDefine::eJoinMember join) { m_Join = join; }
    /// The battler's own side and the one it fights.
    const Ref<BattlePartyData>& MyParty() const { return m_MyParty; }
    const Ref<BattlePartyData>& TgtParty() const { return m_TgtParty; }
    void SetParties(Ref<BattlePartyData> myParty, Ref<BattlePartyData> tgtParty);
    /// Empty outside a battle scene.
    const Handle<BattleSystem>& System() const { return m_System; }
    void SetSystem(Handle<BattleSystem> system) { m_System = std::move(system); }
    /// The skill action ids of this battler were handed to the effect loader once already.
    bool PreparedEffectWasFromSkillAction() const { return m_PreparedEffectWasFromSkillAction; }
    void SetPreparedEffectWasFromSkillAction(bool flg) { m_PreparedEffectWasFromSkillAction = flg; }

    // The battler's own steps, which the party and the timeline call.
    virtual void WavePreProcess(int waveIndex);
    virtual void TurnStartProcess(const Handle<CharacterHandler>& turnOwner);
    virtual void TurnEndProcess(const Handle<CharacterHandler>& turnOwner);
    virtual void ResetOnRetry();
    virtual bool IsExistPassiveSkill() const;
    /// The passive solvers that fired.
    virtual std::vector<Ref<BattlePassiveSkillSolve>> SolvePassiveSkills(ePassiveSkillTrigger trigger);
    virtual void ShowAttachEffects(int sortingOrder);
    /// Effect ids of its skill actions, with how often each is used.
    virtual std::vector<std::pair<std::string, int>> GetEffectIDFromSkillAction();
    /// Empty when the model carries no effects.
    virtual std::optional<std::vector<std::string>> SetupAttachEffects();
    /// Stuns the battler when its stun value is full and it is not stunned yet; true when it did.
    virtual bool JudgeAndApplyStun();
    virtual bool CanBeTogetherAttack() const;
    /// How many members attacked before this one in the running together attack.
    virtual int TogetherAttackChainCount() const;
    /// Empty for an index that the battler lacks.
    virtual Ref<BattleCommandData> GetCommandDataAt(int index) const;
    /// The default unique skill for -1.
    virtual Ref<BattleCommandData> GetUniqueSkillCommandData(int index) const;
    /// The command being played.
    virtual Ref<BattleCommandData> ExecCommand() const;
    /// The battler's loaded skill action graphics of that id; null when it has not loaded it.
    virtual const SkillActionGraphics* FindSAG(const std::string& sagID) const;

private:
    Ref<CharacterBattleParam> m_Param;
    Handle<CharacterHandler> m_Owner;
    BattleDefine::eJoinMember m_Join = BattleDefine::eJoinMember::None;
    Ref<BattlePartyData> m_MyParty;
    Ref<BattlePartyData> m_TgtParty;
    Handle<BattleSystem> m_System;
    bool m_PreparedEffectWasFromSkillAction = false;
};
