#pragma once

// The MemberChange family: MemberChange, BenchStatus, MasterSkillPanel and MasterSkillTargetWindow.

#include "battle/BattleEnums.h"
#include "character/CharacterEnums.h"
#include "party/tables/MasterOrbListDB.h"
#include "ui/framework/UIGroup.h"

#include <array>

class BattleCommandData;
class BattleMasterSkillCutIn;
class BattleUI;
class BustImage;
class CanvasGroup;
class ClassIcon;
class CustomButton;
class ElementIcon;
class Image;
class ImageNumbers;
class MasterIllust;
class MasterSkillPanel;
class MemberChange;
class MasterSkillTargetWindow;
class RareStar;
class SpriteHandler;
class Sprite;
class TemplateCloner;
class Text;
class UIStateController;
struct BattleSystemData;

/// A bench member who may take the turn owner's place.
class BenchStatus : public Component {
    COMPONENT(BenchStatus, Component);

public:
    void Setup(int idx);
    /// `elementType`, `recastMax` and `nickName` are not shown: the character's own row gives its element.
    void SetupForOpenMemberChange(int charaID, int lv, int maxLv, int currentHp, int maxHp, eElementType elementType,
                                  int recast, int recastMax, std::string_view nickName,
                                  std::string_view turnOwnerNickName, bool isStateAbnormalIsolation,
                                  bool executedMemberChange, bool isTurnOwnerFriend);
    void SetEnableRender(bool flag) { GetNode()->SetActive(flag); }
    void SetEnableInput(bool flag) { m_IsEnableInput = flag; }
    void Destroy();
    Handle<Node> CacheTransform() const { return GetNode(); }
    void OnClickCallBack();

private:
    Handle<BustImage> m_BustImage;
    Handle<Image> m_Frame;
    /// By rarity from three stars on.
    std::vector<Ref<Sprite>> m_FrameSprites;
    Handle<ElementIcon> m_ElementIcon;
    Handle<ClassIcon> m_ClassIcon;
    Handle<RareStar> m_RareStar;
    Handle<Text> m_LvText;
    Handle<Image> m_HPGaugeSub;
    Handle<Image> m_HPGauge;
    Ref<Sprite> m_OverHPGaugeSprite;
    Handle<Text> m_HPText;
    Handle<MemberChange> m_MemberChange;
    Handle<Node> m_ChangeDisable;
    Handle<ImageNumbers> m_ImageNumbersBase;
    Handle<ImageNumbers> m_ImageNumbers;
    Handle<BattleUI> m_UI;
    Handle<CustomButton> m_Button;
    int m_Idx = 0;
    int m_RecastValue = 0;
    int m_RecastMax = 0;
    bool m_IsStateAbnormalIsolation = false;
    bool m_ExecutedMemberChange = false;
    bool m_IsTurnOwnerFriend = false;
    std::string m_TurnOwnerNickName;
    bool m_IsEnableInput = true;
};

/// One master skill of the orb.
class MasterSkillPanel : public Component {
    COMPONENT(MasterSkillPanel, Component);

public:
    void SetData(const BattleCommandData* command, std::string_view text, std::string_view detail);
    void SetInteractable(bool flag);
    void SetExecuted(bool isExecuted, bool isAnyUsed, eMasterOrbSkillUseType skillUseType);
    /// Hides what a panel without a skill has no use for.
    void SealPanels();

private:
    Handle<CustomButton> m_CustomButton;
    Handle<Text> m_NameTextObj;
    Handle<Text> m_DetailTextObj;
    Handle<TemplateCloner> m_SkillIcon;
    Handle<Node> m_UsedText;
    Handle<Node> m_CannotUseText;
    std::vector<Handle<Node>> m_SealableObject;
};

/// Picks the battler a master skill is used on: the player's three slots, or the enemy's, mirrored.
class MasterSkillTargetWindow : public UIGroup {
    COMPONENT(MasterSkillTargetWindow, UIGroup);

public:
    enum class eMode { Player, Enemy };

    void Open() override;
    void SetMode(eMode mode);
    void SetActive(int idx, bool flg);
    void SetPlayerIcon(int idx, int charaID);
    void SetEnemyIcon(int idx, int resourceID);
    void SetInteractable(int idx, bool flg);
    void OnClickButtonCallBack(int idx);
    void OnClickCancelButtonCallBack();

    /// The slot, or -1 for a cancel.
    Event<int> OnDecide;

protected:
    void Update() override;
    void OnFinishPlayOut() override;

private:
    void LoadIcon(int idx, Ref<SpriteHandler> handle, bool isEnemy);
    void ReleaseIcons();

    std::vector<Handle<Image>> m_CharaIconImage;
    std::vector<Handle<Node>> m_TypeIconObjs;
    std::vector<Handle<CustomButton>> m_CustomButton;
    std::array<Ref<SpriteHandler>, 3> m_SpriteHandler;
};

/// The panel that opens when the turn owner's bust slides away: a swap with a bench member, or a master skill of the
/// party's orb with its target.
class MemberChange : public Component {
    COMPONENT(MemberChange, Component);

public:
    static constexpr int MASTER_SKILL_MAX = 3;

    enum class eState { Hide, In, Wait, Out, MemberChange, SkillConfirm, TargetSelect, MasterCutIn, Num };

    struct TargetState {
        bool isActive = false;
        int id = -1;
        bool isInteractable = false;
    };

    /// The screen's root hands itself over, so that the panel needs no reference up the layout.
    void Setup(int masterOrbID, const Handle<BattleUI>& ui);
    /// A view character id for the player's side, a resource id for the enemy's; -1 for an empty slot.
    void SetTarget(BattleDefine::ePartyType party, BattleDefine::eJoinMember join, int id, bool isInteractable);
    void SetPlayerTargetState(BattleDefine::eJoinMember join, int charaID, bool isInteractable);
    void SetEnemyTargetState(BattleDefine::eJoinMember join, int resourceID, bool isInteractable);
    /// The orb and its commands, by skill index; an orb id of -1 for a party without one. The battle passes what it
    /// knows of the orb as these pieces: the panel reads nothing else of it.
    void SetMasterOrb(int orbID, int orbLv, const std::vector<Ref<BattleCommandData>>& commands,
                      const BattleSystemData& bsd);
    void PlayIn();
    void PlayOut() { PlayOutOnCutIn(); }
    void PlayOutOnCutIn();
    void Destroy();
    Handle<BenchStatus> GetBenchStatus(BattleDefine::eJoinMember member) const;
    Handle<MasterSkillPanel> GetMasterSkillPanel(int index) const;
    void SetEnableInput(bool flag);
    bool IsAnimPlaying() const;
    void UpdateAndroidBackKey();
    void CloseSkillConfirm();
    eState State() const;
    /// A bench member was picked; enters MemberChange and tells the screen's root.
    void DecideMember(int idx);
    const Handle<BattleUI>& UI() const { return m_UI; }
    /// The master-skill cut-in could not be loaded; the battle shows the communication error.
    bool IsCutInPrepareError() const;

    void OnClickMasterSkill(int idx);
    void OnClickBackButtonCallBack();
    void OnClickConfirmSkillButtonCallBack();
    void OnClickCancelSkillButtonCallBack();
    void OnClickTargetSelectFootButtonCallBack();

private:
    void Update() override;
    void ChangeState(eState state);
    void OnDecideTarget(int target);
    void OnEndConfirmWindow();
    void OpenTargetWindow();
    void PlayCutIn();
    /// The orb's cut-in is ready to play, or the party has no orb to show.
    bool IsCutInReady() const;
    bool IsAnimPlayingIn() const;
    bool IsAnimPlayingOut() const;
    /// The battle tutorial's master-skill lesson runs.
    bool IsTutorialLesson() const;
    void PointTutorialAtFirstSkill();

    Handle<UIStateController> m_StateController;
    std::vector<Handle<BenchStatus>> m_BenchStatus;
    Handle<Image> m_BG;
    std::vector<Handle<AnimUIPlayer>> m_Anim;
    Handle<UIGroup> m_MasterSkillWindow;
    Handle<Text> m_MasterOrbLevelTextObj;
    Handle<Text> m_MasterOrbNameTextObj;
    std::vector<Handle<MasterSkillPanel>> m_MasterSkillPanel;
    Handle<MasterIllust> m_MasterIllust;
    Handle<Text> m_OrbNoticeText;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<UIGroup> m_MainGroup;
    Handle<UIGroup> m_ConfirmGroup;
    Handle<MasterSkillTargetWindow> m_TargetWindow;
    Handle<BattleUI> m_UI;
    Handle<BattleMasterSkillCutIn> m_CutIn;
    Handle<Text> m_ConfirmSkillNameText;
    Handle<CustomButton> m_ExecuteSkillButton;
    Handle<CustomButton> m_BackButton;
    int m_OrbID = -1;
    bool m_IsCutInRequested = false;
    std::vector<Ref<BattleCommandData>> m_Commands;
    int m_SelectMasterSkillCommandIndex = -1;
    BattleDefine::eJoinMember m_SelectMasterSkillTarget = BattleDefine::eJoinMember::None;
    /// The lesson's arrow moves to the confirmation's button once the confirmation stands still.
    bool m_IsTutorialWaitConfirmIdle = false;
    std::array<TargetState, 3> m_PlayerTargetState;
    std::array<TargetState, 3> m_EnemyTargetState;
};
