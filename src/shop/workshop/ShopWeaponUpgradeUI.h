#pragma once

// The ShopWeaponUpgradeUI family: ShopWeaponUpgradeUI and ShopWeaponUpgradeConfirmGroup.

#include "growth/EditDefine.h"
#include "platform/core/Event.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"

class AnimUIPlayer;
class ExpGauge;
class MixWpnUpgradeEffectScene;
class TemplateCloner;
class Text;
class UpgradeMaterialPanel;
class WeaponIconWithFrame;
class WeaponMaterialIcon;
class WeaponNamePlate;
class WeaponStatus;

/// The upgrade of one weapon: materials chosen while a preview shows the level, experience, stats and gold, then
/// the flight of the materials and the result effect. The same weapon can be upgraded again at once.
class ShopWeaponUpgradeConfirmGroup : public UIGroup {
    COMPONENT(ShopWeaponUpgradeConfirmGroup, UIGroup);

public:
    using UIGroup::Open;
    static constexpr float MOVESPAN = 0.1f;

    enum class eEffectStep { None, WaitPrepare, Move, FinalEffect, WaitFinalEffect };

    /// Prepares the effect and loads the mixing sounds.
    void Setup();
    void Destroy();
    void Open(int64_t weaponMngID);
    void Refresh();
    void Apply();
    void OnMaterialChanged();
    void ReceiveUseItem(int itemID, int itemNum);
    void OnClickExecuteButtonCallBack();
    void OnClickResetButton();
    void OnConfirmExec(int answer);
    void StartEffect(int lv);
    void OnFinish();
    eEffectStep Step() const { return m_Step; }

    Event<int64_t, const EditDefine::ItemCounts&>& OnExecute() { return m_OnExecute; }

    /// A count that leaves no whole item beyond what the weapon can still take.
    static int TrimmedCount(int count, int64_t restExp, int expOfOne);
    /// One item's experience for the weapon, its bonus materials' raised by the tunable factor.
    static int ExpOfOne(int weaponID, int itemID);
    /// The voice of a finished upgrade; empty for none.
    static std::string VoiceOf(bool isCharacterWeapon, bool isMaxLevel, int successLv);

private:
    void LateUpdate() override;
    void ApplyInternal(const EditDefine::ItemCounts& selection);
    void StepWaitPrepare();
    void StepMove();
    void StepFinalEffect();
    void StepWaitFinalEffect();

    Handle<WeaponNamePlate> m_WeaponNamePlate;
    Handle<WeaponIconWithFrame> m_WeaponIcon;
    std::vector<Handle<WeaponMaterialIcon>> m_UseMaterialIcons;
    Handle<UpgradeMaterialPanel> m_MaterialPanel;
    Handle<Text> m_BeforeLv;
    Handle<Text> m_AfterLv;
    Handle<ExpGauge> m_ExpGauge;
    Handle<WeaponStatus> m_WeaponStatus;
    Handle<MixWpnUpgradeEffectScene> m_MixEffectScene;
    Handle<TemplateCloner> m_UpgradePopUpCloner;
    eEffectStep m_Step = eEffectStep::None;
    int m_SuccessLv = 0;
    int64_t m_WeaponMngID = -1;
    int m_StartLv = 0;
    int64_t m_StartExp = 0;
    Event<int64_t, const EditDefine::ItemCounts&> m_OnExecute;
};

class ShopWeaponUpgradeUI : public MenuUIBase {
    COMPONENT(ShopWeaponUpgradeUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    void Setup(int64_t mngID);
    void PlayIn() override { ChangeStep(eStep::In); }
    void PlayOut() override { ChangeStep(eStep::Out); }
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;
    void StartUpgradeEffect(int successLv);
    const Handle<ShopWeaponUpgradeConfirmGroup>& ConfirmGroup() const { return m_ConfirmGroup; }

    Event<int64_t, const EditDefine::ItemCounts&>& OnClickExecuteButton() { return m_OnClickExecuteButton; }

private:
    void Update() override;
    void ChangeStep(eStep step);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<ShopWeaponUpgradeConfirmGroup> m_ConfirmGroup;
    int64_t m_MngID = -1;
    Event<int64_t, const EditDefine::ItemCounts&> m_OnClickExecuteButton;
};
