#pragma once

#include "platform/core/Event.h"
#include "ui/framework/UIGroup.h"

class CustomButton;
class MixWpnCreateEffectScene;
class RecipeMaterials;
class SkillInfo;
class Text;
class WeaponIconWithFrame;
class WeaponMaterialIcon;
class WeaponNamePlate;

/// The confirmation of a making: the weapon that the recipe makes with its stats at level 1 and its skill, the
/// materials and the price. It refuses with the reasons when something is short, and after a making flies the
/// materials into the weapon and plays the making's effect.
class ShopWeaponCreateConfirmGroup : public UIGroup {
    COMPONENT(ShopWeaponCreateConfirmGroup, UIGroup);

public:
    using UIGroup::Open;
    /// Seconds between the flights of two material positions; a position without an item still takes its turn.
    static constexpr float MOVESPAN = 0.1f;

    enum class eEffectStep { None, WaitPrepare, Move, FinalEffect, WaitFinalEffect };

    /// Prepares the effect and loads the mixing sounds.
    void Setup();
    void Destroy();
    void Open(int recipeID);
    void Refresh();
    bool IsEnableCreate() const { return !m_IsShortOfGold && !m_IsShortOfMaterial && !m_IsLimitWeapon; }
    void StartCreateEffect();
    eEffectStep Step() const { return m_Step; }

    void OnClickExecuteButtonCallBack();
    void OnClickCancelButtonCallBack() { m_OnCancel(); }
    Event<>& OnCancel() { return m_OnCancel; }
    Event<>& OnClickExecute() { return m_OnClickExecute; }

    /// The lines of the refusal, gold first, then materials, then the limit.
    static std::string DisableReasons(bool isShortOfGold, bool isShortOfMaterial, bool isLimitWeapon);

private:
    void LateUpdate() override;
    void StepWaitPrepare();
    void StepMove();
    void StepFinalEffect();
    void StepWaitFinalEffect();
    void OnCloseResult();
    void SetEnableEffectInput(bool flag);

    Handle<WeaponNamePlate> m_WeaponNamePlate;
    Handle<WeaponIconWithFrame> m_WeaponIcon;
    Handle<Text> m_CostText;
    Handle<Text> m_HaveNumText;
    Handle<RecipeMaterials> m_RecipeMaterials;
    /// One for each material position.
    std::vector<Handle<WeaponMaterialIcon>> m_UseMaterialIcons;
    Handle<Text> m_AtkText;
    Handle<Text> m_MgcText;
    Handle<Text> m_DefText;
    Handle<Text> m_MDefText;
    Handle<SkillInfo> m_SkillInfo;
    Handle<Text> m_GoldAmount;
    Handle<CustomButton> m_ExecButton;
    Handle<MixWpnCreateEffectScene> m_MixEffectScene;
    int m_RecipeID = -1;
    bool m_IsShortOfGold = false;
    bool m_IsShortOfMaterial = false;
    bool m_IsLimitWeapon = false;
    eEffectStep m_Step = eEffectStep::None;
    Event<> m_OnCancel;
    Event<> m_OnClickExecute;
};
