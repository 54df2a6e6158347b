/*
 * Shows the character picker for one party slot and applies the result to the party. The picker is
 * loaded as a child scene once and then kept by m_Owner, so later visits go straight to PlayIn.
 * The slot is given by the party index in LocalSaveData and the member index in GlobalParam, which
 * are read when the picker opens and again after it has closed. Picks go through EditManager, and
 * this state itself requests sending the parties only for a shortcut.
 */
#include "quest/scene/confirm/QuestState_CharaListPartyEdit.h"

#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "party/EditManager.h"
#include "party/chara_list/CharaListUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

int QuestState_CharaListPartyEdit::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // The picker stays loaded once it has been.
        if (m_Owner.CharaListUI()) {
            ChangeStep(eStep::PlayIn);
            break;
        }
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait:
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
            SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Main: return UpdateMain();
    }
    return STAY;
}

void QuestState_CharaListPartyEdit::UpdatePlayIn() {
    // On the first visit the component has to be looked up in the scene just activated; afterwards
    // the owner already has it.
    if (!m_Owner.CharaListUI()) {
        m_Owner.SetCharaListUI(
            UIUtility::GetMenuComponent<CharaListUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName));
    }
    const Handle<CharaListUI>& picker = m_Owner.CharaListUI();
    // The step is still PlayIn, so the lookup is tried again at the next update.
    if (!picker) {
        return;
    }
    picker->SetPartyEditMode(LocalSaveData::Inst()->SelectedPartyIndex(),
                             GameSystem::Inst()->GlobalParam()->SelectedPartyMemberIndex());
    picker->Setup(false);
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_CharaListPartyEdit::OnClickBackButton));
    picker->PlayIn();
    ChangeStep(eStep::Main);
}

int QuestState_CharaListPartyEdit::UpdateMain() {
    const Handle<CharaListUI>& picker = m_Owner.CharaListUI();
    if (!picker->IsMenuEnd()) {
        return STAY;
    }
    // Stops the step machine before a state is returned, so a further update does nothing until
    // OnStateEnter.
    ChangeStep(eStep::None);
    // Tested ahead of the edit below, so a shortcut leaves without applying whatever button the
    // picker reports.
    if (Header()->IsSelectedShortCut()) {
        return GameStateMain::COMMON_STATE_FINAL;
    }
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    const int partyIndex = LocalSaveData::Inst()->SelectedPartyIndex();
    const int slot = GameSystem::Inst()->GlobalParam()->SelectedPartyMemberIndex();
    // A party index outside the list skips the edit but still returns to the confirmation.
    if (HasIndex(parties, partyIndex)) {
        EditManager& edits = *GameSystem::Inst()->EditMng();
        switch (picker->SelectButton()) {
        case CharaListUI::eButton::Chara:
            edits.AssignPartyMember(parties[partyIndex], slot, picker->SelectCharaMngID());
            break;
        case CharaListUI::eButton::Remove: edits.RemovePartyMember(parties[partyIndex], slot); break;
        // Closed without a choice, the picker leaves the party as it was.
        default: break;
        }
    }
    return QuestMain::STATE_QUEST_CONFIRM;
}

void QuestState_CharaListPartyEdit::OnClickBackButton(bool isCallFromShortCut) {
    if (isCallFromShortCut) {
        // A shortcut bypasses the confirmation, which otherwise sends the parties, so they are
        // sent from here and closing the picker is left to the callback.
        GameSystem::Inst()->EditMng()->Request_BattlePartySetAll(
            Bind(this, &QuestState_CharaListPartyEdit::GoToMenuEnd),
            Bind(this, &QuestState_CharaListPartyEdit::OnCanceledPartyEditSave));
        return;
    }
    GoToMenuEnd();
}

void QuestState_CharaListPartyEdit::GoToMenuEnd() {
    m_Owner.CharaListUI()->PlayOut();
}
