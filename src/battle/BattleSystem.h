#pragma once

#include "battle/BattleEnums.h"
#include "battle/BattlerMap.h"
#include "battle/action/SkillActionBattle.h"
#include "battle/logic/BattleOccurEnemy.h"
#include "battle/order/BattleOrder.h"
#include "battle/party/BattlePartyData.h"
#include "battle/system/BattleInputData.h"
#include "battle/system/BattleOption.h"
#include "battle/system/BattleTimeScaler.h"
#include "battle/system/BattleTouchChara.h"
#include "battle/system/BattleTutorial.h"
#include "battle/ui/BattleMarkers.h"
#include "battle/uniqueskill/BattleCinematicHost.h"
#include "battle/uniqueskill/BattleUniqueSkillBaseObjectHandler.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/TutorialIds.h"
#include "quest/QuestDefine.h"
#include "system/SimpleTimer.h"

class ABResourceLoader;
class CorvelwwwParam;
namespace PlayerResponseTypes {
struct Questlogretry;
}
class ABResourceObjectHandler;
class BattleBG;
class BattleMasterOrbData;
class BattleCharaCutIn;
class BattleDropObjectManager;
class BattleFriendCutIn;
class BattleMireloJumpScene;
class BattleTitleCutIn;
class BattleUniqueSkillCutIn;
class BattleUniqueSkillScene;
class BattleCommandData;
class BattleCommandSolveResult;
class BattlePartyData;
class BattlePosLocator;
class BattleResult;
class Renderer;
class SkillActionPlayer;
class BattleUI;
class CharacterHandler;
struct QuestListDB_Param;
struct BattleSystemData;

/// The driver of one battle, on a node of the battle scene. It owns the parties, the timeline, the saved state and
/// the result for the whole battle and works in modes: Prepare loads a wave, BattleMain runs the turns, BattleFinished
/// hands over to the scene's result, Destroy tears everything down. Its operations are split by concern: the life
/// cycle here, the step machine (`_Main`), the turn's start and end (`_Turn`), the command (`_Command`), waves,
/// placement and draw order (`_Wave`), the preparation (`_Prepare`), the phase check with retire and continue
/// (`_Phase`), what the skill action player asks of the battle (`_Action`), the interface's set-up and what it
/// reports (`_Interface`), touches and markers (`_Touch`), the together attack with its cinematics (`_Together`) and
/// the master menu (`_Master`).
class BattleSystem : public Component, public SkillActionBattle, public BattleCinematicHost {
    COMPONENT(BattleSystem, Component);

public:
    using ePartyType = BattleDefine::ePartyType;
    using eJoinMember = BattleDefine::eJoinMember;

    enum class eMode { None = -1, Prepare, BattleMain, BattleFinished, Destroy };
    enum class eDestroyStep {
        None = -1,
        First,
        DestroyOnlyUI_0,
        Destroy_0,
        Destroy_1,
        Destroy_2,
        Destroy_3,
        UnloadUnusedAssets,
        UnloadUnusedAssets_Wait,
        End
    };
    enum class ePrepareStep { None = -1, First, Prepare_0, Prepare_1, End, PrepareError, PrepareError_Wait };
    enum class ePrepareTarget { Sound, BG, AlwaysEffect, Player, PlayerEffect, Enemy, EnemyEffect, UI, Num };
    enum class eSortMode { Default, MireloJumpScene, UniqueSkillScene };
    /// What a status refresh does with the visibility of a battler's status display.
    enum class eUIEnableRenderChange { Invisible, Visible, Keep };
    enum class eInterruptFriendOccurredSituation { None = -1, OrderSliding, CommandInput };
    enum class eMainStep {
        None = -1,
        First,
        WarningStart,
        WarningStart_Wait,
        WaveInCharacter,
        WaveInCharacter_Wait,
        BattleStart,
        BattleStart_Wait_0,
        BattleStart_Wait_1,
        BattleStart_Wait_2,
        OrderSlide,
        OrderSlide_Wait,
        OrderSlide_AfterWait,
        OrderCheck,
        TurnSkipCheck,
        TurnSkip_Wait,
        CommandInputStartCheck,
        CommandInput_Wait,
        ViewStatusWindowInput_Wait,
        MasterUIInput_Wait,
        MasterSkillExecute_0,
        MasterSkillExecute_1,
        MemberChangeExecute_0,
        MemberChangeExecute_1,
        MemberChangeExecute_2,
        MemberChangeExecute_3,
        MemberChangeExecute_4,
        AutoMemberChangeExecute_0,
        AutoMemberChangeExecute_1,
        AutoMemberChangeExecute_2,
        AutoMemberChangeExecute_3,
        AutoMemberChangeExecute_4,
        GoBackFriendExecute_0,
        GoBackFriendExecute_1,
        GoBackFriendExecute_2,
        GoBackFriendExecute_3,
        GoBackFriendExecute_4,
        InterruptFriendJoinSelect_Wait,
        InterruptFriendExecute_0,
        InterruptFriendExecute_1,
        InterruptFriendExecute_2,
        InterruptFriendExecute_3,
        InterruptFriendExecute_4,
        InterruptFriendExecute_5,
        InterruptFriendExecute_6,
        InterruptFriendExecute_7,
        InterruptFriendExecute_8,
        TogetherAttackInput_Wait,
        TogetherAttackExecute_0,
        MireloJumpScenePrepare,
        MireloJumpScenePrepare_Wait,
        MireloJumpScenePlaying,
        MireloJumpSceneDestroy_Wait_0,
        MireloJumpSceneDestroy_Wait_1,
        UniqueSkillScenePrepare_Wait,
        UniqueSkillScenePrepare_WaitOnNotEffect_0,
        UniqueSkillScenePrepare_WaitOnNotEffect_1,
        UniqueSkillScenePlaying,
        UniqueSkillSceneDestroy_Wait_0,
        UniqueSkillSceneDestroy_Wait_1,
        UniqueSkillSceneDestroy_Wait_2,
        UniqueSkillSceneDestroy_Wait_3,
        CommandExecute,
        CommandExecute_CharaCutInWait,
        CommandExecute_Wait_0,
        CommandExecute_Wait_1,
        CommandExecute_Wait_2,
        PostCommandExecute,
        StunExecute,
        StunExecute_Wait_0,
        StunExecute_Wait_1,
        StunExecute_Wait_2,
        StunExecute_Wait_3,
        TurnPreEnd,
        TurnPreEnd_Wait,
        TurnPreEnd_Wait_2,
        TurnEnd,
        WaveOut,
        WaveOut_Wait_0,
        WaveOut_Wait_1,
        WaveOut_Wait_2,
        WaveOut_Wait_3,
        BattleClear,
        BattleClear_Wait_0,
        BattleClear_Wait_1,
        GameOver,
        GameOver_Wait_0,
        GameOver_Wait_1,
        RetrySelect,
        RetrySelect_Wait,
        RetryCancel,
        RetryRequest,
        RetryRequest_Wait,
        Retry,
        Retry_Wait,
        ToResult,
        ToResult_Wait,
        Retire,
        PrepareError,
        PrepareError_Wait
    };

    /// One entry of the draw-order pass: a battler, a character's renderers in a cinematic (sorted as one, at the
    /// group's transform), or a single renderer of a cinematic scene.
    struct SortData {
        Handle<Node> m_Transform;
        Handle<CharacterHandler> m_CharaHndl;
        Handle<Renderer> m_Render;
        const BattleUniqueSkillBaseObjectHandler::CharaRender* m_US_CharaRender = nullptr;
    };
    /// A planned replacement of a fallen member by a bench one.
    struct AutoMemberChangeData {
        eJoinMember m_Join = eJoinMember::None;
        eJoinMember m_Bench = eJoinMember::None;
        int m_OrderIndex = -1;
        float m_OrderValue = 0;
    };
    /// A player battler that fell to the current command, and the timeline frame it lost.
    struct DeadCharaData {
        eJoinMember m_Join = eJoinMember::None;
        int m_OrderIndex = -1;
        float m_OrderValue = 0;
    };

    // Waits of the step machine, in seconds of battle time.
    static constexpr float NOTICE_WAIT_TIME = 1.8f;
    static constexpr float POST_SLILL_CARD_EXE_WAIT_TIME = 1.8f;
    static constexpr float POST_COMMAND_EXE_WAIT_TIME = 0.2f;
    static constexpr float POST_COMMAND_EXE_WAIT_TIME_TOGETHER_ATTACK_NOT_EFFECT = 0.5f;
    static constexpr float TOGETHER_ATTACK_NOT_EFFECT_WAIT_TIME = 1.5f;
    static constexpr float POST_TOGETHER_ATTACK_OF_TURN_OWNER_WAIT_TIME = 2.0f;
    static constexpr float POST_TOGETHER_ATTACK_OF_TURN_OWNER_WAIT_TIME_NOHIT = 0.8f;
    static constexpr float BATTLE_START_WAVEIN_WAIT_TIME = 0.65f;
    static constexpr float WAVEOUT_PRE_ZOOM_WAIT_TIME = 0.23f;
    static constexpr float WAVEOUT_PRE_FADE_WAIT_TIME = 0.7f;
    static constexpr float BATTLE_CLEAR_ZOOM_WAIT_TIME = 1.1f;
    static constexpr float BATTLE_CLEAR_MINIMUM_WAIT_TIME = 3.5f;
    static constexpr float STUN_OCCUR_WAIT_TIME = 0.1f;
    static constexpr float STUN_APPLY_WAIT_TIME = 1.5f;
    static constexpr float GAME_OVER_MINIMUM_WAIT_TIME = 3.0f;
    /// What the communication error window says when a part of the battle cannot be shown.
    static constexpr const char* COMMUNICATION_ERROR = "通信エラーが発生しました。";
    /// The kinds of the title cut-in.
    static constexpr int TITLE_CUT_IN_START = 0;
    static constexpr int TITLE_CUT_IN_CLEAR = 1;
    static constexpr int TITLE_CUT_IN_FAILED = 2;
    /// The tutorial battle: its quest, at the tutorial step before the quest log.
    static constexpr int TUTORIAL_QUEST_ID = 1100010;
    // Steps of the battle tutorial: -1 when none runs; 13 once every lesson is done, while it still counts as running.
    static constexpr int TUTORIAL_NONE = -1;
    static constexpr int TUTORIAL_ATTACK_1 = 1;
    static constexpr int TUTORIAL_SWIPE = 3;
    static constexpr int TUTORIAL_TIPS_ELEMENT = 4;
    static constexpr int TUTORIAL_TARGET = 5;
    static constexpr int TUTORIAL_ATTACK_2 = 6;
    static constexpr int TUTORIAL_TIPS_START = 7;
    static constexpr int TUTORIAL_ATTACK_3 = 10;
    static constexpr int TUTORIAL_TOGETHER = 12;
    static constexpr int TUTORIAL_MAX = 13;
    /// Sideways distance of the wave-out walk, in scene units.
    static constexpr float WAVE_OUT_DISTANCE = 3.6f;

    BattleSystem();
    ~BattleSystem() override;

    // --- Life cycle ---

    /// Once, by the scene's main state: with the quest that the quest manager ordered.
    void SystemAwake();
    /// False when it has run already.
    bool SystemAwakeCommonConstruct(int64_t recvID, int questID);
    void SystemUpdate();
    void SystemLateUpdate();
    void SystemDestory();
    /// Takes down the interface alone; a full destroy afterwards leaves it be.
    void SystemDestoryOnlyUI();
    bool IsComplteDestory() const { return m_Mode == eMode::Destroy && m_DestroyStep == eDestroyStep::End; }
    bool IsComplteDestoryOnlyUI() const { return IsComplteDestory(); }
    bool IsBattleFinished() const { return m_Mode == eMode::BattleFinished; }
    bool IsPrepareing() const { return m_Mode < eMode::BattleMain; }
    eMode Mode() const { return m_Mode; }
    eMainStep MainStep() const { return m_MainStep; }
    ePrepareStep PrepareStep() const { return m_PrepareStep; }
    eDestroyStep DestroyStep() const { return m_DestroyStep; }
    void SetPrepareStep(ePrepareStep step) { m_PrepareStep = step; }
    void SetDestroyStep(eDestroyStep step) { m_DestroyStep = step; }
    /// Marks for timing a target's preparation while developing; they do nothing.
    void StartStopwatchForDebugPrepare(ePrepareTarget) {}
    void StopStopwatchForDebugPrepare(ePrepareTarget) {}

    // --- Properties ---

    const Handle<BattleUI>& GetBattleUI() const { return m_BattleUI; }
    const Ref<QuestListDB_Param>& QuestParam() const { return m_QuestParam; }
    const Ref<BattleResult>& QuestResult() const { return m_Result; }
    const Ref<BattlePartyData>& PlayerParty() const { return m_Parties[0]; }
    const Ref<BattlePartyData>& EnemyParty() const { return m_Parties[1]; }
    const std::array<Ref<BattlePartyData>, 2>& Parties() const { return m_Parties; }
    const Ref<BattleSystemData>& BSD() const { return m_BSD; }
    const Ref<BattleOrder>& Order() const { return m_Order; }
    BattleOption& Option() { return m_Option; }
    BattleTimeScaler& TimeScaler() { return m_Scaler; }
    BattleInputData& InputData() { return m_InputData; }
    const Handle<Camera>& ResultCamera() const { return m_ResultCamera; }
    Handle<Camera> MainCamera() const override { return m_MainCamera; }
    Handle<Node> MainCameraTransform() const { return m_MainCameraTransform; }
    const Handle<BattleCamera>& BattleCameraOf() const { return m_BattleCamera; }
    const Handle<BattleBG>& GetBattleBG() const { return m_BattleBG; }
    const Handle<SkillActionPlayer>& GetSkillActionPlayer() const { return m_SkillActionPlayer; }
    const Handle<Node>& CenterLocator_Player() const { return m_CenterLocator_Player; }
    const Handle<Node>& CenterLocator_Enemy() const { return m_CenterLocator_Enemy; }
    bool IsRequestLastBlow() const override { return m_IsRequestLastBlow; }
    const Handle<CharacterHandler>& LastBlowCharaHndl() const { return m_LastBlowCharaHndl; }
    int64_t TotalPoint() const { return m_TotalPoint; }
    /// The battle tutorial may forbid touching a battler to aim.
    bool IsEnableTouchChangeTarget() const;
    void SetIsEnableTouchChangeTarget(bool flg) { m_IsEnableTouchChangeTarget = flg; }
    /// The battler under a point of the screen, by the colliders of the layer "Character"; none over empty space.
    Handle<CharacterHandler> GetRayCastCharaHndl(float x, float y) const;
    /// Whether the command being chosen or played is a unique skill of a together attack.
    virtual bool SelectIsUniqueSkill() const { return m_InputData.SelectIsUniqueSkill; }
    /// The running step of the battle tutorial; -1 when none runs.
    virtual int TutorialSequence() const { return ToInt(m_Tutorial.GetSeq()); }
    void SetTutorialSequence(int seq) { m_Tutorial.SetSeq(seq); }
    BattleTutorial& Tutorial() { return m_Tutorial; }

    // --- The step machine (BattleSystem_Main.cpp) ---

    eMode Update_Main();
    /// Entering First resumes the wave's music and closes the loading screen; entering TurnPreEnd restarts the
    /// turn-end events.
    void SetMainStep(eMainStep step);
    void LateUpdate_Main();

    // --- Turn start and end (BattleSystem_Turn.cpp) ---

    void OrderSlide();
    BattleOrder::eFrameType TurnStartProcess();
    void SetupBattleUIOnTurnStart(const Handle<CharacterHandler>& top);
    bool TurnSkipProcess();
    bool StunCheckProcess();
    void StunOccurProcess();
    void StunApplyProcess();
    void StunApplyPostProcess();
    void TurnEndPreProcess(int type);
    bool TurnEndPreProcess_CounterStatusChange(const Handle<CharacterHandler>& top);
    bool TurnEndPreProcess_StatusChange(const Handle<CharacterHandler>& executor,
                                        const Handle<CharacterHandler>& receiver);
    bool TurnEndPreProcess_AwakeFromSleep();
    bool TurnEndPreProcess_AbnormalPoison(const Handle<CharacterHandler>& top);
    bool TurnEndPreProcess_RegeneRecover(const Handle<CharacterHandler>& top);
    void TurnEndPreProcess_DisplayDamageAndUpdate(int damage, int abnormalFlag, const Handle<CharacterHandler>& owner);
    void TurnEndProcess();
    void UpdateAllCharacterStatus(eUIEnableRenderChange change, bool isMoveHpBar, bool isUpdateIconOnly);
    /// Refreshes the status display of the battler at that position.
    virtual void UpdateUICharaStatus(ePartyType partyType, eJoinMember join, eUIEnableRenderChange renderChange,
                                     bool isMoveHpBar, bool isUpdateIconOnly);
    void UpdateUIPlayerStatus(eJoinMember join, eUIEnableRenderChange renderChange, bool isMoveHpBar,
                              bool isUpdateIconOnly);
    void UpdateUIEnemyStatus(eJoinMember join, eUIEnableRenderChange renderChange, bool isMoveHpBar,
                             bool isUpdateIconOnly);

    // --- Command input and execution (BattleSystem_Command.cpp) ---

    void SetupCommandButton(bool isUnSelect, bool isUpdateSlideUIOnUnSelect);
    /// True when a notice was shown: a confused battler's command was chosen for it.
    bool CommandInputStart();
    void CommandDecisonByConfusion();
    void CommandDecisonByAuto();
    void CommandDecisionByAI();
    void SelectCommandButton(int commandIndex, bool isUpdateOrder);
    bool ExecCharaCutInOfTurnOwner();
    void ExecCommandOfTurnOwner();
    void ExecSkillCard();
    bool IsCompleteExecCommandAnim() const;
    void PostAfterExecCommand(BattleCommandSolveResult& result);
    bool IsCompletePostAfterExecCommand() const;
    /// The drop of an enemy position, when it drops; none otherwise.
    std::optional<CommonLogic::BattleDropItem> JudgeDropItem(int waveIndex, eJoinMember join) const;
    void OnEndDeadAnimation(Handle<CharacterHandler> chara);
    void OnCompleteDropItem(const CommonLogic::BattleDropItem& drop);
    void JudgeAndRequestLastBlow(const Handle<CharacterHandler>& chara) override;
    void ClearExecCommand();
    const Ref<BattleCommandData>& ExecCommand() const { return m_ExecCommand; }
    const Handle<CharacterHandler>& CharaHndlForGameOver() const { return m_CharaHndlForGameOver; }

    // --- Waves, placement and draw order (BattleSystem_Wave.cpp) ---

    void SetupWaveData(int waveIndex);
    bool CheckClearAllWave() const;
    bool CheckClearCurrentWave() const;
    bool CheckGameOver() const;
    bool IsWarningWave() const;
    void InitPlacementParty(bool isBackStart);
    /// The stand places for the wave's number of enemies; empty when the scene has no set for it.
    Handle<BattlePosLocator> EnemyLocator() const;
    void WaveInParty();
    bool IsCompleteWaveInParty() const;
    bool IsCompleteWaveOutParty() const { return IsCompleteWaveInParty(); }
    bool CheckTransitWaveOut() const;
    void WaveOutPartyJoinOnlyFromCurrentPos();
    void RequestSaveOnWaveStart();
    void RequestSaveIfFailed();
    void UpdateSort();
    /// The draw order inside a cinematic: the farthest first, each entry below the one before.
    void SortCinematic();
    static int CompareSortData_CharaOnly(const SortData& a, const SortData& b);
    static int CompareSortData_MireloJumpScene(const SortData& a, const SortData& b);
    static int CompareSortData_UniqueSkillScene(const SortData& a, const SortData& b);

    // --- What the cinematics ask of the battle (BattleSystem_Together.cpp) ---

    void TransitFadePlayIn(Color color) override;
    void TransitFadePlayInQuick(Color color) override;
    void TransitFadePlayOut() override;
    bool IsTransitFadeAnimating() const override;
    void UniqueSkillScenePreProcess() override;
    void RevertUniqueSkillSceneToSystem() override;
    void MireloJumpScenePreProcess() override;
    void RevertMireloJumpSceneToSystem() override;
    void RequestSort() override { m_IsRequestSort = true; }
    SkillActionPlayer* CinematicSkillActionPlayer() override { return m_SkillActionPlayer.Get(); }
    void SetUniqueSkillName(const std::string& skillName, int skillLv) override;
    void FinishTogetherCutIn() override;
    // --- Phase check, retire and retry (BattleSystem_Phase.cpp) ---

    /// After a turn: the battle or the wave is over, or the next turn comes. True when the battle or the wave is over.
    bool CheckAndShiftBattlePhase(bool isWaveIn);
    void OnClickRetireButton();
    /// 0 is Yes.
    void OnClosedWindow_BattleRetire(int answer);
    /// The continue offer with its gem price.
    void OpenRetryWindow();
    void OnClosedWindow_BattleRetry(int answer);
    void OnResponse_QuestRetry(const Ref<CorvelwwwParam>& request,
                               const Ref<PlayerResponseTypes::Questlogretry>& response, bool& keepsWaiting);
    void OnConfirmPurchaseGem(int answer);
    /// The party stands up again at the start of the wave; the gauge, the drops and the enemies stay.
    void ExecRetry();
    bool IsDonePrepareOnRetry() const;
    /// The battle's side of the result, just before the completion is sent.
    void CalcResultPreRequest();
    /// A battle meant to be lost is won outright; a continue, or two fallen members, give one star.
    static QuestDefine::eClearRank ClearRankOf(bool isLoserBattle, int continueCount, int deadCount);

    // --- Preparation (BattleSystem_Prepare.cpp) ---

    eMode Update_Prepare();
    bool StartPrepare_Sound();
    bool StartPrepare_BG();
    bool StartPrepare_AlwaysEffect();
    bool StartPrepare_Player();
    bool StartPrepare_Enemy();
    bool StartPrepare_PlayerEffect();
    bool StartPrepare_EnemyEffect();
    bool StartPrepare_UI();
    bool UpdatePrepare_Sound();
    bool UpdatePrepare_BG();
    bool UpdatePrepare_AlwaysEffect();
    bool UpdatePrepare_Player();
    bool UpdatePrepare_Enemy();
    bool UpdatePrepare_PlayerEffect();
    bool UpdatePrepare_EnemyEffect();
    bool UpdatePrepare_UI();
    Handle<CharacterHandler> InstantiateFriend(CharacterDefine::eFriendType friendType, int charaID, int charaLv,
                                               int limitBreak, int uniqueSkillLv, const std::vector<int>& classSkillLvs,
                                               int weaponID, int weaponLv, int weaponSkillLv, int friendShip,
                                               int arousalLv, int duplicatedCount, int abilityBoardID,
                                               const std::vector<int>& abilityEquipItemIDs);
    const std::string& BgmCueName() const { return m_BgmCueName; }

    // --- The together gauge ---

    /// Changes the gauge at once, outside the pending buffer; the new value.
    virtual float CalcTogetherAttackGauge(float value);
    /// Adds to the pending gain, or to the pending loss when negative; the turn end applies them.
    virtual void AddTogetherAttackGauge(float value);
    /// Applies both pending changes to the gauge and clears them.
    void CalcTogetherAttackGaugeBuffer();
    bool CanBeTogehterAttack() const;

    // --- The together attack (BattleSystem_Together.cpp) ---

    /// The attack goes on: it was decided, a member is left and the wave still stands.
    bool CanBeContinueTogetherAttack() const;
    /// The next member's unique skill has a cinematic.
    bool IsExistUniqueSkillSceneOfTurnOwner() const;
    /// Opens the member selection, or decides the default order at once when the option skips it.
    void OpenTogetherAttackMenu();
    /// True when the member's cinematic was started; false when the skill plays on the field.
    bool ExecTogetherAttackOfTurnOwner();
    void ExecTogetherAttackOfTurnOwnerNotEffect();
    void DisplaySkillNameTogetherAttackOfTurnOwner();
    /// True when the member's skill hit anybody.
    bool PostTogetherAttackOfTurnOwner();
    void ReturnFromCancelTogetherAttack();
    /// One chosen member, drawn at random, calls out as the together cut-in starts.
    void RequestMireloJumpVoice();
    // What the together selection of the interface reports.
    void OnClickTogetherButton();
    void OnDecideTogetherMember(eJoinMember join) {}
    void OnDecideTogether(const std::vector<eJoinMember>& joins);
    void OnCancelTogether();
    BattleMireloJumpScene* MireloJumpScene() const { return m_MireloJumpScene.get(); }
    BattleUniqueSkillScene* UniqueSkillScene() const { return m_UniqueSkillScene.get(); }
    const Handle<BattleUniqueSkillCutIn>& UniqueSkillCutIn() const { return m_UniqueSkillCutIn; }

    // --- What the skill action player asks (BattleSystem_Action.cpp) ---

    bool SolveCommandAt(BattleCommandData& command, int index, const std::vector<float>& options,
                        const Handle<CharacterHandler>& target,
                        std::vector<Ref<SkillActionEffectSet>>& outEffectSets) override;
    bool IsInUniqueSkillScene() const override { return m_UniqueSkillScene != nullptr; }
    Handle<Node> UniqueSkillLocator(const std::string& name) const override;
    Handle<BattleCamera> GetBattleCamera() const override { return m_BattleCamera; }
    Handle<Node> CenterLocator(bool isPlayer) const override;
    void HitStop() override;
    void ChangeBGColorFromCurrent(Color color, float sec) override;
    void DisplayDamage(const HitData& hit, bool isUnhappy, const Handle<Node>& locator, float offsetY) override;
    void UpdateUICharaStatus(const Handle<CharacterHandler>& chara) override;
    void SlideStunFrames() override;
    void RedrawOrderSliding() override;
    BattlePopUpIconView* PopUpIconView() override;
    eElementType ElementOf(const Handle<CharacterHandler>& chara) const override;
    void RequestDamageMode(const Handle<CharacterHandler>& chara) override;
    void ShowBecameAbnormal(const Handle<CharacterHandler>& chara) override;
    void ShowAbnormalRecovered(const Handle<CharacterHandler>& chara) override;
    void RequestAutoFacial(const Handle<CharacterHandler>& chara, int facialID, float sec) override;
    void ResetMeshColor(const Handle<CharacterHandler>& chara) override;
    void ChangeMeshColor(const Handle<CharacterHandler>& chara, Color from, Color to, float sec) override;
    void PlaySkillVoice(const Handle<CharacterHandler>& owner, const BattleCommandData& command) override;
    void PlaySE(eSoundSeListDB seID) override;
    void PlayBattleCue(const std::string& cueName) override;

    /// Gains of the together gauge waiting for the next flush, in bars.
    float m_TogetherGaugeWillAdd = 0;
    /// Losses waiting for the next flush: zero or negative bars.
    float m_TogetherGaugeWillSub = 0;
    /// The saved state of the running battle.
    Ref<BattleSystemData> m_BSD;
    /// The turn-order timeline; frame 0 is the acting turn.
    Ref<BattleOrder> m_Order;
    /// Null before the interface is made and after it is destroyed.
    Handle<BattleUI> m_BattleUI;

protected:
    void OnDestroy() override;

private:
    // Steps of the machine, one method each (BattleSystem_Main.cpp).
    using StepResult = std::optional<eMode>;
    StepResult RunMainStep();
    void Step_First();
    void Step_WarningStart();
    void Step_WarningStart_Wait();
    void Step_WaveInCharacter();
    void Step_WaveInCharacter_Wait();
    void Step_BattleStart();
    void Step_BattleStart_Wait_0();
    void Step_BattleStart_Wait_1();
    void Step_BattleStart_Wait_2();
    void Step_OrderSlide();
    void Step_OrderSlide_Wait();
    void Step_OrderSlide_AfterWait();
    void Step_OrderCheck();
    void Step_TurnSkipCheck();
    void Step_TurnSkip_Wait();
    void Step_CommandInputStartCheck();
    void Step_CommandInput_Wait();
    void Step_ViewStatusWindowInput_Wait();
    void Step_MasterUIInput_Wait();
    void Step_MasterSkillExecute_0();
    void Step_MasterSkillExecute_1();
    void Step_MemberChangeExecute_0();
    void Step_MemberChangeExecute_1();
    void Step_MemberChangeExecute_2();
    void Step_MemberChangeExecute_3();
    void Step_MemberChangeExecute_4();
    void Step_AutoMemberChangeExecute_0();
    void Step_AutoMemberChangeExecute_1();
    void Step_AutoMemberChangeExecute_2();
    void Step_AutoMemberChangeExecute_3();
    void Step_GoBackFriendExecute_0();
    void Step_GoBackFriendExecute_1();
    void Step_GoBackFriendExecute_2();
    void Step_GoBackFriendExecute_3();
    void Step_GoBackFriendExecute_4();
    void Step_InterruptFriendJoinSelect_Wait();
    void Step_InterruptFriendExecute_0();
    void Step_InterruptFriendExecute_1();
    void Step_InterruptFriendExecute_2();
    void Step_InterruptFriendExecute_3();
    void Step_InterruptFriendExecute_4();
    void Step_InterruptFriendExecute_5();
    void Step_InterruptFriendExecute_6();
    void Step_TogetherAttackInput_Wait();
    void Step_TogetherAttackExecute_0();
    void Step_MireloJumpScenePrepare();
    void Step_MireloJumpScenePrepare_Wait();
    void Step_MireloJumpScenePlaying();
    void Step_MireloJumpSceneDestroy_Wait_0();
    void Step_UniqueSkillScenePrepare_Wait();
    void Step_UniqueSkillScenePrepare_WaitOnNotEffect_0();
    void Step_UniqueSkillScenePrepare_WaitOnNotEffect_1();
    void Step_UniqueSkillScenePlaying();
    void Step_UniqueSkillSceneDestroy_Wait_0();
    void Step_UniqueSkillSceneDestroy_Wait_1();
    void Step_UniqueSkillSceneDestroy_Wait_2();
    void Step_CommandExecute();
    void Step_CommandExecute_CharaCutInWait();
    void Step_CommandExecute_Wait_0();
    void Step_CommandExecute_Wait_1();
    void Step_CommandExecute_Wait_2();
    void Step_PostCommandExecute();
    void Step_StunExecute();
    void Step_StunExecute_Wait_0();
    void Step_StunExecute_Wait_1();
    void Step_StunExecute_Wait_2();
    void Step_StunExecute_Wait_3();
    void Step_TurnPreEnd();
    void Step_TurnPreEnd_Wait();
    void Step_TurnPreEnd_Wait_2();
    void Step_TurnEnd();
    void Step_WaveOut();
    void Step_WaveOut_Wait_0();
    void Step_WaveOut_Wait_1();
    void Step_WaveOut_Wait_2();
    StepResult Step_WaveOut_Wait_3();
    void Step_BattleClear();
    void Step_BattleClear_Wait_0();
    void Step_BattleClear_Wait_1();
    void Step_GameOver();
    void Step_GameOver_Wait_0();
    StepResult Step_GameOver_Wait_1();
    StepResult Step_ToResult_Wait();
    StepResult Step_Retire();
    void Step_RetrySelect();
    void Step_RetryRequest();
    void Step_Retry();
    void Step_Retry_Wait();
    void Step_PrepareError();
    void ChooseBaseTimeScale();
    void Update_Destroy();
    void DestroyBattleUI();
    void DestroyBattleObjects();
    void DestroyCutIns();
    bool IsTimerRunning() const { return m_Timer.Sec() > 0; }
    bool IsCameraMoving() const;
    /// The screen fade is done and the wave's transit fade is hidden.
    bool IsScreenClear() const;
    /// Shows the stacked result pop-ups; true while there are any to wait for.
    bool IsShowingStackedPopUps();
    /// A line of the battle's message; a stacked one waits for the one before.
    void ShowBattleMessage(const std::string& text, bool isStack);
    // Parts of the battle that other operations give; each stands aside while it has nothing to do.
    void UpdateTouchCancleAuto();
    // The battle tutorial's lessons (BattleSystem_Tutorial.cpp).
    void OpenTutorialTipsOnCommandInput();
    void OpenTutorialTips(eTutorialTipsListDB id, bool isReportOpened);
    void OnCompleteTutorialTipsWindow();
    void OnOpenedTutorialTipsWindow();
    void PointTutorialAtCommandButton(eTutorialMessageListDB message);
    void StartTutorialSwipeLesson();
    void StartTutorialTargetLesson();
    void StartTutorialOwnerImageLesson();
    void StartTutorialTogetherLesson();
    /// The lessons that wait for a decided command.
    void OnTutorialCommandDecided();
    /// The swipe lesson, when the swipe has passed the buttons it asks for.
    void OnTutorialSwipeDone();
    void OnTutorialTogetherButton();
    void TintTutorialStage(Color from, Color to, eJoinMember spared);
    void CloseBattleUIOnPlayerTurn();
    void UpdateUIStun(const Handle<CharacterHandler>& chara, bool isTurnStart);

public:
    // --- The interface's set-up and what it reports (BattleSystem_Interface.cpp) ---

    void FindBattleUI();
    bool IsAliveJoiningFriendChara() const;
    void OnChangeCommandButton(int index, bool isSilence);
    void OnClickCommandButton(int index);
    void OpenViewStatusWindow();
    void OnCancelStatusWindow();
    void ToggleAuto();
    void OnClickAutoButton();
    void OnClickSpeedButton();
    void ToggleBattleSpeedLvMasterFlg();
    void OnClickMenuButton();
    void OnCancelBattleMenuWindow();
    void OnMemberChange();
    void OnSelectMemberChange(int benchIndex);
    void OnCancelMemberChange();
    void OnSelectMasterSkill(int skillIndex, eJoinMember join);
    void OnClickFriendButton();
    /// False, with a notice, when the chosen member is isolated and may not step back.
    bool OnJudgeInterruptFriendJoinSelect();
    void OnDecideInterruptFriendJoinSelect();
    void OnCancelInterruptFriendJoinSelect();

    // --- Member changes and the support character (BattleSystem_MemberChange.cpp) ---

    void ChangePlayerJoinMember_GotoBench();
    /// Out to the back locator of its slot, keeping its depth.
    void ChangePlayerJoinMember_GotoBenchMove(const Handle<CharacterHandler>& member);
    bool IsCompleteGotoBench() const;
    /// False when there is nobody to come in, or it must prepare first.
    bool ChangePlayerJoinMember_GotoJoin();
    /// In from the back locator of `join` to its place, shown.
    void ChangePlayerJoinMember_GotoJoinMove(const Handle<CharacterHandler>& member, eJoinMember join);
    bool IsDonePrepareChangePlayerJoinMember() const;
    bool IsCompleteGotoJoin() const;
    void ChangePlayerJoinMember();
    bool ChangePlayerJoinMember_GotoJoinOnPlayerDead();
    bool IsDonePrepareChangePlayerJoinMember_GotoJoinOnPlayerDead() const;
    void ChangePlayerDeadMember();
    /// True when the support character's call has started.
    bool InterruptFriendJoinSelect();
    void ExecInterruptFriend();
    void UpdateTargetMarkerOnInterruptFriend(eJoinMember join);
    void UpdateTouchChangeInterruptFriedJoin();
    eMainStep ReturnFromCancelInterruptFriend();
    void ChangePlayerJoinMember_GotoBenchOnInterruputFriend();
    bool IsCompleteGotoBenchOnInterruputFriend() const;
    bool ChangePlayerJoinMember_GotoJoinOnInterruputFriend();
    bool IsDonePrepareChangePlayerJoinMember_GotoJoinOnInterruputFriend() const;
    bool IsCompleteGotoJoinOnInterruputFriend() const;
    void ChangePlayerJoinMemberOnInterruputFriend();
    void ChangePlayerJoinMember_GotoBenchOnGoBackFriend();
    bool IsCompleteGotoBenchOnGoBackFriend() const;
    bool ChangePlayerJoinMember_GotoJoinOnGoBackFriend();
    bool IsDonePrepareChangePlayerJoinMember_GotoJoinOnGoBackFriend() const;
    bool IsCompleteGotoJoinOnGoBackFriend() const;
    void ChangePlayerJoinMemberOnGoBackFriend();
    const std::vector<AutoMemberChangeData>& AutoMemberChangeDatas() const { return m_AutoMemberChangeDatas; }
    std::vector<DeadCharaData>& DeadPlayerDatas() { return m_DeadPlayerDatas; }

private:
    void RefreshTurnOwnerInterface();
    void StartCommandInputAfterChange();
    /// The member in the bench slot chosen in the master menu.
    Handle<CharacterHandler> SelectedBenchMember() const;

public:
    // --- The master menu and master skills (BattleSystem_Master.cpp) ---

    void OpenMasterMenu();
    void CloseMasterMenu(bool isReturnToCommandInput);
    /// Starts command input again for the same turn owner, with the command selected before, or the first.
    void ReturnToCommandInput();
    void ExecMasterSkill();
    const BattleMasterOrbData* MasterOrbData() const { return m_MasterOrbData.get(); }

    // --- Touches and markers (BattleSystem_Touch.cpp) ---

    void UpdateTouchChangeTarget();
    void OnTouchBeganDuringCommandInput(const Handle<CharacterHandler>& touched);
    /// Whether the tutorial lets a single enemy be aimed at.
    bool UpdateTouchChangeTarget_TutorialTgtSingle(const Handle<CharacterHandler>& chara);
    void UpdateTouchChangeTargetOnTogetherAttack();
    void UpdateTouchChangeTargetOnViewStatusWindow();
    /// Stores `join` (unless -1) as the turn owner's party's target for `type`, then marks the command's targets.
    void UpdateTargetMarker(int join = -1, eSkillTargetType type = eSkillTargetType::TgtSingle, bool isUnique = false);
    void UpdateTargetMarkerOnViewStatusWindow(const Handle<CharacterHandler>& chara, bool isNoSound);
    void SetTurnOwnerMarker(bool flg);
    bool IsPlayerTurnOnTop() const;
    bool IsSameSide(const Handle<CharacterHandler>& a, const Handle<CharacterHandler>& b) const;
    void PlaceTargetMarkersOnAll(BattlePartyData& party, const BattleCommandData* against);
    void PlaceTargetMarker(int index, const Handle<CharacterHandler>& chara, TargetMarker::eMode mode);
    TargetMarker::eMode MarkerModeAgainst(const BattleCommandData& command,
                                          const Handle<CharacterHandler>& target) const;

private:
    bool CalcAutoMemberChange();
    bool CalcGoBackFriend();
    /// The owner of frame 0; empty for a card frame or an empty timeline.
    Handle<CharacterHandler> TurnOwner() const;
    bool IsPlayerSide(const Handle<CharacterHandler>& chara) const;
    /// Every battler of both parties at positions 0 to 5.
    template <class Visit>
    void ForEachBattler(Visit visit) const;
    void ChangeAllMeshColor(Color to, float sec);
    void PlayWaveBgmIfNotPlaying();
    /// The sound's sheet of the battle's music.
    static std::string BgmCueSheet();
    /// A wave that cannot be set up: the preparation stops and shows the communication error, which returns to the
    /// title.
    void ShowErrorAndStop(const std::string& why);

    // Preparation helpers (BattleSystem_Prepare.cpp).
    void PrepareFirst();
    eMode PrepareEnd();
    Handle<CharacterHandler> InstantiatePlayerMember(int slot, int64_t charaMngID, int64_t weaponMngID);
    Handle<CharacterHandler> InstantiateEnemy(int slot, const CommonLogic::BattleOccurEnemy::OneEnemy& enemy);
    void PrepareBattler(const Handle<CharacterHandler>& chara, int slot);
    void AdoptSaveOrStartAfresh();
    void FillMissingSaveParts();
    void ApplyTutorialOptions();
    void SetupMasterOrb();
    void PrecedeInitializeBattleUI();
    bool IsDonePrecedeInitializeBattleUI() const;
    bool InitializeBattleUI();
    void SetupBattleUIOnWaveStart();

    // Presentation pieces made by other parts of the battle; each asks for them only when they are there.
    void PlayTitleCutIn(int type);
    bool IsTitleCutInFinished() const;

    // --- Fields set in the scene ---

    Handle<BattlePosLocator> m_PosLocator_Player;
    /// One set for each number of enemies in a wave: entry n - 1 for n enemies.
    std::vector<Handle<BattlePosLocator>> m_PosLocator_Enemy;
    Handle<Node> m_CenterLocator_Player;
    Handle<Node> m_CenterLocator_Enemy;
    /// The camera that shows the party on the result screen.
    Handle<Camera> m_ResultCamera;
    Handle<BattleFriendCutIn> m_FriendCutIn;
    Handle<BattleCharaCutIn> m_CharaCutIn;
    Handle<BattleTitleCutIn> m_TitleCutIn;
    /// Read by the together cut-in of the interface.
    Handle<BattleUniqueSkillCutIn> m_UniqueSkillCutIn;

    // --- Fields of the battle ---

    std::array<Ref<BattlePartyData>, 2> m_Parties;
    bool m_IsAwaked = false;
    Handle<Node> m_ObjRoot;
    Handle<BattleBG> m_BattleBG;
    Handle<Camera> m_MainCamera;
    Handle<BattleCamera> m_BattleCamera;
    Handle<Node> m_MainCameraTransform;
    Handle<SkillActionPlayer> m_SkillActionPlayer;
    SimpleTimer m_Timer;
    std::string m_BgmCueName;
    Ref<BattleResult> m_Result;
    Ref<QuestListDB_Param> m_QuestParam;
    BattleInputData m_InputData;
    /// The battle tutorial's step; -1 outside the tutorial battle.
    BattleTutorial m_Tutorial;
    BattleOption m_Option;
    BattleTimeScaler m_Scaler;
    Ref<BattleCommandData> m_ExecCommand;
    /// Drops of dead enemies, waiting for the end of their death animation.
    BattlerMap<CommonLogic::BattleDropItem> m_DropItemsFromChara;
    /// The battler that dealt the last blow of the last wave.
    Handle<CharacterHandler> m_LastBlowCharaHndl;
    bool m_IsRequestLastBlow = false;
    /// An enemy said the warning wave's voice.
    bool m_PlayedWarningVoice = false;
    bool m_ExecutedMemberChange = false;
    bool m_IsGoBackFriendCheck = false;
    bool m_IsEnableTouchChangeTarget = false;
    /// Set by nothing; the together attack would read and clear it.
    bool m_IsAutoTogetherAttack = false;
    /// The timeline has just slid to a new turn.
    bool m_IsAfterOrderSlide = false;
    /// The support character's id once made; -1 before.
    int m_InstaniatedFriendCharaID = -1;
    std::vector<AutoMemberChangeData> m_AutoMemberChangeDatas;
    std::vector<DeadCharaData> m_DeadPlayerDatas;
    /// The fallen player battler that speaks at a game over.
    Handle<CharacterHandler> m_CharaHndlForGameOver;
    std::vector<Handle<CharacterHandler>> m_StunCharaHndls;
    std::unique_ptr<BattleDropObjectManager> m_DropObjectManager;
    /// The together attack's jump scene and the running member's cinematic, each only while it plays.
    std::unique_ptr<BattleMireloJumpScene> m_MireloJumpScene;
    std::unique_ptr<BattleUniqueSkillScene> m_UniqueSkillScene;
    /// Cue sheets to unload after a unique-skill scene.
    std::vector<std::string> m_UniqueSkillSceneUnloadCueSheetNames;
    /// Event points of the wave's enemies, by slot.
    std::vector<int64_t> m_EnemyPoints;
    /// Event points gained in this battle.
    int64_t m_TotalPoint = 0;
    bool m_IsEnablePointEvent = false;
    bool m_IsPlayCharaTouchVoice = false;
    BattleTouchChara m_TouchChara;
    std::unique_ptr<BattleMasterOrbData> m_MasterOrbData;
    /// The master skill's deaths have been handed over; the step waits for them.
    bool m_IsMasterSkillPosted = false;
    eMode m_Mode = eMode::None;
    eInterruptFriendOccurredSituation m_InterruptFriendOccurredSituation = eInterruptFriendOccurredSituation::None;
    std::vector<SortData> m_SortDatas;
    bool m_IsRequestSort = false;
    /// Offset of the turn-owner marker above the battler.
    Vector3 uiTurnOwnerMarkerPosOffset{0, 1.3f, 0};
    bool m_IsDestroyOnlyUI = false;
    eDestroyStep m_DestroyStep = eDestroyStep::None;
    /// Waits after each turn-end event: counter status change, waking, poison, regeneration.
    static constexpr std::array<float, 4> TURN_PRE_END_EVENT_WAIT_TIMES{0.0f, 1.5f, 1.5f, 2.6f};
    /// The running turn-end event (eTurnPreEndEvent); 4 when all are done.
    int m_TurnPreEndStep = 0;
    /// Passes made of the counter status change event.
    int m_TurnPreEndLoopCount = 0;
    eMainStep m_MainStep = eMainStep::None;
    std::unique_ptr<ABResourceLoader> m_BgLoader;
    Ref<ABResourceObjectHandler> m_BgResourceObjHndl;
    /// Battlers being prepared: the player side, then the enemy side.
    std::array<std::vector<Handle<CharacterHandler>>, 2> m_PrepareCharaHndls;
    bool m_IsFirstPrepared = false;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    std::array<bool, ToInt(ePrepareTarget::Num)> m_IsNeedPrepares{true, true, true, true, true, true, true, true};
    /// 0 load the cue sheets, 1 prepare the wave's music, 2 the music is being prepared, 3 done.
    int m_PrepareStatus_Sound = 0;
    /// Frames of retried background loads; past the limit the battle shows the communication error.
    int m_BgRetryCount = 0;
};

template <class Visit>
void BattleSystem::ForEachBattler(Visit visit) const {
    for (const Ref<BattlePartyData>& party : m_Parties) {
        if (!party) {
            continue;
        }
        for (int join = 0; join < BattleDefine::PARTY_MEMBER_NUM_INC_FRIEND; ++join) {
            const Handle<CharacterHandler> member = party->GetMember(static_cast<BattleDefine::eJoinMember>(join));
            if (member && member->CharaBattle()) {
                visit(member);
            }
        }
    }
}
