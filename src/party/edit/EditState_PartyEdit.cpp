/*
 * Runs the party screens: the shared base sets up the screen, its events and the next state, and
 * the two derived classes decide where selections are kept and which requests are sent. The back
 * button saves first, and the screen plays out from the save's callback; a click reported by the
 * screen plays it out at once. Only after the play-out does EditState_Screen call DecideNextState,
 * which stores the selection for the character list. A rename runs beside this and leaves the
 * state where it is.
 */
#include "party/edit/EditState_PartyEdit.h"

#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "net/endpoints/FriendEndpoints.h"
#include "party/EditManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

GameGlobalParameter& HandOver() {
    return *GameSystem::Inst()->GlobalParam();
}

EditManager& Edits() {
    return *GameSystem::Inst()->EditMng();
}

// Gives null for an index outside the list, which the rename code takes as nothing to name.
template <class Party>
Ref<Party> PartyAt(const std::vector<Ref<Party>>& parties, int index) {
    return HasIndex(parties, index) ? parties[index] : nullptr;
}

} // namespace

template <class UIType>
void EditState_PartyEditBase<UIType>::SetSceneInfo() {
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::PartyEdit);
}

template <class UIType>
void EditState_PartyEditBase<UIType>::SetupScreen() {
    this->m_UI->Setup(PartyEditUIBase::eMode::Edit, -1, nullptr);
    // The handler is bound to the base's virtual method, so a rename reaches the battle or the
    // support request according to the object.
    this->m_UI->OnDecideNameChange() += Bind(this, &EditState_PartyEditBase::RequestSetPartyName);
    this->m_UI->OnClickButton() += Bind(this, &EditState_PartyEditBase::GoToMenuEnd);
    Header()->SetBackButtonCallBack(Bind(this, &EditState_PartyEditBase::OnClickBackButton));
    SetSceneInfo();
    this->m_UI->PlayIn();
    OpenTutorialTipsWindow();
}

template <class UIType>
int EditState_PartyEditBase<UIType>::DecideNextState() {
    // The selection is read while the screen still exists, since UnloadThen starts its removal.
    // Picking member 2 of party 1, for example, stores 1 and 2 with the managed id picked and goes
    // on to GetCharaListSceneId().
    SetSelectedPartyIndex(this->m_UI->SelectPartyIndex());
    SetSelectedPartyMemberIndex(this->m_UI->SelectCharaIndex());
    SetSelectedCharaMngId(this->m_UI->SelectCharaMngID());
    int next = EditMain::STATE_EDIT_TOP;
    // A shortcut outranks the button: the scene ends even if a character was picked.
    if (Header()->IsSelectedShortCut()) {
        next = GameStateMain::COMMON_STATE_FINAL;
    } else if (this->m_UI->SelectButton() == PartyEditUIBase::eButton::Chara) {
        next = GetCharaListSceneId();
    }
    this->UnloadThen(next);
    return EditState::STAY;
}

template <class UIType>
void EditState_PartyEditBase<UIType>::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    this->m_UI->PlayOut();
}

template <class UIType>
void EditState_PartyEditBase<UIType>::OnClickBackButton(bool /*isCallFromShortCut*/) {
    // Set before the save, because DecideNextState reads the button after the play-out; without a
    // shortcut, anything but Chara leads to the edit top there.
    this->m_UI->SetSelectButton(PartyEditUIBase::eButton::Back);
    SaveAndLeave();
}

template <class UIType>
void EditState_PartyEditBase<UIType>::OnRenamed(const WWWTypes::ResultCode& result) {
    // A refused word gets its own text, and on any failure the window stays open for another name.
    if (result == WWWTypes::ResultCode::NG_WORD) {
        const DatabaseManager& db = *GameSystem::Inst()->DbMng();
        APIUtility::ShowErrorWindowOk(db.GetTextMessage(eText_MessageDB::NgWordError),
                                      ResultExtension::ToMessageString(result));
        return;
    }
    if (result != WWWTypes::ResultCode::SUCCESS) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(result));
        return;
    }
    this->m_UI->CloseNameChangeWindow();
}

// The template's methods are defined here and not in the header, so each screen type used
// elsewhere has to be instantiated here or it will not link.
template class EditState_PartyEditBase<PartyEditUI>;
template class EditState_PartyEditBase<SupportEditUI>;

void EditState_PartyEdit::SetSceneInfo() {
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::PartyEdit);
}

void EditState_PartyEdit::SetSelectedPartyIndex(int index) {
    // The battle party's index goes to the local save and is written at once; the member index and
    // the character id go to GlobalParam.
    LocalSaveData::Inst()->SetSelectedPartyIndex(index);
    LocalSaveData::Inst()->Save();
}

void EditState_PartyEdit::SetSelectedPartyMemberIndex(int index) {
    HandOver().SetSelectedPartyMemberIndex(index);
}

void EditState_PartyEdit::SetSelectedCharaMngId(int64_t mngID) {
    HandOver().SetSelectedCharaMngID(mngID);
}

void EditState_PartyEdit::OpenTutorialTipsWindow() {
    GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_PARTY_EDIT);
}

void EditState_PartyEdit::SaveAndLeave() {
    // The screen stays up until the request manager calls back: GoToMenuEnd plays it out, while a
    // cancel goes to OnCanceledPartyEditSave instead.
    Edits().Request_BattlePartySetAll(Bind(this, &EditState_PartyEdit::GoToMenuEnd),
                                      Bind(this, &EditState_PartyEdit::OnCanceledPartyEditSave));
}

void EditState_PartyEdit::RequestSetPartyName(const std::string& name) {
    const auto party = PartyAt(UserDataManager::Current().UserBattlePartyDatas(), m_UI->SelectPartyIndex());
    if (!party) {
        return;
    }
    // Kept for the answer's handler, which sets it on the local party only if the server accepts.
    m_RequestedPartyName = name;
    APIUtility::RequestWithIndicator(
        PlayerRequest::Battlepartysetname({.managedBattlePartyId = party->MngID(), .name = name},
                                          Bind(this, &EditState_PartyEdit::OnResponse_BattlePartySetName)));
}

void EditState_PartyEdit::OnResponse_BattlePartySetName(const Ref<CorvelwwwParam>& param) {
    const auto response = PlayerResponse::Battlepartysetname(param);
    if (!response) {
        return;
    }
    if (response->IsSuccess()) {
        // The answer names the party on show when it arrives.
        if (const auto party = PartyAt(UserDataManager::Current().UserBattlePartyDatas(), m_UI->SelectPartyIndex())) {
            party->SetPartyName(m_RequestedPartyName);
        }
    }
    // OnRenamed gets failures too, as it both shows the error and closes the window.
    OnRenamed(response->GetResult());
}

void EditState_SupportEdit::SetSceneInfo() {
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::SupportEdit);
}

void EditState_SupportEdit::SetSelectedPartyIndex(int index) {
    HandOver().SetSelectedSupportPartyIndex(index);
}

void EditState_SupportEdit::SetSelectedPartyMemberIndex(int index) {
    HandOver().SetSelectedSupportPartyMemberIndex(index);
}

void EditState_SupportEdit::SetSelectedCharaMngId(int64_t mngID) {
    HandOver().SetSelectedSupportCharaMngID(mngID);
}

void EditState_SupportEdit::OpenTutorialTipsWindow() {
    GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_SUPPORT_EDIT);
}

void EditState_SupportEdit::SaveAndLeave() {
    // The page on show becomes the active support party.
    HandOver().SetSelectedSupportPartyIndex(m_UI->SelectPartyIndex());
    // No cancel handler is passed here, unlike in the battle parties' save.
    Edits().Request_SupportPartySetAll(Bind(this, &EditState_SupportEdit::GoToMenuEnd));
}

void EditState_SupportEdit::RequestSetPartyName(const std::string& name) {
    const auto party = PartyAt(UserDataManager::Current().UserSupportPartyDatas(), m_UI->SelectPartyIndex());
    if (!party) {
        return;
    }
    m_RequestedPartyName = name;
    APIUtility::RequestWithIndicator(
        SupportcharacterRequest::Setname({.managedSupportId = party->MngID(), .name = name},
                                         Bind(this, &EditState_SupportEdit::OnResponse_SupportPartySetName)));
}

void EditState_SupportEdit::OnResponse_SupportPartySetName(const Ref<CorvelwwwParam>& param) {
    const auto response = SupportcharacterResponse::Setname(param);
    if (!response) {
        return;
    }
    if (response->IsSuccess()) {
        if (const auto party = PartyAt(UserDataManager::Current().UserSupportPartyDatas(), m_UI->SelectPartyIndex())) {
            party->SetPartyName(m_RequestedPartyName);
        }
    }
    OnRenamed(response->GetResult());
}

void EditState_SupportEdit::OnDispose() {
    // Marks the cache of bust sprites for clearing when the support screen goes; the base then
    // drops m_UI.
    GameSystem::Inst()->SpriteMng()->ForceSetCacheClearFlg(SpriteManager::eSpriteType::Bust);
    EditState_PartyEditBase::OnDispose();
}
