/*
 * Lets the player spend copies of an item on a character weapon's skill. A chosen count travels
 * upward: the item part reports it through m_OnValueChange, the group keeps it as the number to
 * consume, and the group's decide callback passes it out with the weapon. The screen declares
 * handlers of matching signatures, and one more for the answer to the level-up. It also holds the
 * step that PlayIn and PlayOut change and IsMenuEnd reads.
 */
#pragma once

// The ShopWeaponSkillLvUPUI family: ShopWeaponSkillLvUPItem, ShopWeaponSkillLvUPGroup and ShopWeaponSkillLvUPUI.

#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"

class CustomButton;
class ItemIconWithFrame;
class MixWpnUpgradeEffectScene;
class RangeSelector;
class SkillLvUPInfo;
class TemplateCloner;
class Text;
class UserWeaponData;
class WeaponDetailGroup;
class WeaponIconWithFrame;
class WeaponMaterialIcon;

/// The skill level-up item: its picture, how many are owned and how many to use.
class ShopWeaponSkillLvUPItem : public Component {
    COMPONENT(ShopWeaponSkillLvUPItem, Component);

public:
    void Setup(int itemID);
    /// `maxUseNum` is how many items the skill can still take.
    void UpdateData(int maxUseNum);
    void UpdateValueText(int value);
    void OnSliderValueChanged();
    void SetEnableInput(bool flag);
    void PlayEffect();
    bool isPlayingEffect() const;

    // A Callback holds one handler, so assigning a second one replaces the first.
    Callback<int> m_OnValueChange;

private:
    Handle<TemplateCloner> m_ItemIconCloner;
    Handle<WeaponMaterialIcon> m_wepMatIcon;
    Handle<Text> m_txtItemName;
    Handle<Text> m_txtItemHaveNum;
    Handle<Text> m_txtItemUseNum;
    Handle<TemplateCloner> m_NumberSelectCloner;
    // Stays -1 until an item is given, so 0 is not mistaken for "none".
    int m_itemID = -1;
    int m_itemNum = 0;
    Handle<ItemIconWithFrame> m_ItemIconWithFrame;
    Handle<RangeSelector> m_NumberSelect;
};

/// A character weapon's skill, its gauge and the preview of the chosen count of items.
class ShopWeaponSkillLvUPGroup : public UIGroup {
    COMPONENT(ShopWeaponSkillLvUPGroup, UIGroup);

public:
    // Stay is the resting state and the initial value of m_effState.
    enum class eStateEffect { Stay, Move, MixEffect };

    void Setup(int64_t wepMngID, int itemID);
    void UpdateData();
    bool IsEnableSkillLvUp() const;
    void UpdateWeaponData();
    void UpdateWeaponSkillData();
    void UpdateSimulateInfo();
    void StartEffect();
    void StartGaugeAnim();
    void Destroy();
    void OnUseItemNumChange(int value);
    void OnClickWpnDetailBtn();
    void OnClickDecideBtn();
    int ConsumeItemNum() const { return m_consumeItemNum; }
    eStateEffect EffectState() const { return m_effState; }

    /// How many items to offer: enough for the missing uses, none beyond what is owned.
    static int MaxUseNum(int64_t missingUses, int addExp, int owned);

    Callback<int64_t> m_OnClickWpnDetailBtn;
    // The two ints share a type, so swapping them still compiles. OnClickDecideButton of the
    // screen takes them as itemNum, then consumeNum.
    Callback<int64_t, int, int> m_OnClickDecideBtn;

private:
    void Update() override;

    Handle<WeaponIconWithFrame> m_weaponIcon;
    Handle<CustomButton> m_btnWeaponInfo;
    Handle<Text> m_txtWeaponName;
    Handle<Text> m_txtWeaponLv;
    Handle<SkillLvUPInfo> m_skillInfo;
    Handle<ShopWeaponSkillLvUPItem> m_skillLvUPItem;
    Handle<CustomButton> m_btnDecide;
    Handle<MixWpnUpgradeEffectScene> m_MixEffectScene;
    Handle<TemplateCloner> m_UpgradePopUpCloner;
    int m_skillLvUPItemID = -1;
    int64_t m_MngWeaponID = -1;
    Ref<UserWeaponData> m_userWeaponData;
    int m_consumeItemNum = 0;
    int64_t m_stackNowExp = 0;
    int m_stackNowLv = 0;
    eStateEffect m_effState = eStateEffect::Stay;
};

// The screen around a single ShopWeaponSkillLvUPGroup. It keeps its own weapon, item and count
// beside the group's.
class ShopWeaponSkillLvUPUI : public MenuUIBase {
    COMPONENT(ShopWeaponSkillLvUPUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    void Setup(int64_t wepMngID);
    void PlayIn() override { ChangeStep(eStep::In); }
    void PlayOut() override { ChangeStep(eStep::Out); }
    // Reads nothing but the step, so a screen that is still in Out does not count as ended.
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;
    void OnClickWeaponDetailButton(int64_t wpnMngID);
    void OnClickDecideButton(int64_t wpnMngID, int itemNum, int consumeNum);
    void OnCloseWindowFunc(int answer);
    void OnResponceSkillLVUP(int result, const std::string& errMsg);
    // Returns a reference to the member handle, which must not be kept longer than the screen
    // itself.
    const Handle<ShopWeaponSkillLvUPGroup>& ConfirmGroup() const { return m_ConfirmGroup; }

private:
    void Update() override;
    void ChangeStep(eStep step);

    Handle<ShopWeaponSkillLvUPGroup> m_ConfirmGroup;
    Handle<WeaponDetailGroup> m_weaponDetailGroup;
    eStep m_Step = eStep::Hide;
    int m_skillLvUPItemID = -1;
    int64_t m_WeaponMngID = -1;
    // Starts at -1, which differs from a count of 0, whereas the group's m_consumeItemNum starts
    // at 0.
    int m_consumeItemNum = -1;
};
