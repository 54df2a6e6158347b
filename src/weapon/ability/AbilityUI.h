// The AbilityUI family: AbilitySlotReleaseConfirmWindow, the slot list (AbilityEquipListGroup,
// AbilityEquipListScrollView, AbilityEquipListScrollItem) and AbilityUI. The sphere list and the sphere upgrade, which
// it opens, are families of their own.
#pragma once

#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "weapon/AbilityDefine.h"
#include "weapon/ability/AbilityBoardGroup.h"

// Only handles and pointers to these types appear below, so naming them is enough and files that
// include this header do not come to depend on theirs.
class AbilitySlotReleaseHandler;
class AbilitySphereListGroup;
class AbilitySphereUpgradeConfirmWindow;
class AbilitySphereUpgradeErrorWindow;
class AbilitySphereUpgradeGroup;
class Camera;
class Canvas;
class EditState_Ability;

/// Asks before a slot is released, with what it costs and what the player has.
class AbilitySlotReleaseConfirmWindow : public UIGroup {
    COMPONENT(AbilitySlotReleaseConfirmWindow, UIGroup);

public:
    void Setup(int slotIndex, const AbilitySlotInfo& slotInfo, Callback<> OnClickYesButton);
    void OnClickYesButton();
    // Saying No only closes the window; m_OnClickYesButton is not run, so nothing is requested for
    // the slot.
    void OnClickNoButton() { Close(); }

    bool NotEnoughNum() const { return m_NotEnoughNum; }
    bool NotEnoughGold() const { return m_NotEnoughGold; }

private:
    Handle<Text> m_TitleText;
    Handle<Text> m_ConfirmText;
    Handle<AbilityMaterialInfo> m_AbilityMaterialInfo;
    Handle<TextField> m_TextFieldGoldNeed;
    Handle<TextField> m_TextFieldGoldHave;
    Handle<CustomButton> m_NoButton;
    Handle<CustomButton> m_YesButton;
    Handle<Text> m_NoButtonText;
    Handle<Text> m_YesButtonText;
    Callback<> m_OnClickYesButton;
    // Both flags start false, so NotEnoughNum() and NotEnoughGold() report no shortage until
    // something sets them. They are separate because either can be short without the other.
    bool m_NotEnoughNum = false;
    bool m_NotEnoughGold = false;
};

/// A row of the slot list.
class AbilityEquipListScrollData : public ScrollItemData {
public:
    // Five of the six arguments are ints, so two swapped by mistake still compile: keep to the
    // order of slot number shown, item, item amount, amount, previous slot number. All six fields
    // are set here, so the defaults below do not show through this constructor.
    AbilityEquipListScrollData(bool released, int dispSlotNumber, int itemID, int itemAmount, int amount,
                               int prevSlotNumber)
        : m_Released(released), m_DispSlotNumber(dispSlotNumber), m_ItemID(itemID), m_ItemAmount(itemAmount),
          m_Amount(amount), m_PrevSlotNumber(prevSlotNumber) {}

    bool m_Released = false;
    int m_DispSlotNumber = 0;
    int m_ItemID = -1;
    int m_ItemAmount = 0;
    int m_Amount = 0;
    // Takes the kind of value AbilityUI::GetPrevSlotNumber gives, with -1 for no slot to name.
    // Numbers run one ahead of indices: for the slot at index 4, the one before it has index 3 and
    // number 4.
    int m_PrevSlotNumber = -1;
};

class AbilityEquipListScrollItem : public ScrollItemIcon {
    COMPONENT(AbilityEquipListScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<AbilitySlotList> m_SlotList;
};

// Adds nothing to ScrollViewBase but its own cleanup; what a row holds is in
// AbilityEquipListScrollData, and how it is shown belongs to AbilityEquipListScrollItem.
class AbilityEquipListScrollView : public ScrollViewBase {
    COMPONENT(AbilityEquipListScrollView, ScrollViewBase);

public:
    void Destroy() override;
};

/// Every slot of the board at once, with its sphere or what releasing it costs.
class AbilityEquipListGroup : public UIGroup {
    COMPONENT(AbilityEquipListGroup, UIGroup);

public:
    void Setup();
    void SetupParam(int64_t characterManagedID);
    void OnClickCloseButton() { Close(); }
    void Destroy();
    const Handle<AbilityEquipListScrollView>& Scroll() const { return m_Scroll; }

private:
    Handle<AbilityEquipListScrollView> m_Scroll;
    Handle<Text> m_ButtonText;
};

/// A character's ability board, where its slots are released and its spheres set.
class AbilityUI : public MenuUIBase {
    COMPONENT(AbilityUI, MenuUIBase);

public:
    // IsOpened() is true in Idle alone and IsMenuEnd() in End alone, so during In and Out the
    // screen counts as neither open nor finished.
    enum class eStep { Hide, In, Idle, Out, End };

    void Setup(EditState_Ability* ownerState);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;
    void SetEnableInput(bool flag) override;

    bool IsOpened() const { return m_Step == eStep::Idle; }
    void ChangeStep(eStep step);
    bool IsDonePlayOut() const;
    bool IsPlayingAbilitySlotReleaseEffect() const;
    void PlayAbilitySlotReleaseEffect(float uiPositionX, float uiPositionY, Callback<> onFinishCallback);
    void OpenMainWindowCallback();

    void OnClickAbilitySlotListButton();
    void OnClickReleaseAbilitySlotButton();
    void OnDecideUnlockAbilitySlot();
    void OnResponseReleaseSlot(int slotIndex);
    void OnFinishAbilitySlotReleaseEffect();
    void OnClickAbilitySphereListButton();
    void OnChangeAbilitySphere(int itemId);
    void OnResponseEquipSphere();
    void OnClickAbilitySphereUpgradeButton();
    void OnClickUpgradeWindowUpgradeButton(AbilityDefine::AbilitySphereUpgradeRecipe recipe);
    /// The main recipe's question: Yes upgrades.
    void OnCloseMsgWindowCallback(int answer);
    // The click brings no recipe with it, so the one kept in m_UpgradeRecipe is sent. That field
    // has to be filled before the question is shown, or the request goes out with whatever it held
    // before.
    void OnClickUpgradeWindowYesButton() { RequestUpgradeAbilitySphere(m_UpgradeRecipe); }
    void RequestUpgradeAbilitySphere(const AbilityDefine::AbilitySphereUpgradeRecipe& recipe);
    void OnResponse_UpgradeSphere();

    /// -1 for the first slot that needs a recipe, else the slot's own index (the number of the slot before it).
    static int GetPrevSlotNumber(const std::vector<AbilitySlotsDB_Param>& slotParam, int currentSlotIndex);

    eStep Step() const { return m_Step; }
    const Handle<AbilityBoardGroup>& MainGroup() const { return m_MainGroup; }
    const Handle<AbilityEquipListGroup>& EquipListGroup() const { return m_AbilityEquipListGroup; }
    const Handle<AbilitySlotReleaseConfirmWindow>& ReleaseConfirmWindow() const {
        return m_AbilitySlotReleaseComfirmWindow;
    }
    const Handle<AbilitySphereListGroup>& SphereListGroup() const { return m_AbilitySphereListGroup; }
    const Handle<AbilitySphereUpgradeGroup>& SphereUpgradeGroup() const { return m_AbilitySphereUpgradeGroup; }

private:
    void Update() override;
    // Leads to the same Destroy() that EditState_Ability calls before it unloads the scene, so the
    // cleanup can run twice on one object and has to tolerate that.
    void OnDestroy() override { Destroy(); }
    int64_t CharaMngID() const;

    Handle<AbilitySlotReleaseHandler> m_AbilitySlotReleaseHandlerTemplate;
    Handle<Canvas> m_Canvas;
    Handle<Camera> m_EffectCamera;
    Handle<AbilityBoardGroup> m_MainGroup;
    Handle<AbilitySphereListGroup> m_AbilitySphereListGroup;
    Handle<AbilityEquipListGroup> m_AbilityEquipListGroup;
    Handle<AbilitySlotReleaseConfirmWindow> m_AbilitySlotReleaseComfirmWindow;
    Handle<AbilitySphereUpgradeGroup> m_AbilitySphereUpgradeGroup;
    Handle<AbilitySphereUpgradeConfirmWindow> m_AbilitySphereUpgradeConfirmWindow;
    Handle<AbilitySphereUpgradeErrorWindow> m_AbilitySphereUpgradeErrorWindow;
    eStep m_Step = eStep::Hide;
    // A bare pointer that owns nothing. EditState_Ability passes itself to Setup() and destroys
    // this UI in OnDispose(), so the pointer must not be used after Destroy().
    EditState_Ability* m_OwnerState = nullptr;
    bool m_PlayingAbilitySlotReleaseEffect = false;
    Callback<> m_OnFinishAbilitySlotReleaseCallback;
    Handle<AbilitySlotReleaseHandler> m_AbilitySlotReleaseHandler;
    /// The recipe asked about, for its Yes.
    AbilityDefine::AbilitySphereUpgradeRecipe m_UpgradeRecipe;
};
