// The AbilitySphereUpgradeGroup family: raising the grade of a slotted sphere.
//   AbilitySphereUpgradeGroup          the panel: the sphere, what it becomes, the main recipe's cost, and the button
//   AbilitySphereUpgradeConfirmWindow  asks before lower grades stand in for missing copies
//   AbilitySphereUpgradeErrorWindow    says why the sphere cannot be raised
#pragma once

#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/AbilityDefine.h"

class AbilityMaterialInfo;
class CustomButton;
class Image;
class ItemIcon;
class ItemIconWithDetail;
class MixWpnUpgradeEffectScene;
class Text;
class TextField;

class AbilitySphereUpgradeGroup : public UIGroup {
    COMPONENT(AbilitySphereUpgradeGroup, UIGroup);

public:
    enum class eStateEffect { Stay, Move, MixEffect };
    using Recipe = AbilityDefine::AbilitySphereUpgradeRecipe;

    /// For the slotted sphere's item. Without a recipe step the panel keeps what it showed before.
    void Setup(int itemID);
    void UpdateEffect();
    /// Input off until the effect has played.
    void StartEffect();
    void OnClickUpgradeButton() { m_OnClickButton(m_recipe); }
    void OnCloseMsgWindowCallback(int /*answer*/) { OnClickBackButtonCallBack(false); }
    void OnClickBackButtonCallBack(bool isCallFromShortCut);
    void Destroy();

    const Recipe& GetRecipe() const { return m_recipe; }
    eStateEffect EffectState() const { return m_effState; }

    Callback<Recipe> m_OnClickButton;
    Callback<> m_BackButtonCallback;

private:
    void Update() override;

    Handle<ItemIconWithDetail> m_BaseSphereIcon;
    Handle<ItemIconWithDetail> m_UpgradedSphereIcon;
    Handle<Text> m_BaseSphereName;
    Handle<Text> m_UpgradedSphereName;
    Handle<AbilityMaterialInfo> m_UpgradeMaterialInfo;
    Handle<ItemIcon> m_UpgradedSphereIcon2;
    Handle<Text> m_UpgradedSphereName2;
    Handle<Text> m_txtSphereInfo;
    Handle<Text> m_txtCaution;
    Handle<TextField> m_txtField;
    Handle<CustomButton> m_DecideButton;
    Handle<MixWpnUpgradeEffectScene> m_MixEffectScene;
    Handle<Image> m_imgBtnTitle;
    int m_baseItemID = -1;
    int m_upgradedItemID = -1;
    Recipe m_recipe;
    eStateEffect m_effState = eStateEffect::Stay;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfo;
    std::optional<Event<bool>> m_SavedBackButtonCallBack;
};

class AbilitySphereUpgradeConfirmWindow : public UIGroup {
    COMPONENT(AbilitySphereUpgradeConfirmWindow, UIGroup);

public:
    void Setup(const AbilityDefine::AbilitySphereUpgradeRecipe& recipe);
    void OnClickYesButton();
    void OnClickNoButton() { Close(); }

    Callback<> m_OnclickYesBtn;

private:
    /// The window's title before its frame is built at the first opening.
    Handle<Text> m_TitleText;
    Handle<Text> m_txtConfirmMsg;
    std::vector<Handle<AbilityMaterialInfo>> m_abilityMatInfos;
    Handle<TextField> m_textFieldGoldCost;
    Handle<TextField> m_textFieldGoldHave;
    Handle<CustomButton> m_btnYes;
    Handle<CustomButton> m_btnNo;
    Handle<CustomButton> m_btnOK;
};

class AbilitySphereUpgradeErrorWindow : public UIGroup {
    COMPONENT(AbilitySphereUpgradeErrorWindow, UIGroup);

public:
    void Setup(const AbilityDefine::AbilitySphereUpgradeRecipe& recipe);
    void OnClickOKButton() { Close(); }

private:
    Handle<Text> m_txtCondition;
    Handle<CustomButton> m_btnOK;
};
