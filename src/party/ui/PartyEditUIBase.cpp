/*
 * Runs the screen as a state machine. Button and scroll callbacks call ChangeStep, which does the
 * entry work of a step, and Update then polls the steps that end elsewhere: the in and out
 * animations, the character detail and the weapon list. Questions about the current page or member
 * go straight to the main group, so nothing about the selection is stored here. Choices that the
 * host must act on leave through the two events, and a rename comes back through
 * CloseNameChangeWindow.
 */
#include "party/ui/PartyEditUIBase.h"

#include "character/detail/CharaDetailPlayer.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "party/ui/PartyEditGroups.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditPartyDetailGroup.h"
#include "party/ui/PartyScroll.h"
#include "party/view/PartyMemberControllers.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "weapon/WeaponListPlayer.h"

ENUM(PartyEditUIBase::eButton, None, Back, Chara, Decide);
ENUM(PartyEditUIBase::eMode, Edit, Quest, QuestStart, View, PartyDetail);
ENUM(PartyEditUIBase::eStep, Hide, In, Out, Idle, NameChange, NameChangeClose, ConfirmBack, CharaDetail, Weapon, End,
     Num);
FIELDS(PartyEditUIBase, m_MainGroup, m_PartyNameChangeGroup, m_PartyDetailGroup);
REQUIRED(PartyEditUIBase, m_MainGroup);
METHODS(PartyEditUIBase, OnNameChangeButton, OnClickDecideNameChangeButton, OnCancelNameChangeButton,
        OnClickResetButton, OnClickOpenPartyDetailButton, OnClickClosePartyDetailButton);

namespace {

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

} // namespace

void PartyEditUIBase::Setup(eMode mode, int startPartyIndex, const Ref<EquipWeaponPartiesController>& parties) {
    m_Mode = mode;
    m_MainGroup->Setup(mode, this, startPartyIndex, parties);
}

void PartyEditUIBase::PlayIn() {
    // Input stays off until UpdateIn sees the animation end and moves to Idle.
    ChangeStep(eStep::In);
    SetEnableInput(false);
    m_MainGroup->Open();
}

void PartyEditUIBase::PlayOut() {
    ChangeStep(eStep::Out);
    SetEnableInput(false);
    m_MainGroup->Close();
}

int PartyEditUIBase::SelectPartyIndex() const {
    return m_MainGroup->SelectPartyIndex();
}

int64_t PartyEditUIBase::SelectPartyMngID() const {
    return m_MainGroup->SelectPartyMngID();
}

int PartyEditUIBase::SelectCharaIndex() const {
    return m_MainGroup->SelectCharaIndex();
}

int64_t PartyEditUIBase::SelectCharaMngID() const {
    return m_MainGroup->SelectCharaMngID();
}

std::string PartyEditUIBase::GetPartyName(int partyIndex) const {
    return m_MainGroup->GetPartyName(partyIndex);
}

void PartyEditUIBase::CloseNameChangeWindow() {
    // Cancelling and finishing a rename both end here. The stored name is written back over the
    // page, so a cancel restores the old name, and after a rename the host must have stored the
    // new one before it calls this.
    m_MainGroup->SetPartyName(GetGlobalParamPartyName(SelectPartyMngID()));
    ChangeStep(eStep::NameChangeClose);
}

void PartyEditUIBase::OnNameChangeButton() {
    ChangeStep(eStep::NameChange);
}

void PartyEditUIBase::OnClickDecideNameChangeButton() {
    const std::string text = m_PartyNameChangeGroup->GetInputFieldText();
    // An unchanged name closes the window without raising the event, so the host has nothing to
    // send.
    if (text == GetGlobalParamPartyName(SelectPartyMngID())) {
        ChangeStep(eStep::NameChangeClose);
        return;
    }
    // The window stays open until the host has the server's answer.
    ExecuteOnDecideNameChange(text);
}

void PartyEditUIBase::OnClickResetButton() {
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                             Db().GetTextCommon(eText_CommonDB::PartyEditCheckResetWindowTitle),
                                             Db().GetTextCommon(eText_CommonDB::PartyEditCheckResetWindowMessage),
                                             std::string(), Bind(this, &PartyEditUIBase::OnAnswerReset));
}

void PartyEditUIBase::OnAnswerReset(int answer) {
    // Only answer 0 empties the party; any other answer leaves it as it was.
    if (answer == 0) {
        Dissolution();
    }
}

void PartyEditUIBase::Dissolution() {
    const int partyIndex = SelectPartyIndex();
    // Slots are not tested for a member first, so RemoveMember has to accept an empty one. The
    // pages are rebuilt once, after the last slot.
    for (int slot = 0; slot < m_MainGroup->HowManyChildPanelAllChildren(); ++slot) {
        RemoveMember(partyIndex, slot);
    }
    m_MainGroup->Refresh();
}

void PartyEditUIBase::OnClickClosePartyDetailButton() {
    if (m_PartyDetailGroup) {
        m_PartyDetailGroup->Close();
    }
}

void PartyEditUIBase::OnChangePage() {
    m_MainGroup->OnChangePage();
}

void PartyEditUIBase::OnClickCharaCallBack() {
    // Set before the event, because the host's handler reads SelectButton to learn what was
    // chosen.
    m_SelectButton = eButton::Chara;
    ExecuteOnClickButton();
}

void PartyEditUIBase::OnHoldCharaCallBack() {
    if (m_Mode == eMode::QuestStart) {
        return;
    }
    const auto member = m_MainGroup->SelectPartyChara();
    if (!member) {
        return;
    }
    // A member without an id still passes if its character exists; EnterCharaDetail then opens
    // nothing for it.
    if (member->GetCharaMngId() != -1 || member->IsExistCharacter()) {
        ChangeStep(eStep::CharaDetail);
    }
}

void PartyEditUIBase::OnClickWeaponCallBack() {
    if (!ModeToWeaponActive(m_Mode)) {
        return;
    }
    const auto member = m_MainGroup->SelectPartyChara();
    if (!member) {
        return;
    }
    // Only weapons that fit this member's class and character count. If the player owns none, a
    // message opens instead of the list and the step does not change.
    const auto usable = EditUtility::GetUserWeaponDataRefinePersonal(UserDataManager::Current().UserWeaponDatas(),
                                                                     member->GetClassType(), member->GetCharaId());
    if (usable.empty()) {
        GameSystem::Inst()->CmnMsgWindow()->Open(
            CommonMessageWindow::eType::OK, Db().GetTextCommon(eText_CommonDB::PartyEditNotHaveClassWeaponTitle),
            Db().GetTextCommon(eText_CommonDB::PartyEditNotHaveClassWeaponMessage), std::string(), Callback<int>());
        return;
    }
    // UpdateWeapon takes a list that is not open as closed by the player, so OpenWeapon must have
    // it open by the next Update or the step ends at once.
    OpenWeapon(member->GetPartyIndex(), member->GetPartySlotIndex());
    ChangeStep(eStep::Weapon);
}

void PartyEditUIBase::SetMainGroupInput(bool flag) {
    m_MainGroup->SetEnableInputParent(flag);
}

void PartyEditUIBase::ChangeStep(eStep step) {
    // Stored before the entry work, because that work may change the step again: NameChangeClose
    // calls ChangeStep for Idle, and the inner call must have the last word.
    m_Step = step;
    switch (step) {
    case eStep::Hide:
    case eStep::In:
    case eStep::Out: SetEnableInput(false); break;
    case eStep::Idle:
        // Both inputs are turned on, since the weapon step turns off both and the character detail
        // only the main group's.
        SetEnableInput(true);
        SetMainGroupInput(true);
        break;
    case eStep::NameChange:
        if (m_PartyNameChangeGroup) {
            m_PartyNameChangeGroup->Open();
            m_PartyNameChangeGroup->SetInputFieldText(m_MainGroup->GetSelectedPartyName());
        }
        break;
    case eStep::NameChangeClose:
        if (m_PartyNameChangeGroup) {
            m_PartyNameChangeGroup->Close();
        }
        ChangeStep(eStep::Idle);
        break;
    case eStep::CharaDetail: EnterCharaDetail(); break;
    case eStep::Weapon:
        SetEnableInput(false);
        SetMainGroupInput(false);
        break;
    default: break;
    }
}

void PartyEditUIBase::EnterCharaDetail() {
    SetMainGroupInput(false);
    // Without an id no detail opens. The next Update finds none open and returns to Idle, which
    // gives the main group its input back.
    if (SelectCharaMngID() == -1) {
        return;
    }
    // A drag still under way is let go before the detail opens over the page.
    m_MainGroup->ForceReleaseDrag();
    OpenCharaDetailPlayer();
}

void PartyEditUIBase::Update() {
    // Steps without a case here wait for a button or for the host.
    switch (m_Step) {
    case eStep::In: UpdateIn(); break;
    case eStep::Out: UpdateOut(); break;
    case eStep::CharaDetail: UpdateCharaDetail(); break;
    case eStep::Weapon: UpdateWeapon(); break;
    case eStep::End: UpdateStepEnd(); break;
    default: break;
    }
}

void PartyEditUIBase::UpdateIn() {
    if (!m_MainGroup->IsPlayingInOut()) {
        ChangeStep(eStep::Idle);
    }
}

void PartyEditUIBase::UpdateOut() {
    if (m_MainGroup->IsDonePlayOut()) {
        // Moving to End in the same call keeps Destroy from running again. From then on IsMenuEnd
        // is true and UpdateStepEnd runs on each Update.
        m_MainGroup->Destroy();
        ChangeStep(eStep::End);
    }
}

void PartyEditUIBase::UpdateCharaDetail() {
    const auto& detail = CharaDetailPlayer::Inst();
    // A missing player counts as a closed one, so the screen cannot stay locked in this step.
    if (!detail || !detail->IsOpen()) {
        ChangeStep(eStep::Idle);
    }
}

void PartyEditUIBase::UpdateWeapon() {
    const auto& weapons = WeaponListPlayer::Inst();
    if (!weapons || !weapons->IsOpen()) {
        // The list may have changed the member's weapon, so the pages are refreshed before input
        // returns.
        m_MainGroup->Refresh();
        ChangeStep(eStep::Idle);
    }
}
