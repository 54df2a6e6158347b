/*
 * Runs the character list screen for four uses: picking a party member, picking a support member,
 * viewing, and choosing whose look to change. OnStateUpdate loads the child scene unless EditMain
 * still holds the screen, sets the screen up, waits for it to play out and then asks
 * DecideNextState where to go. The back button starts the screen's exit, or a save first when a
 * shortcut leaves a party list. The choice is read only after the exit. The viewing list unloads
 * the child scene, while the others leave it loaded.
 */
#include "party/edit/EditState_CharaList.h"

#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "party/EditManager.h"
#include "party/chara_list/CharaListUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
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

/// Empty for an index without a party.
template <class Party>
Ref<Party> PartyAt(const std::vector<Ref<Party>>& parties, int index) {
    return HasIndex(parties, index) ? parties[index] : nullptr;
}

Ref<UserBattlePartyData> EditedBattleParty() {
    return PartyAt(UserDataManager::Current().UserBattlePartyDatas(), LocalSaveData::Inst()->SelectedPartyIndex());
}

Ref<UserSupportPartyData> EditedSupportParty() {
    return PartyAt(UserDataManager::Current().UserSupportPartyDatas(), HandOver().SelectedSupportPartyIndex());
}

} // namespace

// Takes at most one step per update and returns STAY until the next state is known. Step None does
// nothing, which keeps a finished state from deciding twice.
int EditState_CharaListBase::OnStateUpdate() {
    const auto loader = SceneLoader::Inst();
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // An earlier list state may have left the screen loaded, and then the child scene is not
        // loaded again.
        if (UI()) {
            m_Step = eStep::PlayIn;
            break;
        }
        loader->AdditiveChildSceneAsync(m_ChildSceneID);
        m_Step = eStep::LoadWait;
        break;
    case eStep::LoadWait:
        if (loader->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
            loader->ActivationChildScene(m_ChildSceneID);
            m_Step = eStep::PlayIn;
        }
        break;
    case eStep::PlayIn:
        // The screen may not be found at once after the activation, so this step repeats until it
        // is.
        if (FindScreen()) {
            SetupScreen();
            m_Step = eStep::Main;
        }
        break;
    case eStep::Main:
        if (UI()->IsMenuEnd()) {
            return DecideNextState();
        }
        break;
    case eStep::UnloadChildSceneWait:
        if (loader->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            m_Step = eStep::None;
            return m_NextState;
        }
        break;
    }
    return STAY;
}

bool EditState_CharaListBase::FindScreen() {
    if (!UI()) {
        m_Owner.SetCharaListUI(
            UIUtility::GetMenuComponent<CharaListUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName));
    }
    return static_cast<bool>(UI());
}

void EditState_CharaListBase::RegisterBackButton() {
    Header()->SetBackButtonCallBack(Bind(this, &EditState_CharaListBase::OnClickBackButton));
}

bool EditState_CharaListBase::IsShortCutSelected() {
    return Header()->IsSelectedShortCut();
}

void EditState_CharaListPartyEditBase::SetupScreen() {
    SetListEditMode();
    UI()->Setup(false);
    RegisterBackButton();
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::CharaList);
    UI()->PlayIn();
}

// A shortcut leaves the scene without applying a choice from the list. Otherwise the choice goes
// into the party before the default next state is returned.
int EditState_CharaListPartyEditBase::DecideNextState() {
    m_Step = eStep::None;
    if (IsShortCutSelected()) {
        return GameStateMain::COMMON_STATE_FINAL;
    }
    OnStateUpdateMainOnClickButton();
    return GetDefaultNextSceneState();
}

void EditState_CharaListPartyEditBase::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    UI()->PlayOut();
}

// A shortcut has to save before it leaves. SaveParties passes GoToMenuEnd as its callback, and
// once the screen has played out DecideNextState sees the shortcut and ends the scene.
void EditState_CharaListPartyEditBase::OnClickBackButton(bool isCallFromShortCut) {
    if (isCallFromShortCut) {
        SaveParties();
        return;
    }
    // The list then ends with no choice, and the party stays as it was.
    GoToMenuEnd();
}

void EditState_CharaListPartyEdit::SetListEditMode() {
    UI()->SetPartyEditMode(LocalSaveData::Inst()->SelectedPartyIndex(), HandOver().SelectedPartyMemberIndex());
}

// The member index set before the list opened says which place changes. With member 2 and a tap on
// character 5001, AssignPartyMember gets 2 and 5001; with no choice the party is left alone.
void EditState_CharaListPartyEdit::OnStateUpdateMainOnClickButton() {
    const Ref<UserBattlePartyData> party = EditedBattleParty();
    if (!party) {
        return;
    }
    const int member = HandOver().SelectedPartyMemberIndex();
    switch (UI()->SelectButton()) {
    case CharaListUI::eButton::Chara: Edits().AssignPartyMember(party, member, UI()->SelectCharaMngID()); break;
    case CharaListUI::eButton::Remove: Edits().RemovePartyMember(party, member); break;
    default: break;
    }
}

// If the player refuses the save, the second callback drops the shortcut and the list stays up,
// since nothing plays it out.
void EditState_CharaListPartyEdit::SaveParties() {
    Edits().Request_BattlePartySetAll(Bind(this, &EditState_CharaListPartyEdit::GoToMenuEnd),
                                      Bind(this, &EditState_CharaListPartyEdit::OnCanceledPartyEditSave));
}

void EditState_CharaListSupportEdit::SetListEditMode() {
    UI()->SetSupportEditMode(HandOver().SelectedSupportPartyIndex(), HandOver().SelectedSupportPartyMemberIndex());
}

void EditState_CharaListSupportEdit::OnStateUpdateMainOnClickButton() {
    const Ref<UserSupportPartyData> party = EditedSupportParty();
    if (!party) {
        return;
    }
    const int member = HandOver().SelectedSupportPartyMemberIndex();
    switch (UI()->SelectButton()) {
    case CharaListUI::eButton::Chara: Edits().AssignSupportPartyMember(party, member, UI()->SelectCharaMngID()); break;
    case CharaListUI::eButton::Remove: Edits().RemoveSupportPartyMember(party, member); break;
    default: break;
    }
}

void EditState_CharaListSupportEdit::SaveParties() {
    Edits().Request_SupportPartySetAll(Bind(this, &EditState_CharaListSupportEdit::GoToMenuEnd));
}

// Viewing puts the growth choices back to the defaults that EditMain sets on its start.
void EditState_CharaListView::OnStateEnter() {
    EditState_CharaListBase::OnStateEnter();
    m_Owner.SetEnhanceType(EditMain::eEnhanceType::Status);
    m_Owner.SetCharaListType(EditMain::eCharaListType::Upgrade);
}

void EditState_CharaListView::SetupScreen() {
    UI()->SetViewMode();
    UI()->Setup(false);
    Header()->Open();
    Header()->SetSceneInfo(eBackButtonIconType::Home, eSceneInfo::CharaList);
    RegisterBackButton();
    UI()->PlayIn();
}

// Leaving takes two stages: this returns STAY, and OnStateUpdate returns m_NextState once the
// unload is complete. Destroy must come before the handle is cleared, because UI() depends on it.
// The empty handle also makes a later list state load the child scene again.
int EditState_CharaListView::DecideNextState() {
    m_Owner.SetNextTransitSceneID(eSceneID::Menu);
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    UI()->Destroy();
    m_Owner.SetCharaListUI(nullptr);
    SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
    m_Step = eStep::UnloadChildSceneWait;
    return STAY;
}

void EditState_CharaListView::OnClickBackButton(bool /*isCallFromShortCut*/) {
    UI()->PlayOut();
}

void EditState_CharaListViewChange::SetupScreen() {
    UI()->SetViewChangeMode();
    UI()->Setup(false);
    RegisterBackButton();
    UI()->PlayIn();
    GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_CHARA_VIEWCHANGE);
}

// Hands the tapped character to the look screen through the global parameters, and goes back to
// the edit top if there was no choice. The list screen stays loaded either way.
int EditState_CharaListViewChange::DecideNextState() {
    m_Step = eStep::None;
    if (IsShortCutSelected()) {
        return GameStateMain::COMMON_STATE_FINAL;
    }
    if (UI()->SelectButton() == CharaListUI::eButton::Chara) {
        HandOver().SetSelectedCharaMngID(UI()->SelectCharaMngID());
        return EditMain::STATE_VIEWCHANGE;
    }
    return EditMain::STATE_EDIT_TOP;
}

void EditState_CharaListViewChange::OnClickBackButton(bool /*isCallFromShortCut*/) {
    UI()->PlayOut();
}
