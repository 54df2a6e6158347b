#pragma once

#include "ui/framework/MenuUIBase.h"

class EquipWeaponPartiesController;
class PartyEditMainGroupBase;
class PartyEditPartyDetailGroup;
class PartyEditPartyNameChangeGroup;

/// What the battle party screen and the support party screen share: pages of parties, the rename window, the reset,
/// the member's detail and the weapon list. The host state learns of the player's choice through two events and
/// saves the parties itself.
class PartyEditUIBase : public MenuUIBase {
    COMPONENT(PartyEditUIBase, MenuUIBase);

public:
    enum class eButton { None = -1, Back, Chara, Decide };
    enum class eMode { Edit, Quest, QuestStart, View, PartyDetail };
    /// ConfirmBack has no behaviour of its own.
    enum class eStep { Hide, In, Out, Idle, NameChange, NameChangeClose, ConfirmBack, CharaDetail, Weapon, End, Num };

    /// A weapon can be changed only while editing or before a quest.
    static bool ModeToWeaponActive(eMode mode) { return mode == eMode::Edit || mode == eMode::Quest; }

    /// A start index below 0 means the page shown last; without `parties`, the player's own.
    virtual void Setup(eMode mode, int startPartyIndex, const Ref<EquipWeaponPartiesController>& parties);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }

    eButton SelectButton() const { return m_SelectButton; }
    void SetSelectButton(eButton button) { m_SelectButton = button; }
    /// Of the page on show; -1 and none without a page.
    int SelectPartyIndex() const;
    int64_t SelectPartyMngID() const;
    /// Of the member slot last touched on that page; -1 without one.
    int SelectCharaIndex() const;
    int64_t SelectCharaMngID() const;
    eMode Mode() const { return m_Mode; }
    eStep Step() const { return m_Step; }

    /// The player chose something that the host acts on: read SelectButton.
    Event<>& OnClickButton() { return m_OnClickButton; }
    /// The player asked for a new name of the party on show. The host sends it, then calls CloseNameChangeWindow.
    Event<std::string>& OnDecideNameChange() { return m_OnDecideNameChange; }
    void ExecuteOnClickButton() { m_OnClickButton(); }
    void ExecuteOnDecideNameChange(const std::string& name) { m_OnDecideNameChange(name); }
    void CloseNameChangeWindow();
    std::string GetPartyName(int partyIndex) const;
    const Handle<PartyEditMainGroupBase>& MainGroup() const { return m_MainGroup; }

    // Bound to the layout's buttons.
    void OnNameChangeButton();
    void OnClickDecideNameChangeButton();
    void OnCancelNameChangeButton() { CloseNameChangeWindow(); }
    void OnClickResetButton();
    virtual void OnClickOpenPartyDetailButton() {}
    void OnClickClosePartyDetailButton();

    // From the main group's scroll.
    void OnChangePage();
    virtual void OnClickCharaCallBack();
    virtual void OnHoldCharaCallBack();
    void OnClickWeaponCallBack();

protected:
    /// Every frame once the screen has ended.
    virtual void UpdateStepEnd() {}
    virtual void RemoveMember(int partyIndex, int memberIndex) = 0;
    virtual void OpenCharaDetailPlayer() = 0;
    /// The stored name of the party on show, which the rename compares with.
    virtual std::string GetGlobalParamPartyName(int64_t partyMngId) const = 0;
    virtual void OpenWeapon(int partyIndex, int slotIndex) = 0;
    void ChangeStep(eStep step);
    void Update() override;

    Handle<PartyEditMainGroupBase> m_MainGroup;
    Handle<PartyEditPartyNameChangeGroup> m_PartyNameChangeGroup;
    Handle<PartyEditPartyDetailGroup> m_PartyDetailGroup;
    eStep m_Step = eStep::Hide;
    eButton m_SelectButton = eButton::None;
    eMode m_Mode = eMode::Edit;

private:
    void UpdateIn();
    void UpdateOut();
    void UpdateCharaDetail();
    void UpdateWeapon();
    void EnterCharaDetail();
    void OnAnswerReset(int answer);
    void Dissolution();
    void SetMainGroupInput(bool flag);

    Event<> m_OnClickButton;
    Event<std::string> m_OnDecideNameChange;
};
