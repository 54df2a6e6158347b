/*
 * Declares the category row and the character detail screen, which runs as a step machine. One
 * eStep is current: Update runs its handler, and ChangeStep moves to the next and does the entry
 * work. Work that must not overlap is left as a request in a field, an effect type or a next
 * category, and the Idle step picks it up, the effect first. The handlers are spread over the
 * step, viewer and growth sources and share the fields below, so a step may count on what an
 * earlier one has set.
 */
#pragma once

// The CharaDetailUI family: CharaCommonGroup and CharaDetailUI.

#include "character/detail/CharaDetailPlayer.h"
#include "character/info/CharaStatusGroup.h"
#include "character/view/SelectedCharaInfoCharacterViewController.h"
#include "growth/effect/EnhanceSequence.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"

namespace WWWTypes {
enum class ResultCode;
}
class AbilityInfoGroup;
class CharaUpgradeGroup;
class CharaLimitBreakGroup;
class CharaEvolutionGroup;
class UpgradeConfirmGroup;
class LevelDisplay;
class SpriteHandler;
class AnimUIPlayer;
class AttributeGroup;
class CharaDetailStateDetailGroup;
class CharaIllust;
class CanvasGroup;
class Image;
class RadioButton;
class SelectedCharaInfoCharacterViewController;

/// The row of the four categories of the detail screen.
class CharaCommonGroup : public UIGroup {
    COMPONENT(CharaCommonGroup, UIGroup);

public:
    using eCategory = CharaDetailPlayer::eCategory;

    void Setup();
    void Open() override;
    void OnChangeIndex(int index);
    void Destroy();
    eCategory GetCurrentCategory() const;
    void SetCurrentCategory(eCategory category);
    void SetActiveCategory(eCategory category, bool flag);
    bool GetInteractableCategory(eCategory category) const;
    void SetInteractableCategory(eCategory category, bool flag);
    void SetEnableRadioButton(bool flag);
    void SetEnableRadioButton(eCategory category, bool flag);

    // CharaDetailUI::UpdateIn binds these four to its OnClickCategory_ methods once the play-in is
    // over.
    Callback<> OnClickStatus;
    Callback<> OnClickUpgrade;
    Callback<> OnClickLimitBreak;
    Callback<> OnClickEvolution;

private:
    Handle<RadioButton> m_RadioButton;
};

/// The screen on which the player looks at one character and raises it. CharaDetailPlayer opens, drives and closes it.
class CharaDetailUI : public MenuUIBase {
    COMPONENT(CharaDetailUI, MenuUIBase);

public:
    using eCharaCommonCategoryType = CharaDetailPlayer::eCategory;
    using eMode = CharaDetailPlayer::eMode;
    using eStatusCategoryType = CharaStatusGroup::eStatusCategoryType;
    // The screen comes in through BGIn and In, rests in Idle and leaves through Out and End. From
    // Idle it branches off and comes back: IdleSubGroup switches panels, the UpdateEffect steps
    // play an accepted growth, StateDetail waits for its window, and the IllustView steps run the
    // viewer. The upgrade and evolution effects stop in their WaitUnlock step first, while limit
    // break returns straight to Idle.
    enum class eStep {
        Hide,
        BGIn,
        In,
        Idle,
        IdleSubGroup,
        UpdateEffectUpgrade,
        UpdateEffectLimitBreak,
        UpdateEffectEvolution,
        WaitUnlock_Upgrade,
        WaitUnlock_LimitBreak,
        WaitUnlock_Evolution,
        Out,
        End,
        StateDetail,
        IllustViewIn,
        IllustView,
        IllustViewLoad,
        IllustViewRotateFadeOut,
        IllustViewRotateFadeIn,
        IllustViewVertical,
        IllustViewOut
    };
    // The stages inside IdleSubGroup, passed in this order. The old panel has finished closing
    // before the next one opens.
    enum class eSubGroupStep { None, StartCloseCurrent, WaitCloseCurrent, StartOpenNext, WaitOpenNext, End };
    // StartEffect sets Load. WaitResource is used by the evolution alone, which needs both its
    // cards before it can play. Reaching End is what makes the UpdateEffect methods return true.
    enum class eEffectStep { None, Load, WaitResource, Wait, End };
    // The value is the index into the step table of StartEffect, so the order here and the order
    // there must agree.
    enum class EnhanceEffectType { None, Upgrade, LimitBreak, Evolution };

    /// A character before or after its evolution.
    struct LevelInfo {
        int m_CharaID = -1;
        int m_LimitBreak = 0;
        int m_NowLevel = 0;
        int m_MaxLevel = 0;
    };

    /// Every white fade of the illustration viewer.
    static constexpr float ILLUST_VIEW_FADETIME_IN = 0.1f;
    static constexpr float ILLUST_VIEW_FADETIME_OUT = 0.1f;
    // Taken in place of the two above when m_IsRareIllust is set. The values are equal, so both
    // kinds of picture fade in 0.1 seconds.
    static constexpr float ILLUST_VIEW_FADETIME_IN_RARE = 0.1f;
    static constexpr float ILLUST_VIEW_FADETIME_OUT_RARE = 0.1f;

    /// Before Setup.
    void SetCategoryPermission(bool permitUpgrade, bool permitLimitBreak, bool permitEvolution);
    /// Weapon, orb and board may be empty.
    void Setup(Handle<CharaDetailPlayer> owner, eCharaCommonCategoryType firstCategory,
               Ref<UserCharacterData> userCharacterData, Ref<UserWeaponData> userWeaponData,
               Ref<UserMasterOrbData> userOrbData, Ref<UserAbilityData> userAbilityData, eMode mode,
               bool disableVoiceTab, bool disableSkillExpGauge, eStatusCategoryType startTab);
    void PlayIn() override;
    void PlayOut() override;
    // UpdateOut moves to End once the animations, the groups, the current panel and the character
    // view have played out.
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;
    void SetEnableInput(bool flag) override;
    eStep GetStep() const { return m_Step; }
    bool IsWaitingUnlock() const;
    // Goes to Idle without looking at the current step, so call it while the screen sits in a
    // WaitUnlock step. Update does nothing in those steps, and the screen stays there until this
    // call.
    void CompleteUnlock() { ChangeStep(eStep::Idle); }
    eCharaCommonCategoryType GetCurrentCategory() const;
    int Friendship() const { return m_Friendship; }

    /// 0 the illustration, 1 the model, 2 the bust, 3 the icon.
    static SelectedCharaInfoCharacterViewController::eViewType ConvertToViewType(int index);

    // Bound in the layout and to the panels.
    void OnClickCategory_Status() { OnClickCategory(eCharaCommonCategoryType::Status); }
    void OnClickCategory_Upgrade() { OnClickCategory(eCharaCommonCategoryType::Upgrade); }
    void OnClickCategory_LimitBreak() { OnClickCategory(eCharaCommonCategoryType::LimitBreak); }
    void OnClickCategory_Evolution() { OnClickCategory(eCharaCommonCategoryType::Evolution); }
    void OnClickOpenStateDetailCallback();
    void OnClickCloseStateDetailCallback();
    void OnClickInfoButtonCallback();
    void OnClickCloseAttributeWindow();
    void OnClickIllustCallBack();
    void OnClickViewTabButton(int index);
    void OnClickSwitchEvolutionButton(int index);
    void OpenAbilityInfo(Ref<UserAbilityData> userAbilityData);
    void OnFinishInCallback();
    void OnClickScreen();

    // For the growth panels and their effects.
    void OpenUpgradeConfirmWindow();
    void OnClickDecideButtonCallback();
    /// A refusal has shown its error already: the screen only takes input again.
    void OnResponse_Upgrade(WWWTypes::ResultCode resultCode, int successLevel);
    void OnResponse_LimitBreak(WWWTypes::ResultCode resultCode, int limitBreakBefore, int limitBreakAfter);
    void OnResponse_Evolution(WWWTypes::ResultCode resultCode, LevelInfo beforeLevelInfo, LevelInfo afterLevelInfo);
    void PlayUpgradeExpGauge();
    void DispEvolutionLevel(bool isActive);
    void EvolutionFadeOut(float startAlpha, float endAlpha, float sec);
    void EvolutionFadeOutUpdate();
    // Also true before any fade has been started, as the time left begins at 0.
    bool EvolutionFadeOutIsFinish() const { return m_EvolutionFadeElapsed <= 0; }
    void ReplaceCardIllust();

    // Raised as the first white fade begins; its counterpart is raised when the closing fade is
    // fully white, before the menu is shown again.
    Event<> OnStartViewIllust;
    Event<> OnEndViewIllust;
    Callback<> OnClickScreenCallback;

private:
    void Update() override;
    // Destroy can therefore run a second time, after an explicit call.
    void OnDestroy() override { Destroy(); }
    void ChangeStep(eStep step);
    // The steps; each file of the screen holds its own.
    void EnterIdle();
    void EnterStateDetail();
    void EnterIllustViewIn();
    void UpdateBGIn();
    void UpdateIn();
    void UpdateIdle();
    void UpdateIdleSubGroup();
    void StartCloseCurrentSubGroup();
    void WaitCloseCurrentSubGroup();
    void StartOpenNextSubGroup();
    void WaitOpenNextSubGroup();
    void UpdateOut();
    void UpdateStateDetail();
    void UpdateIllustViewIn();
    void UpdateIllustViewLoad();
    void UpdateIllustViewShown();
    void UpdateIllustViewRotateFadeOut();
    void UpdateIllustViewRotateFadeIn();
    void UpdateIllustViewVertical();
    void UpdateIllustViewOut();
    void StartEffect();
    void UpdateEffect();
    /// Each true once its effect is over.
    bool UpdateEffectUpgrade();
    bool UpdateEffectLimitBreak();
    bool UpdateEffectEvolution();
    void LoadEvolutionCards();
    void WaitEvolutionCards();
    void ReleaseEvolutionCards();
    void EndEffect();
    /// Shows the character as the records now hold it.
    void RefreshUI();
    void RefreshGrowthPanels();
    void DestroyEffects();
    bool IsAnimsPlaying(int state) const;
    float IllustFadeInTime() const;
    float IllustFadeOutTime() const;
    void ApplyStatusGroup(eMode mode, bool disableSkillExpGauge, eStatusCategoryType startTab);
    void SetupGrowthPanels();
    void OnClickCategory(eCharaCommonCategoryType category);
    void RefreshRadioButton(eCharaCommonCategoryType current, bool activateOnly);
    bool CanUse(eCharaCommonCategoryType category) const;
    void LoadView(SelectedCharaInfoCharacterViewController::eViewType viewType, bool withCallback);
    SelectedCharaInfoCharacterViewController::eViewType GetActiveViewType() const;
    int GetDisplayCharacterID() const;
    Handle<UIGroup> SubGroup(eCharaCommonCategoryType category) const;
    bool IsRare() const;
    void SizeViewIllust(bool isVertical);

    // The steps use the entries of this list and of m_MainGroups without a check, so neither may
    // hold an empty handle. An empty m_SubGroups entry is allowed.
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    std::vector<Handle<UIGroup>> m_MainGroups;
    /// By category.
    std::vector<Handle<UIGroup>> m_SubGroups;
    Handle<CharaDetailStateDetailGroup> m_StateDetailGroup;
    Handle<AttributeGroup> m_AttributeGroup;
    Handle<UpgradeConfirmGroup> m_UpgradeConfirmGroup;
    Handle<UIGroup> m_IllustViewGroup;
    /// What the illustration viewer hides.
    Handle<Node> m_MenuObject;
    // OnClickIllustCallBack checks this and m_IllustViewGroup before the viewer starts; the
    // viewer's steps then use both unchecked.
    Handle<CharaIllust> m_ViewIllust;
    Handle<Image> m_IllustBG;
    Handle<CharaCommonGroup> m_CharaCommonGroup;
    Handle<CharaStatusGroup> m_CharaStatusGroup;
    Handle<CharaUpgradeGroup> m_CharaUpgradeGroup;
    Handle<CharaLimitBreakGroup> m_CharaLimitBreakGroup;
    Handle<CharaEvolutionGroup> m_CharaEvolutionGroup;
    Handle<AbilityInfoGroup> m_AbilityInfoGroup;
    Handle<SelectedCharaInfoCharacterViewController> m_CharaViewController;
    // Shown while a growth effect plays and hidden again by EndEffect.
    Handle<Node> m_TouchScreen;
    Handle<Node> m_EvolutionLevelRoot;
    // EvolutionFadeOutUpdate moves its alpha, and DispEvolutionLevel puts it back to 1 at the next
    // showing.
    Handle<CanvasGroup> m_EvolutionLevelCanvasGroup;
    Handle<LevelDisplay> m_EvolutionLevelDisplayBefore;
    Handle<LevelDisplay> m_EvolutionLevelDisplayAfter;

    Handle<CharaDetailPlayer> m_Owner;
    // Change it through ChangeStep, which also does the entry work of the step.
    eStep m_Step = eStep::Hide;
    eSubGroupStep m_SubStep = eSubGroupStep::None;
    eEffectStep m_EffectStep = eEffectStep::None;
    // The request for an effect: an accepted answer sets it, and StartEffect takes and clears it
    // from Idle.
    EnhanceEffectType m_EnhanceEffectType = EnhanceEffectType::None;
    // Keeps the old category during a switch, until the next panel is idle.
    eCharaCommonCategoryType m_SubGroupCategoryCurrent = eCharaCommonCategoryType::Status;
    // Differs from the current category while a switch is wanted or under way; UpdateIdle starts
    // the switch on that difference.
    eCharaCommonCategoryType m_SubGroupCategoryNext = eCharaCommonCategoryType::Status;
    // RefreshUI replaces it with the record the user data manager holds, so don't keep a copy
    // across an effect.
    Ref<UserCharacterData> m_UserCharacterData;
    Ref<UserWeaponData> m_UserWeaponData;
    Ref<UserMasterOrbData> m_UserOrbData;
    Ref<UserAbilityData> m_UserAbilityData;
    /// Made on first use.
    std::unique_ptr<EnhanceUpgrade> m_EnhanceUpgrade;
    std::unique_ptr<EnhanceLimitBreak> m_EnhanceLimitBreak;
    std::unique_ptr<EnhanceEvolution> m_EnhanceEvolution;
    // This and the next hold cards loaded for the evolution effect. ReleaseEvolutionCards must
    // unload them before they are overwritten.
    Ref<SpriteHandler> m_CharacterIllustBefore;
    Ref<SpriteHandler> m_CharacterIllustAfter;
    // Read once on entering the viewer, so that the fade times and the kind of picture agree for
    // the whole visit.
    bool m_IsRareIllust = false;
    // Set when a panel switch also brings the view back to the illustration; the switch then waits
    // for the view too.
    bool m_ChangeCardIllustView = false;
    int m_Friendship = 1;
    int64_t m_FriendshipExp = 0;
    /// Before and after evolution.
    std::array<int, 2> m_CharaEvolutionSwitchID{-1, -1};
    // Indexed by category. Status is permitted from the start, the three growth categories are
    // not, and RefreshGrowthPanels passes over a panel whose entry is false.
    std::array<bool, 4> m_CategoryPermission{true, false, false, false};
    // The answer's figures are kept in this and the following fields because the effect starts in
    // a later Update.
    int m_UpgradeSuccessLevel = 0;
    int m_LimitBreakBefore = 0;
    int m_LimitBreakAfter = 0;
    LevelInfo m_EvolutionLevelInfoBefore;
    LevelInfo m_EvolutionLevelInfoAfter;
    /// Seconds left of the fade of the evolution levels.
    float m_EvolutionFadeElapsed = 0;
    // The full length of the fade, kept to turn the seconds left into a share between 0 and 1.
    float m_EvolutionFadeElapsedMax = 0;
    float m_EvolutionFadeStartAlpha = 0;
    float m_EvolutionFadeEndAlpha = 0;
    bool m_IsDestroyed = false;
};
