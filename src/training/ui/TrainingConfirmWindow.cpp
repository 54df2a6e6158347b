/*
 * Fills one window for three questions: cancel a training, finish it for gems, or restart with
 * orders that can't all be paid. Each SetData method sets the title, the window type, the visible
 * area and its own callback. The type then decides which callback Answer uses and whether Update
 * refreshes the remaining time. Retire and skip work on a single slot kept in m_slotData, while a
 * restart keeps a list of requests instead.
 */
#include "training/ui/TrainingConfirmWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

FIELDS(TrainingConfirmWindow, m_goSelectedSlotData, m_goViewAreaRetire, m_goViewAreaRestart, m_goViewAreaSkip, m_btnYes,
       m_btnNo, m_txtTitle, m_txtPartyName, m_txtTrainingName, m_txtEndAt, m_goPartyList, m_txtPartyNameList,
       m_txtTrainingNameList, m_txtGold, m_txtMRLPoint, m_txtGemBefore, m_txtGemAfter);
// The lists for the party rows aren't required; SetDataReStart goes by their actual sizes.
REQUIRED(TrainingConfirmWindow, m_goSelectedSlotData, m_goViewAreaRetire, m_goViewAreaRestart, m_goViewAreaSkip,
         m_btnYes, m_btnNo, m_txtTitle, m_txtPartyName, m_txtTrainingName, m_txtEndAt, m_txtGold, m_txtMRLPoint,
         m_txtGemBefore, m_txtGemAfter);

namespace {

TrainingManager& Manager() {
    return *GameSystem::Inst()->TrainingMng();
}

const DatabaseManager& Texts() {
    return *GameSystem::Inst()->DbMng();
}

} // namespace

void TrainingConfirmWindow::OnStart() {
    UIGroup::OnStart();
    m_btnYes->AddListerner(Bind(this, &TrainingConfirmWindow::OnClickYesButton));
    m_btnNo->AddListerner(Bind(this, &TrainingConfirmWindow::OnClickNoButton));
}

void TrainingConfirmWindow::Update() {
    UIGroup::Update();
    const bool countsDown =
        m_windowType == eWindowType::Type_RetireConfirm || m_windowType == eWindowType::Type_SkipConfirm;
    // The remaining time changes while the window is open, so its text is written anew on each
    // update. A restart has no single slot to count down.
    if (IsOpen() && countsDown && m_slotData) {
        m_txtEndAt->SetText(m_slotData->GetRemainAtToString());
    }
}

// `index` is the place in the slot list, counted from 0, while the party name counts from 1: index
// 0 shows party 1.
bool TrainingConfirmWindow::SetSlot(int index) {
    m_slotData = Manager().GetSlotDataAt(index);
    if (!m_slotData) {
        return false;
    }
    m_txtPartyName->SetText(Texts().GetTextCommon(eText_CommonDB::TrainingTrainingParty, index + 1));
    m_txtTrainingName->SetServedText(m_slotData->m_TrainingData.m_TrainingName);
    m_txtEndAt->SetText(m_slotData->GetRemainAtToString());
    return true;
}

void TrainingConfirmWindow::ShowArea(const Handle<Node>& area) {
    // The restart view covers several parties, so the block for one selected slot is hidden there.
    m_goSelectedSlotData->SetActive(area != m_goViewAreaRestart);
    for (const Handle<Node>& each : {m_goViewAreaRetire, m_goViewAreaRestart, m_goViewAreaSkip}) {
        each->SetActive(each == area);
    }
}

void TrainingConfirmWindow::SetDataRetire(int index, Callback<int> callback) {
    // Without a slot the method ends here, so title, type and callback keep their former values.
    if (!SetSlot(index)) {
        return;
    }
    m_txtTitle->SetText(Texts().GetTextMessage(eText_MessageDB::TrainingRetireConfirmTitle));
    m_windowType = eWindowType::Type_RetireConfirm;
    ShowArea(m_goViewAreaRetire);
    m_CBOnClickRetireWindowBtn = std::move(callback);
}

void TrainingConfirmWindow::SetDataSkip(int index, Callback<int> callback) {
    if (!SetSlot(index)) {
        return;
    }
    m_txtTitle->SetText(Texts().GetTextMessage(eText_MessageDB::TrainingQuickConfirmTitle));
    m_windowType = eWindowType::Type_SkipConfirm;
    const int64_t gems = UserDataManager::Current().GetUserData()->Gem();
    // The result may be negative and is then shown in the style for not enough: 30 gems and a
    // price of 50 give -20. This affects only the text, not the buttons.
    const int64_t after = gems - m_slotData->m_TrainingData.m_SkipGem;
    m_txtGemBefore->SetText(UIUtility::GemValueToString(gems, true));
    const std::string afterText = UIUtility::GemValueToString(after, true);
    m_txtGemAfter->SetText(after < 0 ? UIUtility::GetNotEnoughString(afterText) : afterText);
    ShowArea(m_goViewAreaSkip);
    m_CBOnClickSkipWindowBtn = std::move(callback);
}

void TrainingConfirmWindow::SetDataReStart(const RequestList& outRequestList, const RequestList& requestList,
                                           Callback<int, const RequestList&> callback, int64_t gold, int64_t MRLPoint) {
    m_txtTitle->SetText(Texts().GetTextMessage(eText_MessageDB::TrainingFailedReStartTitle));
    // The window keeps its own copy, since the answer comes long after this call has returned.
    m_RequestTrainingData = requestList;
    m_windowType = eWindowType::Type_ReStartConfirm;
    m_slotData = nullptr;
    // The rows in the layout set the limit. With 3 rows and 2 unpaid orders the third row is
    // hidden; with 4 orders the fourth isn't listed.
    for (int row = 0; row < Count(m_goPartyList); ++row) {
        const bool isShown = row < Count(outRequestList);
        m_goPartyList[row]->SetActive(isShown);
        if (!isShown) {
            continue;
        }
        const auto& request = outRequestList[row];
        std::string trainingName;
        // The training may be missing from the current list, so the completed data is searched
        // next. If neither has it, the name stays empty.
        if (const auto training = Manager().GetTrainingData(request.trainingId)) {
            trainingName = training->m_TrainingName;
        } else if (const auto completed = Manager().GetCompletedData(request.trainingId)) {
            trainingName = completed->m_TrainingName;
        }
        if (HasIndex(m_txtPartyNameList, row)) {
            // A request carries the server's slot id, which must be turned into a list place
            // before 1 is added for the party number.
            m_txtPartyNameList[row]->SetText(Texts().GetTextCommon(
                eText_CommonDB::TrainingResultTabName, Manager().GetSlotListIndexFromID(request.slotId) + 1));
        }
        if (HasIndex(m_txtTrainingNameList, row)) {
            m_txtTrainingNameList[row]->SetServedText(trainingName);
        }
    }
    m_txtGold->SetText(UIUtility::GoldValueToString(gold, false));
    m_txtMRLPoint->SetText(UIUtility::MPValueToString(MRLPoint, false));
    ShowArea(m_goViewAreaRestart);
    m_CBOnClickReStartWindowBtn = std::move(callback);
}

// The callback runs for a no as well, so the receiver has to look at the answer. The window closes
// only after the callback returns.
void TrainingConfirmWindow::Answer(int answer) {
    switch (m_windowType) {
    case eWindowType::Type_SkipConfirm: m_CBOnClickSkipWindowBtn(answer); break;
    case eWindowType::Type_ReStartConfirm: m_CBOnClickReStartWindowBtn(answer, m_RequestTrainingData); break;
    case eWindowType::Type_RetireConfirm: m_CBOnClickRetireWindowBtn(answer); break;
    }
    Close();
}

// Callbacks are let go here so that the window doesn't hold on to what they are bound to.
void TrainingConfirmWindow::OnDestroy() {
    m_CBOnClickRetireWindowBtn = {};
    m_CBOnClickReStartWindowBtn = {};
    m_CBOnClickSkipWindowBtn = {};
    UIGroup::OnDestroy();
}
