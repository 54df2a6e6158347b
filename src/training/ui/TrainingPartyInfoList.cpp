/*
 * Builds one row for each training slot and keeps its look in step with the slot: locked by level,
 * complete, running or free. Open creates and fills the rows; afterwards each row polls its slot
 * in Update, and a click calls the callback that fits the state at that moment. A running row that
 * is clicked marks itself as selected and refuses input until ResetSelectedParty or its own
 * completion restores it.
 */
#include "training/ui/TrainingPartyInfoList.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

FIELDS(TrainingPartyInfo, m_SelectionPanel, m_CompletePanel, m_LockPanel, m_Cover, m_CoverSelect, m_InfoPanel,
       m_textConditionMsg, m_imgText, m_button, m_Timer, m_TrainingName, m_spPartyNo);
REQUIRED(TrainingPartyInfo, m_SelectionPanel, m_CompletePanel, m_LockPanel, m_Cover, m_CoverSelect, m_button, m_Timer,
         m_TrainingName, m_textConditionMsg);
FIELDS(TrainingPartyInfoList, m_tfContent, m_TrainingPartyInfoTemplate);
REQUIRED(TrainingPartyInfoList, m_tfContent, m_TrainingPartyInfoTemplate);

void TrainingPartyInfo::SetData(const Ref<TrainingManager::SlotData>& data, int index) {
    m_slotData = data;
    m_indexNo = index;
    if (m_imgText && HasIndex(m_spPartyNo, index)) {
        m_imgText->SetSprite(m_spPartyNo[index]);
    }
    if (IsLocked()) {
        SetLockPanel();
        return;
    }
    ResetPanel();
    m_button->SetInteractable(true);
    // SetData may run again on the same row; without the clear, one click would call OnClickPanel
    // once for each run.
    m_button->OnClick().Clear();
    m_button->AddListerner(Bind(this, &TrainingPartyInfo::OnClickPanel));
    // Completion is tested before the order, so a slot for which both hold is shown as complete.
    if (m_slotData->IsPreComplete()) {
        SetComplatePanel();
    } else if (m_slotData->IsOrder()) {
        m_TrainingName->SetServedText(m_slotData->m_TrainingData.m_TrainingName);
        m_Timer->SetText(m_slotData->GetRemainAtToString());
    } else {
        m_TrainingName->SetText("");
        m_Timer->SetText(GameSystem::Inst()->DbMng()->GetTextCommon(eText_CommonDB::TrainingRemainTimeNoOrder));
    }
}

void TrainingPartyInfo::SetCallbacks(PartyCallback onSelect, PartyCallback onTraining, PartyCallback onComplete) {
    m_CBSelect = std::move(onSelect);
    m_CBTraining = std::move(onTraining);
    m_CBComplete = std::move(onComplete);
}

// A row without a slot does not count as locked. The needed level itself is enough: with 10
// needed, level 9 is locked and level 10 is open.
bool TrainingPartyInfo::IsLocked() const {
    return m_slotData && UserDataManager::Current().GetUserData()->Lv() < m_slotData->m_NeedPlayerLv;
}

// Leaves at most one of the five nodes on. An empty handle matches none of them, which is how
// ResetPanel hides them all.
void TrainingPartyInfo::ShowOnly(const Handle<Node>& panel) {
    for (const Handle<Node>& each : {m_SelectionPanel, m_CompletePanel, m_LockPanel, m_Cover, m_CoverSelect}) {
        each->SetActive(each == panel);
    }
}

// Reads the slot without a check, so call it only when IsLocked holds, which implies a slot.
void TrainingPartyInfo::SetLockPanel() {
    ShowOnly(m_LockPanel);
    if (m_InfoPanel) {
        m_InfoPanel->SetActive(false);
    }
    m_textConditionMsg->SetText(GameSystem::Inst()->DbMng()->GetTextMessage(
        eText_MessageDB::TrainingPartySelectScrollItemUnlockCondition, m_slotData->m_NeedPlayerLv));
    m_button->SetInteractable(false);
    m_TrainingName->SetText("");
    m_Timer->SetText("");
}

void TrainingPartyInfo::ResetPanel() {
    m_button->SetIsEnableInput(true);
    ShowOnly({});
    if (m_InfoPanel) {
        m_InfoPanel->SetActive(true);
    }
    if (IsLocked()) {
        SetLockPanel();
    } else if (m_slotData && m_slotData->IsPreComplete()) {
        SetComplatePanel();
    }
}

void TrainingPartyInfo::SetComplatePanel() {
    m_button->SetIsEnableInput(true);
    ShowOnly(m_CompletePanel);
    // Must follow ShowOnly, which has just switched the cover off along with the rest.
    m_Cover->SetActive(true);
    m_TrainingName->SetServedText(m_slotData->m_TrainingData.m_TrainingName);
    m_Timer->SetText(m_slotData->GetRemainAtToString());
}

void TrainingPartyInfo::SetSelctinPanel() {
    m_button->SetIsEnableInput(false);
    ShowOnly(m_SelectionPanel);
    m_CoverSelect->SetActive(true);
}

void TrainingPartyInfo::Update() {
    if (!m_slotData || IsLocked()) {
        return;
    }
    if (m_slotData->IsPreComplete()) {
        // The active panel serves as the mark that completion is already shown, so the switch is
        // made once and not at each update.
        if (!m_CompletePanel->IsActiveSelf()) {
            SetComplatePanel();
        }
    } else if (m_slotData->IsOrder()) {
        m_Timer->SetText(m_slotData->GetRemainAtToString());
    }
}

void TrainingPartyInfo::OnClickPanel() {
    if (!m_slotData) {
        return;
    }
    if (m_slotData->IsPreComplete()) {
        m_CBComplete(m_indexNo);
    } else if (m_slotData->IsOrder()) {
        m_CBTraining(m_indexNo);
        SetSelctinPanel();
    } else {
        m_CBSelect(m_indexNo);
    }
}

void TrainingPartyInfo::OnDestroy() {
    m_slotData = nullptr;
    m_CBSelect = m_CBTraining = m_CBComplete = {};
}

// The callbacks come in the reverse order of SetCallbacks. All three have the same type, so the
// compiler would not notice a swap.
void TrainingPartyInfoList::Open(PartyCallback CBComplete, PartyCallback CBTraining, PartyCallback CBSelect) {
    ResetPartyList();
    const auto& slots = GameSystem::Inst()->TrainingMng()->GetSlotList();
    for (int index = 0; index < Count(slots); ++index) {
        const Handle<TrainingPartyInfo> row = Instantiate(m_TrainingPartyInfoTemplate, m_tfContent);
        row->GetNode()->SetActive(true);
        row->SetData(slots[index], index);
        row->SetCallbacks(CBSelect, CBTraining, CBComplete);
        m_partyInfoList.push_back(row);
    }
}

void TrainingPartyInfoList::ResetPartyList() {
    // The handles go first, so the list keeps none to a row about to be destroyed.
    m_partyInfoList.clear();
    for (const Handle<Node>& child : m_tfContent->Children()) {
        // The row template may wait among them.
        if (child != m_TrainingPartyInfoTemplate->GetNode()) {
            child->Destroy();
        }
    }
}

void TrainingPartyInfoList::ResetSelectedParty() {
    for (const Handle<TrainingPartyInfo>& row : m_partyInfoList) {
        row->ResetPanel();
    }
}
