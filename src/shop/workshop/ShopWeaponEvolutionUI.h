/*
 * Splits weapon evolution between a menu, which keeps the steps of showing and leaving, and a
 * group, which holds the weapon's details and the steps of the effect. The two run on separate
 * step values: PlayIn and PlayOut set the menu's, StartEffect sets the group's. The menu passes
 * its effect calls straight on to the group through m_ConfirmGroup, so that handle must be set
 * before them. Both classes publish an event carrying an int64_t and an int, and both hold a
 * managed ID that is -1 until one is stored.
 */
#pragma once

// The ShopWeaponEvolutionUI family: ShopWeaponEvolutionGroup and ShopWeaponEvolutionUI.

#include "platform/core/Event.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"
#include "weapon/tables/WeaponEvolutionListDB.h"

class AnimUIPlayer;
class ContainerScrollRect;
class ContentFitter;
class CustomButton;
class MixWpnUpgradeEffectScene;
class RecipeMaterials;
class SkillInfo;
class TemplateCloner;
class Text;
class UserWeaponData;
class WeaponIconWithFrame;
class WeaponMaterialIcon;
class WeaponNamePlate;
class WeaponStatus;
struct WeaponListDB_Param;

/// What keeps a weapon from evolving, as bits.
enum class EvolutionFailCondition {
    // The values are powers of two so that one flag can hold several reasons: a shortage of coin
    // and of material together is 1 + 8 = 9. A scoped enum has no built-in | or &, so combining or
    // testing bits needs a cast or an operator declared for it.
    NONE = 0,
    SHORTAGE_COST = 1,
    NOT_LEVEL_MAX = 2,
    NOT_SKILL_LEVEL_MAX = 4,
    SHORTAGE_MATERIAL = 8,
    IMPOSSIBLE = 128,
};

/// The evolution of one weapon: its recipe, its caps before and after, the stat change, its skills and passive
/// skill, and the effect after an evolution.
class ShopWeaponEvolutionGroup : public UIGroup {
    COMPONENT(ShopWeaponEvolutionGroup, UIGroup);

public:
    static constexpr float MOVESPAN = 0.1f;

    enum class eEffectStep { None, Init, WaitInit, WaitMove, PlayEffect, WaitEffect, Finish };

    void Setup(int64_t weaponMngID);
    void CleanUp();
    void Destroy();
    void MakeLevelInfo(int weaponNowLv, int weaponMaxLv, int weaponEvoMaxLv, int skillNowLv, int skillMaxLv,
                       int skillEvoMaxLevel);
    void MakeScrollPanel(const UserWeaponData& record, const WeaponListDB_Param& weaponParam,
                         const WeaponListDB_Param& evolutionWeaponParam);
    void EnaleDecdieButton(bool interactable);
    void DisableDecdieButton();
    void OnClickEvolutionButton();
    // Sets the step and returns; no part of the effect has run by then. The present step is not
    // checked, so a call during a running effect puts it back to Init.
    void StartEffect() { m_Step = eEffectStep::Init; }
    // Finish counts as not playing, just like None, so a caller polling this need not wait for a
    // return to None. A step added between the two counts as playing without a change here.
    bool IsPlayingEffect() const { return m_Step != eEffectStep::None && m_Step != eEffectStep::Finish; }
    int RecipeID() const { return m_RecipeID; }

    Event<int64_t, int>& OnExecute() { return m_OnExecute; }

private:
    void Update() override;
    void StepInit();
    void StepWaitInit();
    void StepPlayEffect();
    // The separator helpers differ just in the template they pass, and drop the returned node.
    Handle<Node> AddRow(const Handle<Node>& rowTemplate);
    void AddSeparatorWeaponEffect() { AddRow(m_SeparatorWeaponEffectTemplate); }
    void AddStatus(const std::array<int, 4>& values, const std::array<int, 4>& addValues);
    void AddSeparatorWeaponSkill() { AddRow(m_SeparatorWeaponSkillTemplate); }
    Handle<SkillInfo> AddActiveSkill(int skillID, int lv, int maxLv, int64_t remainExp, bool isRaised);
    void AddSeparatorArrow() { AddRow(m_SeparatorArrowTemplate); }
    void AttachNewBadge(const Handle<Node>& row);
    void AddSeparatorPassiveSkill() { AddRow(m_SeparatorPassiveSkillTemplate); }
    void AddPassiveSkill(int passiveSkillID);
    void AddPassiveSkillLocked(int rest);
    void AddNoSkill();

    Handle<WeaponNamePlate> m_WeaponNamePlate;
    Handle<WeaponIconWithFrame> m_WeaponIcon;
    Handle<Text> m_Price;
    /// Each level line fits its texts.
    Handle<ContentFitter> m_WeaponLevelFitter;
    Handle<Text> m_WeaponLevel;
    Handle<Text> m_BeforeLevel;
    Handle<Text> m_AfterLevel;
    Handle<ContentFitter> m_WeaponSkillLevelFitter;
    Handle<Text> m_WeaponSkillLevel;
    Handle<Text> m_BeforeSkillLevel;
    Handle<Text> m_AfterSkillLevel;
    Handle<ContainerScrollRect> m_ContainerScroll;
    Handle<CustomButton> m_DecideButton;
    Handle<Node> m_DecideButtonOKImage;
    Handle<Text> m_DecideButtonNGText;
    Handle<Text> m_DecideButtonWarningText;
    Handle<RecipeMaterials> m_RecipeMaterials;
    std::vector<Handle<WeaponMaterialIcon>> m_UseMaterialIcons;
    Handle<MixWpnUpgradeEffectScene> m_MixEffectScene;
    Handle<TemplateCloner> m_UpgradePopUpCloner;
    Handle<WeaponStatus> m_StatusTemplate;
    Handle<SkillInfo> m_SkillTemplate;
    Handle<Node> m_SeparatorWeaponEffectTemplate;
    Handle<Node> m_SeparatorWeaponSkillTemplate;
    Handle<Node> m_SeparatorPassiveSkillTemplate;
    Handle<Node> m_SeparatorArrowTemplate;
    /// A label of its own: the new skill's mark carries a word, not a count.
    Handle<Node> m_BadgeTemplate;
    Vector2 m_BadgePosition{-240, 94};
    eEffectStep m_Step = eEffectStep::None;
    std::vector<Handle<Node>> m_NewBadgeList;
    // Starts empty, and dereferencing an empty optional is undefined, so test it before reading.
    std::optional<WeaponEvolutionListDB_Param> m_EvolutionParam;
    int64_t m_MngID = -1;
    int m_RecipeID = -1;
    Event<int64_t, int> m_OnExecute;
};

class ShopWeaponEvolutionUI : public MenuUIBase {
    COMPONENT(ShopWeaponEvolutionUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    void Setup(int64_t mngID);
    void Refresh();
    // Static, so it can be asked about a weapon without a screen; for the same reason it cannot
    // store its result in m_EvolutionConditionFlag, and the caller has to.
    static EvolutionFailCondition CheckEvolutionCondition(int64_t weaponMngID);
    /// The lines of the condition window, coin, level, skill level and material in that order.
    static std::string ConditionLines(EvolutionFailCondition flag);
    void OnClickExecuteButtonCallBack(int64_t managedID, int recipeID);
    void OpenEvolutionConditionWindow();
    void StartEvolutionEffect() { m_ConfirmGroup->StartEffect(); }
    bool IsPlayingEvolutionEffect() const { return m_ConfirmGroup->IsPlayingEffect(); }
    void Lock();
    void Unlock();
    void UnlockInput();
    bool IsIdle() const { return m_Step == eStep::Idle; }
    void PlayIn() override { ChangeStep(eStep::In); }
    void PlayOut() override { ChangeStep(eStep::Out); }
    // True at End but not at Hide, so a screen that has not been shown yet does not count as
    // ended.
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;
    EvolutionFailCondition ConditionFlag() const { return m_EvolutionConditionFlag; }

    Event<int64_t, int>& OnClickExecuteButton() { return m_OnClickExecuteButton; }

private:
    void Update() override;
    void ChangeStep(eStep step);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<ShopWeaponEvolutionGroup> m_ConfirmGroup;
    int64_t m_MngID = -1;
    Event<int64_t, int> m_OnClickExecuteButton;
    // Until a check is stored here, ConditionFlag reports NONE, the same value as for a weapon
    // that nothing holds back.
    EvolutionFailCondition m_EvolutionConditionFlag = EvolutionFailCondition::NONE;
};
