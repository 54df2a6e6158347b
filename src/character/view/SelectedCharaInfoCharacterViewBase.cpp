#include "character/view/SelectedCharaInfoCharacterViewBase.h"

#include "party/view/CharacterDataController.h"

FIELDS(SelectedCharaInfoCharacterViewBase);

void SelectedCharaInfoCharacterViewBase::Setup() {
    m_State = eState::Wait;
    ResetAllowStateAdvanceAll();
    m_ManualUpdate = false;
    ForgetIDs();
}

void SelectedCharaInfoCharacterViewBase::RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance,
                                                     Callback<> callback) {
    if (!CanLoad()) {
        return;
    }
    // A load keeps no ids: only a replaced illustration is reloaded on a return to Wait. A refused load leaves them,
    // as each kind's own load does.
    ForgetIDs();
    m_FinishInCallback = std::move(callback);
    SetStateAndRegisterStateAutomaticAdvanceRange(eState::Prepare, toStateAutomaticallyAdvance);
}

void SelectedCharaInfoCharacterViewBase::ForceRequestLoad(int charaID, int weaponID,
                                                          eState toStateAutomaticallyAdvance) {
    if (CanLoad()) {
        RequestLoad(charaID, weaponID, toStateAutomaticallyAdvance, {});
        return;
    }
    ForgetIDs();
    // From where it comes to rest it may go on by itself with the picture it has; a controller that waits for it
    // there serves its own request first, as the view takes one step a frame.
    RegisterStateAutomaticAdvanceRange(eState::Wait, toStateAutomaticallyAdvance);
    PlayOut(eState::Num);
}

void SelectedCharaInfoCharacterViewBase::PlayIn(eState toStateAutomaticallyAdvance, int charaId, int weaponId) {
    if (charaId < 0) {
        return;
    }
    if (charaId == m_CharaID && weaponId == m_WeaponID) {
        PlayIn(toStateAutomaticallyAdvance);
        return;
    }
    // From any state: back to Wait and loaded again, going on by itself at least until it plays in. The remembered
    // ids go first: a replaced illustration allowed to leave Wait would otherwise reload itself there, and the
    // character asked for would never be loaded.
    ForgetIDs();
    SetState(eState::Wait);
    RequestLoad(charaId, weaponId, std::max(toStateAutomaticallyAdvance, eState::In), {});
}

void SelectedCharaInfoCharacterViewBase::PlayIn(eState toStateAutomaticallyAdvance,
                                                const EquipWeaponCharacterDataController& partyMember) {
    PlayIn(toStateAutomaticallyAdvance, partyMember.GetCharaId(), partyMember.GetWeaponId());
}

void SelectedCharaInfoCharacterViewBase::PlayIn(eState toStateAutomaticallyAdvance,
                                                const CharacterDataController& character) {
    PlayIn(toStateAutomaticallyAdvance, character.GetCharaId(), -1);
}

void SelectedCharaInfoCharacterViewBase::PlayIn(eState toStateAutomaticallyAdvance) {
    if (!CanPlayIn()) {
        return;
    }
    // At once, even while it still loads: each kind shows what it has so far.
    OnBeginIn();
    if (toStateAutomaticallyAdvance != eState::Invalid) {
        RegisterStateAutomaticAdvance(eState::In);
    }
    SetState(eState::In);
}

void SelectedCharaInfoCharacterViewBase::FinishIn() {
    if (m_State != eState::In) {
        return;
    }
    m_FinishInCallback();
    SetState(eState::Idle);
}

void SelectedCharaInfoCharacterViewBase::PlayOut(eState toStateAutomaticallyAdvance) {
    if (m_State != eState::Idle) {
        return;
    }
    // Out at once; what follows it waits for the out-play.
    RegisterStateAutomaticAdvanceRange(eState::Out, toStateAutomaticallyAdvance);
    SetState(eState::Out);
    OnBeginOut();
}

void SelectedCharaInfoCharacterViewBase::FinishWait() {
    if (m_State != eState::Out) {
        return;
    }
    SetState(eState::Prepared);
}

void SelectedCharaInfoCharacterViewBase::Recovery() {
    if (m_State == eState::Invalid) {
        SetState(eState::Wait);
    }
}

void SelectedCharaInfoCharacterViewBase::ManualUpdate() {
    if (m_ManualUpdate) {
        ManualUpdateInternal();
    }
}

void SelectedCharaInfoCharacterViewBase::Update() {
    if (!m_ManualUpdate) {
        ManualUpdateInternal();
    }
}

void SelectedCharaInfoCharacterViewBase::ManualUpdateInternal() {
    const auto advance = [this](eState from, bool ready) {
        if (!ready || !IsAllowStateAdvance(from)) {
            return false;
        }
        ResetAllowStateAdvance(from);
        return true;
    };
    switch (m_State) {
    case eState::Prepare:
        if (advance(eState::Prepare, !IsPreparing())) {
            SetState(eState::Prepared);
        }
        break;
    case eState::Prepared:
        if (IsAllowStateAdvance(eState::Prepared)) {
            PlayIn(eState::Idle);
        }
        break;
    case eState::In:
        if (advance(eState::In, !IsAnimStateIn())) {
            FinishIn();
        }
        break;
    case eState::Out:
        if (advance(eState::Out, !IsAnimStateOut())) {
            FinishWait();
        }
        break;
    default: break;
    }
}

void SelectedCharaInfoCharacterViewBase::SetState(eState state) {
    ResetAllowStateAdvance(m_State);
    m_State = state;
    if (state == eState::Wait && IsAllowStateAdvance(eState::Wait) && m_CharaID >= 0) {
        RequestLoad(m_CharaID, m_WeaponID, eState::Idle, {});
    }
}

void SelectedCharaInfoCharacterViewBase::SetStateAndRegisterStateAutomaticAdvanceRange(
    eState state, eState toStateAutomaticallyAdvance) {
    SetState(state);
    RegisterStateAutomaticAdvanceRange(state, toStateAutomaticallyAdvance);
}

void SelectedCharaInfoCharacterViewBase::RegisterStateAutomaticAdvanceRange(eState begin, eState end) {
    if (begin == eState::Invalid || end == eState::Invalid) {
        return;
    }
    for (int s = ToInt(begin); s < ToInt(end) && s < ToInt(eState::Num); ++s) {
        Allow(static_cast<eState>(s), true);
    }
}

bool SelectedCharaInfoCharacterViewBase::IsAllowStateAdvance(eState state) const {
    return HasIndex(m_AllowStateAdvances, ToInt(state)) && m_AllowStateAdvances[ToInt(state)];
}

void SelectedCharaInfoCharacterViewBase::Allow(eState state, bool isAllowed) {
    if (HasIndex(m_AllowStateAdvances, ToInt(state))) {
        m_AllowStateAdvances[ToInt(state)] = isAllowed;
    }
}
