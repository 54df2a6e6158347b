#pragma once

#include "battle/BattleEnums.h"
#include "character/CharacterEnums.h"

class BattleCommandData;
class BattleOrder;
class CharacterHandler;
namespace CommonLogic {
struct BattleDropItem;
}

/// The battle's interface, as far as the battlers reach it; the interface itself fills these in.
class BattleUI : public Component {
    COMPONENT(BattleUI, Component);

public:
    /// A damage (negative) or recovery number over a battler. hitKind: -1 resisted, 0 neutral, 1 on a weakness.
    virtual void DisplayDamage(int value, bool isCritical, int hitKind, bool isUnhappy, bool isPoison,
                               const Handle<Node>& targetTransform, float offsetYfromTargetTransform);
    /// The status panel of the battler at that position plays its change of element.
    virtual void ChangeCharacterStatusElement(BattleDefine::ePartyType partyType, BattleDefine::eJoinMember join,
                                              eElementType before, eElementType after);

    // What the battle's turns ask of the interface. Each does nothing here, and each wait reports done, until the
    // interface gives it.

    /// How the turn-order bar lays out its frames.
    enum class eOrderFrameMode { Immediate, Slide, Selecting };

    /// Takes the interface down before its node goes.
    virtual void Destroy() {}
    virtual void PrepareCharaResource(const std::vector<int>& viewCharaIDs) {}
    virtual bool IsDonePrepareCharaResource() const { return true; }
    // The turn-order bar.
    virtual void SetOrderFrames(BattleOrder& order, int selectIndex, eOrderFrameMode mode) {}
    virtual void SlideOrderFrames() {}
    virtual void SlideStunFrames() {}
    virtual void MoveOwnerFrameToSelectFrame() {}
    virtual void ShowOrder() {}
    virtual bool IsOrderSlide() const { return false; }
    virtual bool IsOrderPopup() const { return false; }
    // The command set.
    virtual int GetCommandButtonNum() const { return 0; }
    virtual void SetupCommandButton(int index, BattleCommandData& command, const Handle<CharacterHandler>& owner) {}
    virtual void HideCommandButton(int index) {}
    virtual void SetAllCommandButtonNotSelect() {}
    virtual void SetCommandButtonSelecting(int index) {}
    virtual void SetCommandButtonDecided(int index, bool isDecided) {}
    virtual void PlayCommandButtonLevelup(int index) {}
    virtual void SetCommandSetBlank() {}
    virtual void ShiftDownCommandSet(bool isDown, bool isImmediate) {}
    virtual void SetDescriptionText(const std::string& text) {}
    virtual void SetOwnerImage(int viewCharaID, bool isAppear) {}
    virtual void AppearOwnerImage() {}
    virtual void StartCommandInput() {}
    virtual void UpdateAndroidBackKey() {}
    // The top of the screen, the together and support buttons.
    virtual void PlayInTopUI() {}
    virtual void ShowMainUIAutoOnly(bool isAutoOnly) {}
    virtual void UpdateOnPlayerChange(const Handle<CharacterHandler>& turnOwner, float togetherGauge) {}
    virtual void ApplyTogetherButton(float value, bool isImmediate, bool isSeal) {}
    virtual void SetTogetherButtonEnable(bool flg) {}
    virtual void SetFriendButtonEnableInput(bool flg) {}
    virtual void SetFriendRemainTurn(int turn) {}
    virtual void SetTogetherButtonEnableRender(bool flg) {}
    virtual void SetTargetMarkerAllEnableRender(bool flg) {}
    virtual void ShowMainUIGroup(bool isAutoOnly) {}
    virtual void PlayInStatus() {}
    /// Puts the whole interface into its hidden state, as under a cinematic.
    virtual void Hide() {}
    // The together attack: the member selection, the cut-in that covers the screen, the skill's name and the totals.
    virtual void OpenTogetherSelect(const std::vector<int>& charaIDs, const std::vector<eElementType>& elements,
                                    const std::vector<BattleDefine::eJoinMember>& joins,
                                    const std::vector<int>& skillIDs, int selectableMax) {}
    virtual void OpenTogetherCutInSkipSelect(const std::vector<int>& charaIDs,
                                             const std::vector<eElementType>& elements,
                                             const std::vector<BattleDefine::eJoinMember>& joins,
                                             const std::vector<int>& skillIDs,
                                             const std::vector<BattleDefine::eJoinMember>& selectOrder) {}
    /// True once the selection has closed, or when it never opened.
    virtual bool IsTogetherSelectEnd() const { return true; }
    virtual bool IsTogetherCutInFilledScreen() const { return true; }
    /// Stops the unique-skill cut-in and closes the together cut-in.
    virtual void FinishTogetherCutIn() {}
    virtual void SetUniqueSkillName(const std::string& name, const std::string& ruby, int skillLv) {}
    // The totals of a together member's skill, shown for sec seconds with its chain bonus.
    virtual void PlayTotalDamage(float sec, int totalDamage, int totalRecover, int bonus) {}
    virtual void PlayTotalDamageOnly(float sec, int totalDamage, int bonus) {}
    virtual void PlayTotalRecoverOnly(float sec, int totalRecover, int bonus) {}
    // Rewards and event points.
    virtual void PlayInReward() {}
    virtual void PlayOutReward() {}
    /// Where in the world the reward counter's box is, for what flies to it.
    virtual Vector2 GetWorldRewardPosition() const { return {}; }
    virtual void SetRewardNum(const CommonLogic::BattleDropItem& drop, int count, bool isAnimation) {}
    virtual void SetTotalPointValue(int64_t total, bool isMove) {}
    virtual void DisplayEventPoint(int64_t point, const Handle<CharacterHandler>& chara) {}
    // Titles and the wave's transit fade.
    virtual void PlayWarningStart() {}
    virtual bool IsPlayingWarningStart() const { return false; }
    virtual bool IsTransitFadeRender() const { return false; }
    virtual void PlayInTransitFade(int waveIndex, int waveNum) {}
    virtual void PlayOutTransitFade() {}
    /// Covers the screen at once in that colour.
    virtual void PlayInQuickTransitFade(Color color) {}
    virtual bool IsTransitFadeAnimating() const { return false; }
    virtual bool IsTransitFadeShowComplete() const { return true; }
    virtual bool IsTransitFadeHideComplete() const { return true; }
    virtual void PlayOutWaveOut(bool isFinalWave) {}
    /// The whole interface plays out at the end of the battle, and in again on a retry.
    virtual void PlayOut() {}
    virtual void PlayIn() {}
    virtual bool IsMenuEnd() const { return true; }
    /// A line of the battle's message; a stacked one waits for the one before.
    virtual void SetMessage(const std::string& text, bool isStack) {}
};
