#pragma once

#include "battle/BattleDefine.h"
#include "battle/BattleEnums.h"
#include "battle/BattleRecords.h"
#include "battle/ai/BattleAIData.h"
#include "character/CharacterEnums.h"
#include "platform/animation/AnimationClip.h"

class BattleCommandData;
class BattlePartyData;
class BattlePassiveSkill;
class BattlePassiveSkillSolve;
class BattleSystem;
class CharacterBattleParam;
class CharacterHandler;
class EffectHandler;
class Material;
class SkillActionGraphics;
class SkillActionPlan;
class SkillActionPlayer;
struct BattlePassiveSkillSolveSerializeField;
struct BattleSystemDataForPL;

/// A battler's part in the battle: its numbers, its place and sides, its commands, passives, stun and turn
/// bookkeeping, the enemy AI's memory, and its presentation. The presentation is a small machine of modes that a
/// request switches at once; callers poll `Mode` and the is-playing queries.
///
/// The character makes it when it is prepared for battle and calls `Setup`; the frame's updates drive it. Its own
/// concerns live in files of their own: the modes and faces (`_Modes`), commands, stun and turns (`_Commands`), the
/// enemy AI (`_AI`) and the model, shadow and effects (`_Model`).
class CharacterBattle : public Component {
    COMPONENT(CharacterBattle, Component);

public:
    enum class eMode { None = -1, Idle, Damage, Revive, Dead, Command, Win, In, Out };
    /// The steps of every mode.
    enum class eUpdateStep { None = -1, ExecAnimation, ExecAnimation_Wait, End };
    using eUpdateIdleStep = eUpdateStep;
    using eUpdateDamageStep = eUpdateStep;
    using eUpdateReviveStep = eUpdateStep;
    using eUpdateDeadStep = eUpdateStep;
    using eUpdateWinStep = eUpdateStep;
    using eUpdateCommandStep = eUpdateStep;
    using eUpdateInStep = eUpdateStep;
    using eUpdateOutStep = eUpdateStep;

    static constexpr float DEFAULT_IDLE_BLEND_SEC = 0.25f;
    static constexpr int FACIAL_ID_DEFAULT = 1;
    static constexpr float DAMAGE_TO_IDLE_BLEND_SEC = 0.2f;
    static constexpr float IN_TO_IDLE_BLEND_SEC = 0.25f;
    /// Scene units a second.
    static constexpr float OUT_SPEED = 4.2f;

    /// What the skill action player times its key frames by: the seconds played and the length of the command's
    /// animation, and how it wraps.
    struct RefAnimTime {
        float playingSec = 0;
        float maxSec = 0;
        WrapMode wrapMode = WrapMode::Default;
    };

    // --- Life cycle (the modes, faces and moves are in CharacterBattle_Modes.cpp) ---

    /// With setupParameterOnly, only the skills, the AI and the skill actions, the first time; the shadow and the
    /// touch collider wait for the model.
    void Setup(const Handle<CharacterHandler>& charaHndl, bool setupParameterOnly);
    void Destroy();

    const Ref<CharacterBattleParam>& Param() const { return m_Param; }
    void SetParam(Ref<CharacterBattleParam> param) { m_Param = std::move(param); }
    const Handle<CharacterHandler>& Owner() const { return m_Owner; }
    void SetOwner(Handle<CharacterHandler> owner) { m_Owner = std::move(owner); }
    /// Null for a character without one.
    const BattleAIData* GetBattleAIData() const { return m_BattleAIData; }
    void SetBattleAIData(const BattleAIData* data) { m_BattleAIData = data; }
    const OrderedMap<std::string, const SkillActionPlan*>& SAPs() const { return m_SAPs; }
    const OrderedMap<std::string, const SkillActionGraphics*>& SAGs() const { return m_SAGs; }
    BattleDefine::eJoinMember Join() const { return m_Join; }
    void SetJoin(BattleDefine::eJoinMember join) { m_Join = join; }
    /// The name in battle messages.
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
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
    eMode Mode() const { return m_Mode; }
    int BattleWinID() const { return m_BattleWinID; }
    bool IsMoveTo() const { return m_IsMoveTo; }
    void SetIsMoveTo(bool flg) { m_IsMoveTo = flg; }
    /// Raised with the owner when the death animation is over.
    Event<Handle<CharacterHandler>> OnEndDeadAnimation;

    // --- Modes ---

    void RequestIdleMode(float blendSec, float delaySec, bool isStunScaleAnim);
    void RequestDamageMode();
    void RequestReviveMode();
    bool IsPlayingReviveAnim() const;
    void RequestDeadMode();
    bool IsPlayingDeadAnim() const;
    /// The command that now plays.
    Ref<BattleCommandData> RequestCommandMode(SkillActionPlayer* skillActionPlayer, int commandIndex,
                                              bool isUseUniqueSkill, int togetherAttackChainCount);
    void RequestWinMode(bool isStartFromLoop);
    bool IsPlayingWinAnim() const;
    void RequestInMode(float delaySec);
    void RequestOutMode(Vector3 toPos, float delaySec, bool isToFront);
    bool IsArrivalOutToPos() const;
    /// A player battler faces L towards the front of the field, an enemy R.
    void SetOutFaceDir(bool isPartyFrontDir);
    /// The command animation's time, for the skill action player.
    RefAnimTime SkillActionPlayerGetRefAnimTime() const;

    // --- Faces and motion ---

    /// Shows the face for `time` seconds, then the base face and blinking.
    void RequestAutoAndBaseFacial(int facialID, float time, int baseFacialID, bool isBaseBlink);
    /// As above, back to the face and blinking that the model shows now.
    void RequestAutoFacial(int facialID, float time);
    void ResetAutoFacial();
    bool IsAutoFacialing() const { return m_AutoFacialID != -1; }
    /// At `speed` scene units a second; `IsMoveTo` until it arrives.
    void MoveToPosition(Vector3 startPos, Vector3 endPos, float speed);
    void MoveToPositionTime(Vector3 startPos, Vector3 endPos, float time, float delay);
    void MoveToPositionFromCurrent(Vector3 endPos, float speed);
    /// Half a unit in front of the battler, the way it faces.
    Vector3 GetMoveTargetPosOnAttack() const;

    // --- Commands, passives, stun and turns (CharacterBattle_Commands.cpp) ---

    void SetupSkillID();
    void SetupAI();
    void SetupSkillActionData();
    /// An enemy's: fresh numbers without town buff or orb.
    void SetupParams();
    /// A player battler's: it adopts the saved records themselves, so that their changes are in the next save.
    void SetupParams(BattleSystemDataForPL& bsdForPL, std::optional<std::vector<float>> townBuffParams, int orbID,
                     int orbLv);
    void SetupPassiveSkill(std::vector<Ref<BattlePassiveSkillSolveSerializeField>>* pool);
    /// A player battler's commands after the normal attack take the pooled records in turn.
    void SetupCommandDatas(std::array<Ref<BattleCommandData>, 4>* pool);
    void ResetOldSingleTargetIndices();

    int NormalAttackSkillID() const { return m_NormalAttackSkillID; }
    int CommandNum() const { return Count(m_Commands); }
    const std::vector<Ref<BattleCommandData>>& GetCommandDatas() const { return m_Commands; }
    const std::vector<Ref<BattleCommandData>>& GetUniqueSkillCommandDatas() const { return m_UniqueSkillCommands; }
    /// Null for an index that the battler lacks.
    virtual Ref<BattleCommandData> GetCommandDataAt(int commandIndex) const;
    /// The default unique skill for -1 or an index past the list.
    virtual Ref<BattleCommandData> GetUniqueSkillCommandData(int selectedIndex) const;
    bool CanBeExecCommand(int commandIndex) const;
    Ref<BattleCommandData> SetTogetherAttackCommand(int togetherAttackChainCount);
    /// The command being played.
    virtual Ref<BattleCommandData> ExecCommand() const { return m_ExecCommand; }
    /// How many members attacked before this one in the running together attack.
    virtual int TogetherAttackChainCount() const { return m_TogetherAttackChainCount; }
    void RecastZero(bool recastRecoveredFlg);
    void RecastFull();
    void RecastDecrement();
    void RecastChange(float ratio);
    BattleDefine::eJoinMember GetOldSingleTargetIndex(eSkillTargetType skillTargetType) const;

    const Ref<BattlePassiveSkill>& GetPassiveSkill() const { return m_PassiveSkill; }
    const Ref<BattlePassiveSkill>& PassiveSkill() const { return m_PassiveSkill; }
    virtual bool IsExistPassiveSkill() const;
    bool IsExistWeaponPassiveSkill() const;
    bool IsExistAbilityPassiveSkill() const;
    /// The passive solvers that fired.
    virtual std::vector<Ref<BattlePassiveSkillSolve>> SolvePassiveSkills(ePassiveSkillTrigger trigger);
    std::vector<Ref<BattlePassiveSkillSolve>> OnPassiveTrigger_OnDamage();
    std::vector<Ref<BattlePassiveSkillSolve>> OnPassiveTrigger_OnKilledEnemy();
    /// The interface shows passives by their icons alone.
    void UpdateUIOnSolvePassiveSkills(const std::vector<Ref<BattlePassiveSkillSolve>>&) {}

    bool IsStun() const { return m_IsStun; }
    float GetStunValue() const { return m_StunValue; }
    /// 0 to 1.
    float GetStunRatio() const;
    /// Within 0 and the maximum; the new value.
    float CalcStunValue(float value);
    /// Stuns the battler when its stun value is full and it is not stunned yet; true when it did.
    virtual bool JudgeAndApplyStun();
    void ResetStun();
    bool ResetStunIfStun();
    bool IsStunerJudged() const { return m_IsStunerJudged; }
    void SetIsStunerJudged(bool flg) { m_IsStunerJudged = flg; }
    bool IsStunerApply() const { return m_IsStunerApply; }
    void SetIsStunerApply(bool flg) { m_IsStunerApply = flg; }
    void ResetStuner();
    /// Written by the battle's stun step: the stun shows at the next Idle.
    bool m_IsNeedStunRedraw = false;

    // The battler's own steps, which the party and the timeline call.
    virtual void TurnStartProcess(const Handle<CharacterHandler>& turnOwner);
    virtual void TurnEndProcess(const Handle<CharacterHandler>& turnOwner);
    virtual void WavePreProcess(int waveIndex);
    void ResetOnDead();
    void ResetOnRevive();
    void ResetAllParameter();
    virtual void ResetOnRetry();

    /// By eForUIStatusIconFlag.
    std::array<bool, ToInt(BattleDefine::eForUIStatusIconFlag::Num)> GetForUIStatusIconFlags() const;
    virtual bool CanBeTogetherAttack() const;
    bool IsEnableAI() const;

    // --- Enemy AI memory (CharacterBattle_AI.cpp) ---

    int GetAIPatternIndex() const { return m_AIPatternIndex; }
    void SetAIPatternIndex(int index) { m_AIPatternIndex = index; }
    bool IsAIPatternChangeHitIndex(int patternChangeHitIndex) const;
    void AddAIPatternChangeHitIndex(int patternChangeHitIndex);
    const std::vector<BattleAIFlag>& GetAIFlags() const { return m_AIFlags; }
    /// The flags of the last choice, written at the end of the battler's turn; null before the first choice.
    const std::vector<BattleAIFlag>* GetAIWriteFlags() const { return m_AIWriteFlags; }
    void SetAIWriteFlags(const std::vector<BattleAIFlag>* flags) { m_AIWriteFlags = flags; }
    /// A flag never written is off.
    bool GetAIFlag(int flagID) const;
    /// Every listed flag has its value.
    bool JudgeAIFlags(const std::vector<BattleAIFlag>& condFlags) const;
    void ApplyAIWriteFlag();
    /// Charge rules count under pattern -1.
    static std::string GetAIExecedKey(int patternIndex, int conditionIndex);
    int GetAIExecedNum(int patternIndex, int conditionIndex) const;
    void SetAIExecedNum(int patternIndex, int conditionIndex, int num);
    void IncrementAIExecedNum(int patternIndex, int conditionIndex);
    /// For a debugger's watch: the flags as text.
    std::string LogAIFlags() const;
    std::string LogAIWriteFlags() const;

    // --- Model, shadow and effects (CharacterBattle_Model.cpp) ---

    void ChangeMeshColor(Color startColor, Color endColor, float sec);
    void ResetMeshColor();
    void SetFixRootBoneTransform(bool flg);
    void PlayCharaTouchVoice();
    void AttachStunOccurEffect();
    void DetachStunOccurEffect();
    void AttachStunEffect();
    void DetachStunEffect();
    void DetachReviveEffectHandler();
    bool IsAttachStunEffect() const { return static_cast<bool>(m_StunEffectHandler); }
    void SetStunEffectSortingOrder(int ord) { stunEffectSortingOrder = ord; }
    /// Enemies only: the ids of the effects that stay on the model; empty when there are none.
    virtual std::optional<std::vector<std::string>> SetupAttachEffects();
    void ApplyAttachEffect(const std::string& effectID, const std::string& parentName, Vector3 offset);
    virtual void ShowAttachEffects(int sortingOrder);
    void HideAttachEffects();
    void FreeAttachEffects();
    void SetAttachEffectSortingOrder(int sortingOrder);
    const std::vector<BattleDefine::AttachEffect>& AttachEffects() const { return m_AttachEffects; }
    /// Effect ids of its skill actions, with how often each is used.
    virtual std::vector<std::pair<std::string, int>> GetEffectIDFromSkillAction();
    /// The battler's loaded skill action graphics of that id; null when it has not loaded it.
    virtual const SkillActionGraphics* FindSAG(const std::string& sagID) const;
    void SetupShadow();
    void SetupCollision();
    void SetupForUniqueSkillScene();
    void RevertFromUniqueSkillScene();
    void SetupForMireloJumpScene();
    void RevertFromMireloJumpScene();
    void RequestMireloJump(int index);
    void SetupForResult(bool enableRender, Vector3 pos, float scale);
    void SetStencilParamForResult(int idx);
    bool IsInUniqueSkillScene() const { return m_IsInUniqueSkillScene; }
    float ShadowOffsetX() const { return m_ShadowOffsetX; }
    float ShadowScaleMax() const { return m_ShadowScaleMax; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool IsPlayerModel() const;
    bool IsBossModel() const;
    int NextSortingOrder() const;
    void PlayAnim(const std::string& key, WrapMode wrapMode, float blendSec = 0, float offsetSec = 0, float speed = 1);
    bool IsPlayingAnim(const std::string& key) const;
    void SetBlinkOff();
    void UpdateIdle();
    void UpdateDamage();
    void UpdateRevive();
    void UpdateDead();
    void UpdateCommand();
    void UpdateWin();
    void UpdateIn();
    void UpdateOut();
    void UpdateAutoFacial();
    void UpdateFixRootBone();
    void UpdateShadow();
    void DestroyEffect(Handle<EffectHandler>& effect);
    void PlaceStunEffect(const Handle<EffectHandler>& effect);

    bool m_SetupedParameter = false;
    bool m_SetupedResource = false;
    Handle<CharacterHandler> m_Owner;
    Ref<CharacterBattleParam> m_Param;
    const BattleAIData* m_BattleAIData = nullptr;
    OrderedMap<std::string, const SkillActionPlan*> m_SAPs;
    OrderedMap<std::string, const SkillActionGraphics*> m_SAGs;
    Handle<BattleSystem> m_System;
    Ref<BattlePartyData> m_MyParty;
    Ref<BattlePartyData> m_TgtParty;
    BattleDefine::eJoinMember m_Join = BattleDefine::eJoinMember::None;
    std::string m_Name;
    /// By MySingle (0) and TgtSingle (1): the position last aimed at.
    std::array<BattleDefine::eJoinMember, 2> m_OldSingleTargetIndices{BattleDefine::eJoinMember::None,
                                                                      BattleDefine::eJoinMember::None};
    SkillActionPlayer* m_SkillActionPlayer = nullptr;
    /// The animation of the command that plays.
    std::string m_ActionKey;
    /// The model is lent to the unique-skill scene.
    bool m_IsInUniqueSkillScene = false;
    /// Seconds: In and Out wait this long; Idle starts its animation this far in.
    float m_DelaySec = 0;
    /// Seconds of Idle's cross-fade.
    float m_BlendSec = 0;
    /// The model's roots are pinned at each late pass.
    bool m_IsFixRootBoneTransform = false;
    bool m_PreparedEffectWasFromSkillAction = false;
    /// Effects that stay on nodes of an enemy model.
    std::vector<BattleDefine::AttachEffect> m_AttachEffects;
    int m_NormalAttackSkillID = -1;
    std::vector<Ref<BattleCommandData>> m_Commands;
    std::vector<Ref<BattleCommandData>> m_UniqueSkillCommands;
    Ref<BattleCommandData> m_ExecCommand;
    int m_TogetherAttackChainCount = 0;
    Ref<BattlePassiveSkill> m_PassiveSkill;
    bool m_IsStun = false;
    /// 0 to the battle's StunValueMax.
    float m_StunValue = 0;
    /// This turn's stuner roll was made, and whether it held.
    bool m_IsStunerJudged = false;
    bool m_IsStunerApply = false;
    Handle<EffectHandler> m_StunOccurEffectHandler;
    Handle<EffectHandler> m_StunEffectHandler;
    /// 0 until the first stun effect has chosen one.
    int stunEffectSortingOrder = 0;
    int m_AIPatternIndex = 0;
    /// The pattern-switch rules that have fired.
    std::set<int> m_AIPatternChangeHitIndices;
    std::vector<BattleAIFlag> m_AIFlags;
    /// The asset's own list.
    const std::vector<BattleAIFlag>* m_AIWriteFlags = nullptr;
    OrderedMap<std::string, int> m_AIExecedNums;
    bool m_IsMoveTo = false;
    eMode m_Mode = eMode::Idle;
    eUpdateIdleStep m_UpdateIdleStep = eUpdateStep::None;
    /// Idle starts with the stun squash.
    bool m_IdleIsStunScaleAnim = false;
    eUpdateDamageStep m_UpdateDamageStep = eUpdateStep::None;
    eUpdateReviveStep m_UpdateReviveStep = eUpdateStep::None;
    Handle<EffectHandler> m_ReviveEffectHandler;
    eUpdateDeadStep m_UpdateDeadStep = eUpdateStep::None;
    /// 0 to 1: how far the vanish squash has gone.
    float m_DeadScaleRatio = 0;
    eUpdateWinStep m_UpdateWinStep = eUpdateStep::None;
    bool m_BattleWinIsStartFromLoop = false;
    std::string m_BattleWinActKey;
    /// The character's victory pose.
    int m_BattleWinID = 0;
    eUpdateCommandStep m_UpdateCommandStep = eUpdateStep::None;
    bool m_IsEndCommandPlayingAnim = false;
    eUpdateInStep m_UpdateInStep = eUpdateStep::None;
    eUpdateOutStep m_UpdateOutStep = eUpdateStep::None;
    /// The local position that Out runs to.
    Vector3 m_OutToPos;
    Handle<EffectHandler> m_SmokeEffectHandler;
    /// Out runs towards the front of the field.
    bool m_IsToFront = false;
    /// -1: no timed face.
    int m_AutoFacialID = -1;
    /// Seconds left of the timed face.
    float m_AutoFacialTimer = 0;
    int m_AutoFacialSaveFacialID = -1;
    bool m_AutoFacialSaveIsEnableBlink = false;
    Handle<Node> m_ShadowTransform;
    /// The hips that the shadow follows.
    Handle<Node> m_ShadowRefTransform;
    /// Scene units, eased towards its target.
    float m_ShadowOffsetX = 0;
    float m_ShadowBaseOffsetX = 0;
    float m_ShadowOffsetXInIdle = 0;
    /// The hips' rest height above the character's root.
    float m_ShadowScaleBaseHeight = 0.25f;
    float m_ShadowScaleMax = BattleDefine::SHADOW_SCALE_RANGE[1];
    /// Null until the result stencil is set.
    std::optional<std::vector<Ref<Material>>> m_MaterialList;
};
