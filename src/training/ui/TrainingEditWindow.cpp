/*
 * Edits one party's members on a working copy kept in the icons themselves. SetData fills the
 * icons from the slot, a click on an icon opens the character picker for that place, and the
 * picker's answer is written back to the same icon. The manager's slot is not written here: Decide
 * hands the icons' IDs to the callback given to SetData, while Cancel closes without calling it.
 */
#include "training/ui/TrainingEditWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "training/TrainingManager.h"
#include "training/ui/TrainingCharaIcon.h"
#include "training/ui/TrainingUI.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/GlobalUI.h"

FIELDS(TrainingEditWindow, m_icon, m_btnDecide, m_btnCancel, m_CharaListWindow, m_txtTitle);
REQUIRED(TrainingEditWindow, m_btnDecide, m_btnCancel, m_CharaListWindow);

namespace {

TrainingManager& Manager() {
    return *GameSystem::Inst()->TrainingMng();
}

} // namespace

void TrainingEditWindow::OnStart() {
    UIGroup::OnStart();
    m_btnDecide->AddListerner(Bind(this, &TrainingEditWindow::OnClickDecide));
    m_btnCancel->AddListerner(Bind(this, &TrainingEditWindow::OnClickCancel));
}

// `index` counts from 0 but the title counts from 1, so index 2 is titled with 3.
void TrainingEditWindow::SetData(int index, Callback<const MngIDs&> callback) {
    m_SelectedPartyIndex = index;
    m_CBPartyDecide = std::move(callback);
    if (m_txtTitle) {
        m_txtTitle->SetText(
            GameSystem::Inst()->DbMng()->GetTextCommon(eText_CommonDB::TrainingTrainingParty, index + 1));
    }
    const Ref<TrainingManager::SlotData> slot = Manager().GetSlotDataAt(index);
    // Without a slot the party is shown as SLOT_CHARA_MAX empty places; -1 is the ID of an empty
    // place.
    const MngIDs members = slot ? slot->m_CharaMngIDs : MngIDs(TrainingManager::SLOT_CHARA_MAX, -1);
    for (int place = 0; place < Count(m_icon); ++place) {
        const int64_t member = HasIndex(members, place) ? members[place] : -1;
        m_icon[place]->SetData(place, member, true);
        m_icon[place]->SetTrainningTag(Manager().GetTrainingPartyIndexFromMngID(member, index));
        m_icon[place]->SetBtnCallback(Bind(this, &TrainingEditWindow::OnClickIcon));
    }
}

void TrainingEditWindow::OnClickIcon(int iconIndex, int64_t mngID) {
    std::vector<MngIDs> lists = Manager().GetAllSlotCharaIDs(m_SelectedPartyIndex);
    // Checked before the handlers are added, so an index out of range leaves nothing subscribed.
    if (!HasIndex(lists, m_SelectedPartyIndex) || !HasIndex(lists[m_SelectedPartyIndex], iconIndex)) {
        return;
    }
    m_SelectedIconIndex = iconIndex;
    m_CharaListWindow->OnClickChara() += Bind(this, &TrainingEditWindow::OnClickChara);
    m_CharaListWindow->OnClickRemove() += Bind(this, &TrainingEditWindow::OnClickRemove);
    m_CharaListWindow->OnEnd() += Bind(this, &TrainingEditWindow::CharaListOnClose);
    // The manager's list lacks the changes not yet decided, so this party's entry is replaced with
    // what the icons hold now.
    lists[m_SelectedPartyIndex] = GetNowCharaMngIDList();
    m_CharaListWindow->OpenTraining(lists, m_SelectedPartyIndex, iconIndex, 0);
    TrainingUI::ShowWithScreen(*this, false);
}

TrainingEditWindow::MngIDs TrainingEditWindow::GetNowCharaMngIDList() const {
    MngIDs members;
    std::ranges::transform(m_icon, std::back_inserter(members), [](const auto& icon) { return icon->CharaMngID(); });
    return members;
}

void TrainingEditWindow::OnClickChara(int64_t mngID) {
    if (HasIndex(m_icon, m_SelectedIconIndex)) {
        m_icon[m_SelectedIconIndex]->SetData(m_SelectedIconIndex, mngID, true);
        m_icon[m_SelectedIconIndex]->SetTrainningTag(
            Manager().GetTrainingPartyIndexFromMngID(mngID, m_SelectedPartyIndex));
    }
    // With the index back at -1, a further pick changes no icon until another place is clicked.
    m_SelectedIconIndex = -1;
}

void TrainingEditWindow::OnClickRemove() {
    if (HasIndex(m_icon, m_SelectedIconIndex)) {
        m_icon[m_SelectedIconIndex]->SetData(m_SelectedIconIndex, -1, true);
        m_icon[m_SelectedIconIndex]->SetTrainningTag(-1);
    }
    m_SelectedIconIndex = -1;
}

// Undoes the three subscriptions of OnClickIcon. Left in place, they would pile up with each
// opening and run more than once for a pick. Removal relies on two Binds of the same object and
// method comparing equal.
void TrainingEditWindow::Unsubscribe() {
    m_CharaListWindow->OnClickChara() -= Bind(this, &TrainingEditWindow::OnClickChara);
    m_CharaListWindow->OnClickRemove() -= Bind(this, &TrainingEditWindow::OnClickRemove);
    m_CharaListWindow->OnEnd() -= Bind(this, &TrainingEditWindow::CharaListOnClose);
}

void TrainingEditWindow::CharaListOnClose() {
    m_SelectedIconIndex = -1;
    Unsubscribe();
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    if (header->IsSelectedShortCut()) {
        // The header leaves the scene; nothing comes back.
        header->ClearSceneInfoStack();
        return;
    }
    TrainingUI::ShowWithScreen(*this, true);
}

void TrainingEditWindow::OnClickDecide() {
    m_CBPartyDecide(GetNowCharaMngIDList());
    Close();
}

// Releases the callback, and with it whatever it captured, before the base class tears down.
void TrainingEditWindow::OnDestroy() {
    m_CBPartyDecide = {};
    UIGroup::OnDestroy();
}
