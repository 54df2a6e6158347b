#pragma once

#include "battle/BattleEnums.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/ui/BattleMarkers.h"
#include "character/CharacterEnums.h"
#include "system/tutorial/TutorialMessage.h"
#include "ui/framework/MenuUIBase.h"

namespace CommonLogic {
struct BattleDropItem;
}

class AnimUIPlayer;
class BattleCommandData;
class BattleOrder;
class BattleReward;
class BattleFriendButton;
class BattleTutorial;
class BattleMenuWindow;
class BattleMessage;
class BattleOrderIndicator;
class BattleStatusWindow;
class BattleSystem;
class BattleTransitFade;
class CharacterStatus;
class CommandButton;
class CommandButtonLevelUp;
class CommandSet;
class DamageValueDisplay;
class ElementIcon;
class EventPointValueDisplay;
class OwnerImage;
class PopUpIconDisplay;
class BattleDescription;
class BenchStatus;
class Camera;
class CharacterHandler;
class CustomButton;
class InterruptFriendJoinSelect;
class MemberChange;
class PassiveIconOwner;
class SpriteHandler;
class StateIconOwner;
class Text;
class TitlePlayer;
class TogetherButton;
class TogetherCutIn;
class TogetherSelect;
class TotalDamageDisplay;
class TotalEventPointDisplay;
class UIGroup;
class UIStateController;
class UniqueSkillNameWindow;

/// The root of the battle's heads-up display. It sets up its widgets, turns the player's choices into its events and
/// shows what the battle system tells it to; it decides no rule of the battle.
///
/// The battle system finds it by its node's name, preloads the party's busts (`PrepareCharaResource`, then polls
/// `IsDonePrepareCharaResource`), calls `Setup`, subscribes to the events and drives it wave by wave and turn by
/// turn. At the end it calls `PlayOut`, polls `IsMenuEnd` and calls `Destroy`.
class BattleUI : public MenuUIBase, public BattlePopUpIconView {
    COMPONENT(BattleUI, MenuUIBase);

public:
    static constexpr int STATE_HIDE = 0;
    static constexpr int STATE_IN = 1;
    static constexpr int STATE_WAIT = 2;
    static constexpr int STATE_OUT = 3;
    static constexpr int STATE_END = 4;

    /// The interaction states; command taps count only in CommandInput.
    enum class eInteraction { CommandInput, MemberChange, MasterSkill, TogetherSelect, FriendJoin, Num };

    /// A preloaded bust.
    struct CharaUIResource {
        int m_CharaID = -1;
        Ref<SpriteHandler> m_BustSpriteHandler;
    };

    // The events the battle system answers. All are raised inside the call that causes them.
    Event<> OnClickMenuButton;
    Event<> OnClickAutoButton;
    Event<> OnClickSpeedButton;
    Event<> OnClickFriendButton;
    Event<> OnCancelBattleMenuWindow;
    Event<> OnClickRetireButton;
    Event<> OnMemberChange;
    /// The bench index, 0 or 1.
    Event<int> OnSelectMemberChange;
    Event<int, BattleDefine::eJoinMember> OnSelectMasterSkill;
    Event<> OnCancelMemberChange;
    Event<> OnClickTogetherButton;
    Event<BattleDefine::eJoinMember> OnDecideTogetherMember;
    /// The picked slots in the order they were picked.
    Event<std::vector<BattleDefine::eJoinMember>> OnDecideTogether;
    Event<> OnCancelTogether;
    /// Answers whether the chosen slot may step back for the support character.
    std::function<bool()> OnJudgeInterruptFriendJoinSelect;
    Event<> OnDecideInterruptFriendJoinSelect;
    Event<> OnCancelInterruptFriendJoinSelect;
    Event<> OnCancelStatusWindow;
    /// The command index and whether the turn owner is silenced.
    Event<int, bool> OnChangeCommandButton;
    Event<int> OnClickCommandButton;
    Event<> OnEndCommandButtonLevelUp;

    // Life cycle.
    /// Starts loading the bust of every id but -1; an id may come twice.
    void PrepareCharaResource(const std::vector<int>& charaIDs);
    bool IsDonePrepareCharaResource() const;
    /// -1 for a battle without a support character or without a master orb.
    void Setup(const Handle<BattleSystem>& system, int friendcharaID, int masterOrbID);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_State == STATE_END; }
    void Hide() { SetState(STATE_HIDE); }
    void Destroy() override;
    const Handle<Node>& RectTransform() const { return m_RectTransform; }
    const Handle<BattleSystem>& GetBattleSystem() const { return m_System; }
    /// The step of the battle tutorial; -1 when none runs.
    int BattleTutorial() const;
    /// The battle's tutorial record; null without a battle.
    ::BattleTutorial* GetTutorial() const;
    int InteractionState() const;
    /// The battle tutorial's pointers: a part of the screen stands above the tutorial's dark cover, to be seen and
    /// touched, or goes back to its own place in the drawing order.
    static void LiftAboveTutorialCover(const Handle<Node>& part, bool isLifted);
    /// Opens the tutorial's message with its arrow on the part, pointing as told, and lifts the part; a missing part
    /// opens the message alone.
    static void PointTutorialAt(eTutorialMessageListDB message, const Handle<Node>& part,
                                TutorialMessage::eArrowDirection direction);

    // Command input: the menu button, the command buttons, the together button and the owner picture.
    void StartCommandInput();
    void EndCommandInput();
    void SetCommandSetEnableInput(bool flag);
    void SetEnableInputOwnerImage(bool flag);
    void SetAllCommandButtonEnableInput(bool flag);
    void SetCommandButtonSelecting(int idx);
    void SetCommandButtonDecided(int idx, bool flg);
    void SetAllCommandButtonNotSelect();
    /// For an enemy's turn.
    void SetCommandSetBlank();
    void ShiftDownCommandSet(bool flg, bool immediate);
    void SetCommandSetEnableRender(bool flag);
    void PlayCommandButtonLevelup(int idx);
    Handle<CommandButton> GetCommandButton(int index) const;
    int GetCommandButtonNum() const;
    const Handle<BattleDescription>& GetDescription() const { return m_Description; }
    /// A command button reports a tap: its index, whether it was its first selection, whether the owner is silenced.
    void OnDecideCommandButton(int index, bool isFirstSelect, bool isSilence);

    // Screen groups.
    void PlayInTopUI();
    /// Closes the main group only for the last wave.
    void PlayOutTopUI(bool isFinalWave);
    void PlayOutWaveOut(bool isFinalWave);
    void ShowMainUIGroup(bool isAutoOnly);
    /// Only the auto button stays while `isEnable`.
    void ShowMainUIAutoOnly(bool isEnable);
    void PlayInStatus();
    void PlayInStatusPlayer();
    void PlayInStatusEnemy();
    void PlayOutStatus();
    void PlayOutStatusPlayer();
    void PlayOutStatusEnemy();
    void HideStatus();
    void HideTopUI();
    void PlayInReward();
    void PlayOutReward();
    void HideWaveOut() {}
    /// Redraws the order bar where the turn owner would land with no command chosen.
    void SetBuffIconApply();

    // Status bars. The bars keep their places in the layout: the positions are not used.
    Handle<CharacterStatus> GetCharacterStatus(BattleDefine::ePartyType party, BattleDefine::eJoinMember join) const;
    Handle<CharacterStatus> GetPlayerStatus(int join) const;
    Handle<CharacterStatus> GetEnemyStatus(int join) const;
    void SetPlayerStatusAllEnableRender(bool flag);
    void SetEnemyStatusAllEnableRender(bool flag);
    void SetPlayerStatusPosition(int, Vector3) {}
    void SetEnemyStatusPosition(int, Vector3) {}
    /// The status panel of the battler at that position plays its change of element.
    virtual void ChangeCharacterStatusElement(BattleDefine::ePartyType partyType, BattleDefine::eJoinMember join,
                                              eElementType before, eElementType after);

    // Top bar.
    void SetWave(int waveIndex, int waveNum);
    void SetTotalPointEnableRender(bool flag);
    /// Shows at most 99999.
    void SetTotalPointValue(int64_t value, bool isMove);
    /// On, it also ends command input.
    void SetAutoFlag(bool flag);
    void SetSpeedFlag(bool flag);
    const Handle<CustomButton>& GetMenuButton() const { return m_MenuButton; }
    const Handle<CustomButton>& GetAutoButton() const { return m_AutoButton; }
    const Handle<CustomButton>& GetSpeedButton() const { return m_SpeedButton; }
    void OnClickMenuButtonCallBack();
    void OnClickAutoButtonCallBack();
    void OnClickSpeedButtonCallBack();

    // Owner picture.
    void SetOwnerImage(int charaID, bool isChangeOnOutOfScreen);
    Handle<Node> GetOwnerImageObject() const;
    void AppearOwnerImage();

    // Markers.
    void SetTurnOwnerMarker(bool flg, Vector3 worldPoint);
    const Handle<TurnOwnerMarker>& GetTurnOwnerMarker() const { return m_TurnOwnerMarker; }
    void SetTargetMarker(int idx, bool flg, const Handle<Node>& refTransform, Vector3 offset, TargetMarker::eMode mode);
    void SetTargetMarkerAllEnableRender(bool flag);
    void ClearTargetMarkerOrderIcon();
    void SetTargetMarkerToOrderIcon(BattleDefine::ePartyType party, BattleDefine::eJoinMember join, bool flg);
    void SetTargetMarkerToOrderIconPlayer(const std::vector<bool>& flg);
    void SetTargetMarkerToOrderIconEnemy(const std::vector<bool>& flg);

    // Together attack.
    const Handle<TogetherButton>& GetTogetherButton() const { return m_TogetherButton; }
    const Handle<TogetherSelect>& GetTogetherSelect() const { return m_TogetherSelect; }
    const Handle<TogetherCutIn>& GetTogetherCutIn() const { return m_TogetherCutIn; }
    void UpdateOnPlayerChange(const Handle<CharacterHandler>& ch, float togetherValue);
    void OpenTogetherSelect(const std::vector<int>& charaIDs, const std::vector<eElementType>& elements,
                            const std::vector<BattleDefine::eJoinMember>& join, const std::vector<int>& skillIDs,
                            int selectableMax);
    void OpenTogetherCutInSkipSelect(const std::vector<int>& charaIDs, const std::vector<eElementType>& elements,
                                     const std::vector<BattleDefine::eJoinMember>& join,
                                     const std::vector<int>& skillIDs,
                                     const std::vector<BattleDefine::eJoinMember>& selectOrder);
    void PlayTogetherCutIn(const std::vector<int>& charaIDs);
    void FinishTogetherCutIn();
    void OnClickTogetherButtonCallBack();

    // Menu and retire.
    void OpenBattleMenuWindow();
    void OnCancelBattleMenuWindowCallBack();
    void OnClickRetireButtonCallBack();
    /// `fromBackKey` when the device's back key started it.
    void ExecuteRetire(bool fromBackKey);
    bool IsExectuteRetireFromDirect() const { return m_IsExectuteRetireFromDirect; }
    void SetIsExectuteRetireFromDirect(bool flag) { m_IsExectuteRetireFromDirect = flag; }
    /// Called each frame while the battle waits for a command.
    void UpdateAndroidBackKey();

    // Member change and master skills.
    void OpenMemberChange();
    void CloseMemberChange();
    const Handle<MemberChange>& GetMemberChange() const { return m_MemberChange; }
    Handle<BenchStatus> GetBenchStatus(BattleDefine::eJoinMember bench) const;
    /// -1 marks an empty slot: a view character id for the player's side, a resource id for the enemy's.
    void SetMasterSkillTarget(BattleDefine::ePartyType partyType, BattleDefine::eJoinMember join,
                              int charaIDorResourceID, bool isInteractable);
    /// The player slid the owner picture out.
    void StartMemberChange();
    void DecideMemberChange(int idx);
    void DecideMasterSkill(int commandIndex, BattleDefine::eJoinMember target);
    void CancelMemberChange();

    // Support join.
    const Handle<BattleFriendButton>& GetFriendButton() const { return m_BattleFriendButton; }
    void OnClickBattleFriendButtonCallBack();
    void OpenInterruptFriendJoinSelect();
    /// False when nobody answers.
    bool JudgeInterruptFriendJoinSelect();
    void DecideInterruptFriendJoinSelect();
    void CancelInterruptFriendJoinSelect();

    // Status window.
    void OpenStatusWindow(const Handle<CharacterHandler>& charaHndl);
    void OnCloseBattleStatusWindow();

    // Displays.
    /// A damage (negative) or recovery number over a battler. hitKind: -1 resisted, 0 neutral, 1 on a weakness.
    virtual void DisplayDamage(int value, bool isCritical, int hitKind, bool isUnhappy, bool isPoison,
                               const Handle<Node>& targetTransform, float offsetYfromTargetTransform);
    /// Bit 0 unhappy, bit 1 poison.
    static int GetDispAbnormalInput(bool isUnhappy, bool isPoison);
    void DisplayEventPoint(int value, const Handle<Node>& target, float offsetY);
    void PopUpIcon(const std::vector<SkillActionEffectSet::IconData>& iconDatas, const Handle<Node>& target,
                   float offsetY) override;
    bool IsPlayingPopUpIcon() const override;
    const Handle<DamageValueDisplay>& GetDamageDisplay() const { return m_DamageValueDisplay; }
    const Handle<EventPointValueDisplay>& GetEventPointDisplay() const { return m_EventPointValueDisplay; }
    const Handle<PopUpIconDisplay>& GetPopUpIconDisplay() const { return m_PopUpIconDisplay; }
    const Handle<CommandSet>& GetCommandSet() const { return m_CommandSet; }
    const Handle<TotalDamageDisplay>& GetTotalDamageDisplay() const { return m_TotalDamageDisplay; }
    const Handle<TotalEventPointDisplay>& GetTotalEventPoint() const { return m_TotalEventPoint; }
    const Handle<OwnerImage>& GetOwnerImage() const { return m_OwnerImage; }
    const Handle<BattleMessage>& GetBattleMessage() const { return m_BattleMessage; }
    const Handle<UniqueSkillNameWindow>& GetUniqueSkillNameWindow() const { return m_UniqueSkillNameWindow; }
    const Handle<TitlePlayer>& GetWarningStart() const { return m_Warning; }
    const Handle<BattleReward>& GetReward() const { return m_BattleReward; }
    const Handle<BattleTransitFade>& GetTransitFade() const { return m_TransitFade; }
    const Handle<BattleOrderIndicator>& GetOrder() const { return m_OrderIndicator; }
    const Handle<BattleMenuWindow>& GetBattleMenuWindow() const { return m_BattleMenuWindow; }
    const Handle<BattleStatusWindow>& GetBattleStatusWindow() const { return m_BattleStatusWindow; }
    const Handle<InterruptFriendJoinSelect>& GetInterruptFriendJoinSelect() const {
        return m_InterruptFriendJoinSelect;
    }

    // The calls of the battle's turns, by the names the battle uses: each goes to the widget that shows it.

    /// How the turn-order bar lays out its frames.
    enum class eOrderFrameMode { Immediate, Slide, Selecting };
    void SetOrderFrames(BattleOrder& order, int selectIndex, eOrderFrameMode mode);
    void SlideOrderFrames();
    void SlideStunFrames();
    void MoveOwnerFrameToSelectFrame();
    void ShowOrder();
    bool IsOrderSlide() const;
    bool IsOrderPopup() const;
    void SetupCommandButton(int index, BattleCommandData& command, const Handle<CharacterHandler>& owner);
    void HideCommandButton(int index);
    void SetDescriptionText(const std::string& text);
    void ApplyTogetherButton(float value, bool isImmediate, bool isSeal);
    void SetTogetherButtonEnable(bool flg);
    void SetTogetherButtonEnableRender(bool flg);
    /// True once the together selection has closed, or when it never opened.
    bool IsTogetherSelectEnd() const;
    bool IsTogetherCutInFilledScreen() const;
    // The totals of a together member's strike, shown for `sec` seconds with its chain bonus.
    void PlayTotalDamage(float sec, int totalDamage, int totalRecover, int bonus);
    void PlayTotalDamageOnly(float sec, int totalDamage, int bonus);
    void PlayTotalRecoverOnly(float sec, int totalRecover, int bonus);
    void SetFriendButtonEnableInput(bool flg);
    void SetFriendRemainTurn(int turn);
    void SetRewardNum(const CommonLogic::BattleDropItem& drop, int count, bool isAnimation);
    void DisplayEventPoint(int64_t point, const Handle<CharacterHandler>& chara);
    void PlayWarningStart();
    bool IsPlayingWarningStart() const;
    bool IsTransitFadeRender() const;
    void PlayInTransitFade(int waveIndex, int waveNum);
    void PlayOutTransitFade();
    bool IsTransitFadeShowComplete() const;
    bool IsTransitFadeHideComplete() const;
    /// A line of the message; a stacked one waits for the one before.
    void SetMessage(const std::string& text, bool isStack);

    // Positions.
    Vector3 UIPositionToWorld(Vector3 uiPosition) const;
    Vector2 GetWorldRewardPosition() const;

private:
    void Update() override;
    void OnCreate() override;
    void SetState(int state);
    void SetupStateController();
    bool ChangeInteraction(eInteraction state);
    void ForceInteraction(eInteraction state);
    void PlayStatusAnim(const Handle<AnimUIPlayer>& anim, bool in);
    void OnDecideTogetherCallBack();
    void OnCancelTogetherCallBack();

    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIStateController> m_StateController;
    std::vector<Handle<CharacterStatus>> m_PlayerStatusObjs;
    std::vector<Handle<CharacterStatus>> m_EnemyStatusObjs;
    Handle<AnimUIPlayer> m_PlayerStatusAnim;
    Handle<AnimUIPlayer> m_EnemyStatusAnim;
    Handle<BattleTransitFade> m_TransitFade;
    Handle<UIGroup> m_MainUIGroup;
    Handle<UIGroup> m_WaveGroup;
    Handle<Text> m_WaveTextObj;
    Handle<TotalEventPointDisplay> m_TotalEventPoint;
    Handle<CustomButton> m_AutoButton;
    Handle<CustomButton> m_MenuButton;
    Handle<CustomButton> m_SpeedButton;
    Handle<BattleFriendButton> m_BattleFriendButton;
    Handle<BattleOrderIndicator> m_OrderIndicator;
    Handle<TogetherButton> m_TogetherButton;
    Handle<CommandSet> m_CommandSet;
    Handle<BattleDescription> m_Description;
    Handle<OwnerImage> m_OwnerImage;
    /// An element icon of the command area; nothing drives it.
    Handle<ElementIcon> m_OwnerElement;
    Handle<CommandButtonLevelUp> m_CommandButtonLevelUpAnimation;
    Handle<StateIconOwner> m_StateIconOwner;
    Handle<PassiveIconOwner> m_PassiveIconOwner;
    Handle<PassiveIconOwner> m_AbilityIconOwner;
    Handle<DamageValueDisplay> m_DamageValueDisplay;
    Handle<EventPointValueDisplay> m_EventPointValueDisplay;
    Handle<PopUpIconDisplay> m_PopUpIconDisplay;
    std::vector<Handle<TargetMarker>> m_TargetMarkers;
    Handle<TurnOwnerMarker> m_TurnOwnerMarker;
    Handle<MemberChange> m_MemberChange;
    Handle<TogetherSelect> m_TogetherSelect;
    Handle<TogetherCutIn> m_TogetherCutIn;
    Handle<InterruptFriendJoinSelect> m_InterruptFriendJoinSelect;
    Handle<BattleMenuWindow> m_BattleMenuWindow;
    Handle<BattleStatusWindow> m_BattleStatusWindow;
    Handle<BattleMessage> m_BattleMessage;
    Handle<UniqueSkillNameWindow> m_UniqueSkillNameWindow;
    Handle<TotalDamageDisplay> m_TotalDamageDisplay;
    Handle<TitlePlayer> m_Warning;
    /// The treasure box of the drop counter, which the battle system flies drops to.
    Handle<Node> m_RewardBox;
    Handle<BattleReward> m_BattleReward;
    Handle<Node> m_RectTransform;
    int m_SelectMasterSkillCommandIndex = -1;
    BattleDefine::eJoinMember m_SelectMasterSkillTarget = BattleDefine::eJoinMember::None;
    std::vector<CharaUIResource> m_CharaResourceList;
    Handle<BattleSystem> m_System;
    /// The battle's camera; the scene's main one when the battle has none of its own.
    Handle<Camera> m_MainCamera;
    bool m_IsExectuteRetireFromDirect = false;
};
