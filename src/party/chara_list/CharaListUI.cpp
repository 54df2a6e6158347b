/*
 * Runs the character list screen from opening to closing and keeps what the player picked. A mode
 * setter clears the last result and passes the mode to the scroll; this has to come before PlayIn,
 * which reads the mode back. Setup hooks the taps, and a tap stores its result and starts PlayOut.
 * Update watches the animations and moves the step from In to Idle and from Out to End.
 */
#include "party/chara_list/CharaListUI.h"

#include "data/player/UserDataManager.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListWindow.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/overlays/GlobalUI.h"

FIELDS(CharaListUI, m_Scroll, m_AnimUIPlayerArray, m_CharaListGroup);
REQUIRED(CharaListUI, m_Scroll, m_CharaListGroup);
ENUM(CharaListUI::eButton, None, Chara, CharaHold, Remove);

namespace {

// One character with a look other than its own is enough; with no characters the answer is false.
bool HasChangedLook() {
    return std::ranges::any_of(UserDataManager::Current().UserCharaDatas(), [](const Ref<UserCharacterData>& chara) {
        return chara->Param()->ViewCharaID() != chara->Param()->CharaID();
    });
}

} // namespace

// Clears the previous pick so that it can't be taken for a new one. Modes without an edited slot
// pass -1 for both indices.
void CharaListUI::ResetResult(int partyIndex, int memberIndex) {
    m_SelectButton = eButton::None;
    m_SelectCharaMngID = -1;
    m_PartyIndex = partyIndex;
    m_MemberIndex = memberIndex;
}

void CharaListUI::SetViewMode() {
    ResetResult(-1, -1);
    m_Scroll->SetViewMode();
}

void CharaListUI::SetPartyEditMode(int partyIndex, int memberIndex) {
    ResetResult(partyIndex, memberIndex);
    m_Scroll->SetPartyEditMode(partyIndex, memberIndex);
}

// The support party's indices go into the same two fields as those of a normal party.
void CharaListUI::SetSupportEditMode(int supportPartyIndex, int supportMemberIndex) {
    ResetResult(supportPartyIndex, supportMemberIndex);
    m_Scroll->SetSupportEditMode(supportPartyIndex, supportMemberIndex);
}

void CharaListUI::SetUpgradeMode() {
    ResetResult(-1, -1);
    m_Scroll->SetUpgradeMode();
}

void CharaListUI::SetEvolutionMode() {
    ResetResult(-1, -1);
    m_Scroll->SetEvolutionMode();
}

void CharaListUI::SetLimitBreakMode() {
    ResetResult(-1, -1);
    m_Scroll->SetLimitBreakMode();
}

void CharaListUI::SetViewChangeMode() {
    ResetResult(-1, -1);
    m_Scroll->SetViewChangeMode();
}

void CharaListUI::SetAbilityListupMode() {
    ResetResult(-1, -1);
    m_Scroll->SetAbilityListupMode();
}

void CharaListUI::Setup(bool isPlayOutOnHoldChara) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    game->GetGlobalUI()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::CharaList);
    // Handlers are added, not replaced, so a second Setup with the first hooks still in place
    // would run them twice for one tap.
    m_CharaListGroup->OnClickChara() += Bind(this, &CharaListUI::OnClickChara);
    m_CharaListGroup->OnClickRemove() += Bind(this, &CharaListUI::OnClickRemove);
    // Without this hook a hold neither stores a result nor closes the screen.
    if (isPlayOutOnHoldChara) {
        m_CharaListGroup->OnHoldChara() += Bind(this, &CharaListUI::OnHoldChara);
    }
}

// Adds to the click handlers despite its name: OnClickChara, if hooked by Setup, still runs and
// closes the list.
void CharaListUI::SetOnClickCallback(Callback<int64_t> handler) {
    m_CharaListGroup->OnClickChara() += std::move(handler);
}

void CharaListUI::ClearCallback() {
    m_CharaListGroup->ClearCallback();
}

void CharaListUI::SetScrollValue(float value) {
    m_Scroll->SetScrollValue(value);
}

void CharaListUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    m_CharaListGroup->Open();
    const CharaListScroll::eMode mode = m_Scroll->Mode();
    // Party and support lists are set to position 1 on each opening, where the other modes leave
    // the position alone here.
    if (mode == CharaListScroll::eMode::PartyEdit || mode == CharaListScroll::eMode::SupportEdit) {
        m_Scroll->SetScrollNormalizedPosition(1);
    } else if (mode == CharaListScroll::eMode::ViewChange) {
        m_CharaListGroup->SetEnableViewChangeResetButton(true);
        // The reset button can be pressed only when there is a changed look to undo.
        m_CharaListGroup->SetInteractableResetButton(HasChangedLook());
    }
}

void CharaListUI::PlayOut() {
    // Turns input off before the animations start.
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
    m_CharaListGroup->Close();
}

void CharaListUI::Update() {
    // With no animators in the array, In passes to Idle at the next Update. Out also waits for the
    // group to finish its own closing.
    if (m_Step == eStep::In && !IsAnyAnimIn(AnimUIPlayer::STATE_IN)) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && !IsAnyAnimIn(AnimUIPlayer::STATE_OUT) && m_CharaListGroup->IsDonePlayOut()) {
        // The callbacks are dropped before the step becomes End, so the screen has to be hooked up
        // again for another opening.
        m_CharaListGroup->ClearCallback();
        ChangeStep(eStep::End);
    }
}

bool CharaListUI::IsAnyAnimIn(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray,
                               [state](const Handle<AnimUIPlayer>& anim) { return anim->State() == state; });
}

void CharaListUI::ChangeStep(eStep step) {
    m_Step = step;
    // Window and End leave the node's active state as it is, Hide switches it off, and the other
    // steps switch it on. Input is accepted only in Idle and Window.
    if (step != eStep::Window && step != eStep::End) {
        GetNode()->SetActive(step != eStep::Hide);
    }
    SetEnableInput(step == eStep::Idle || step == eStep::Window);
}

void CharaListUI::OnClickChara(int64_t charaMngID) {
    // The result is written before PlayOut, so it is complete by the time the step changes.
    m_SelectButton = eButton::Chara;
    m_SelectCharaMngID = charaMngID;
    PlayOut();
}

void CharaListUI::OnHoldChara(int64_t charaMngID) {
    m_SelectButton = eButton::CharaHold;
    m_SelectCharaMngID = charaMngID;
    PlayOut();
}

void CharaListUI::OnClickRemove() {
    // No character belongs to this result, so m_SelectCharaMngID isn't written and keeps the -1
    // set by ResetResult.
    m_SelectButton = eButton::Remove;
    PlayOut();
}

void CharaListUI::Destroy() {
    MenuUIBase::Destroy();
    m_Scroll->Destroy();
}
