/*
 * Takes one quest from the player's choice to the server's answer. Order stores its arguments,
 * runs CheckQuestLogAdd and, if that passes, sends a story order, passes at once, asks about the
 * key item or calls Request. OnResponse_QuestLogAdd turns the reply into a call of a stored
 * callback, after a window when the server refused. The order lives in members because answers and
 * replies come later, so a new Order overwrites one that is still pending.
 */
#include "quest/model/QuestOrderProcess.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "shop/store/stamina/StaminaShopPlayer.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"

namespace {

using QuestDefine::eQuestLogAddResult;
using eType = CommonMessageWindow::eType;

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

const std::string& ItemName(int itemID) {
    return ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), itemID).m_Name;
}

// The stamina sent with the order. It must follow the same rule as CheckQuestLogAdd, which tests
// the player's stamina against this amount. A reduction that exists but is not available leaves
// the full price.
int Cost(const QuestData& quest) {
    const Ref<StaminaReduction> reduction = Quests().GetStaminaReductionFromQuestID(quest.m_Param.m_ID);
    return reduction && reduction->m_IsAvailable ? QuestUtility::CalcReducedStamina(quest.m_Param.m_Stamina)
                                                 : quest.m_Param.m_Stamina;
}

bool HasKeyItem(const QuestData& quest) {
    return quest.m_Param.m_KeyItemID != -1;
}

} // namespace

bool QuestOrderProcess::Order(int questID, int64_t partyMngID, int64_t friendCharaMngID, int64_t questNpcID,
                              bool isConfirmExKeyItem, Callback<> onOrderSuccess,
                              Callback<eReturnLogAdd> onOrderFailed) {
    m_OrderQuestID = questID;
    m_OrderPartyMngID = partyMngID;
    m_OrderFriendCharaMngID = friendCharaMngID;
    m_OrderQuestNpcID = questNpcID;
    m_IsConfirmExKeyItem = isConfirmExKeyItem;
    m_OnOrderSuccess = std::move(onOrderSuccess);
    m_OnOrderFailed = std::move(onOrderFailed);
    // Cleared before the early returns, so IsAdvOnly does not repeat the answer of an earlier
    // order when this one is refused.
    m_IsAdvOnly = false;

    const Ref<QuestData> quest = Quests().GetQuestData(questID);
    if (!quest) {
        return false;
    }
    const Ref<EventData> event = quest->IsEventQuest() ? Quests().GetEventData(quest->m_EventID) : nullptr;
    const DatabaseManager& db = DatabaseManager::Current();
    CommonMessageWindow& window = *GameSystem::Inst()->CmnMsgWindow();
    switch (
        QuestUtility::CheckQuestLogAdd(quest, event, partyMngID, Quests().GetStaminaReductionFromQuestID(questID))) {
    case eQuestLogAddResult::AnyExConditionError:
        window.Open(eType::OK, db.GetTextMessage(eText_MessageDB::QuestConditionErrTitle),
                    db.GetTextMessage(eText_MessageDB::QuestConditionErr), "");
        return false;
    case eQuestLogAddResult::KeyItemIsShort:
        window.Open(eType::OK, db.GetTextMessage(eText_MessageDB::QuestConditionErrTitle),
                    db.GetTextMessage(
                        eText_MessageDB::QuestConditionErrItemIsShort, ItemName(quest->m_Param.m_KeyItemID),
                        UserDataManager::Current().GetItemNum(quest->m_Param.m_KeyItemID), quest->m_Param.m_KeyItemNum),
                    "");
        return false;
    case eQuestLogAddResult::StaminaIsShort: StaminaShopPlayer::Inst()->Open(); return false;
    case eQuestLogAddResult::Success: break;
    }

    // Comes before the test for a missing party, so a story is sent to the server even when
    // partyMngID is -1.
    if (quest->m_Param.m_IsAdvOnly == 1) {
        m_IsAdvOnly = true;
        Quests().Request_QuestLogAddAdvOnly(quest->IsEventQuest(), questID, event ? event->m_EventID : -1,
                                            Bind(this, &QuestOrderProcess::OnResponse_QuestLogAdd));
        return true;
    }
    if (partyMngID == -1) {
        // The member is emptied before the callback runs, so a callback that starts another Order
        // does not have its new callback wiped afterwards.
        std::exchange(m_OnOrderSuccess, {})();
        return true;
    }
    // The check above has made sure that enough are owned, so the second number is not negative:
    // with 5 owned and 2 needed, the window shows 5 and 3. Order returns false although Yes may
    // still send the order; another answer drops it without calling either callback.
    if (m_IsConfirmExKeyItem && HasKeyItem(*quest)) {
        const int owned = UserDataManager::Current().GetItemNum(quest->m_Param.m_KeyItemID);
        window.Open(eType::YES_NO, db.GetTextMessage(eText_MessageDB::QuestConditionTitle),
                    db.GetTextMessage(eText_MessageDB::QuestCondition, ItemName(quest->m_Param.m_KeyItemID),
                                      UIUtility::ItemHaveNumToString(owned, false),
                                      UIUtility::ItemHaveNumToString(owned - quest->m_Param.m_KeyItemNum, false)),
                    "", Bind(this, [this](int answer) {
                        if (answer == CommonMessageWindow::ANSWER_YES) {
                            Request();
                        }
                    }));
        return false;
    }
    Request();
    return true;
}

// Looks the quest up again by ID, because the list may have been replaced while a window was open;
// a quest that has gone by then ends the order silently. The reduction is read afresh too, so the
// cost is that of the moment of sending.
void QuestOrderProcess::Request() {
    const Ref<QuestData> quest = Quests().GetQuestData(m_OrderQuestID);
    if (!quest) {
        return;
    }
    Quests().Request_QuestLogAdd(quest->IsEventQuest(), quest->m_Param.m_ID, quest->m_EventID, m_OrderPartyMngID,
                                 m_OrderFriendCharaMngID, m_OrderQuestNpcID, Cost(*quest),
                                 Bind(this, &QuestOrderProcess::OnResponse_QuestLogAdd));
}

void QuestOrderProcess::OnResponse_QuestLogAdd(eReturnLogAdd result, const std::string& errorMessage) {
    m_OrderResult = result;
    switch (result) {
    case eReturnLogAdd::Success: std::exchange(m_OnOrderSuccess, {})(); return;
    case eReturnLogAdd::MoreStaminaNeededThanExpected:
        GameSystem::Inst()->CmnMsgWindow()->Open(eType::YES_NO, eText_MessageDB::QuestStaminaMoreNeededTitle,
                                                 eText_MessageDB::QuestStaminaMoreNeeded,
                                                 Bind(this, &QuestOrderProcess::OnAnswerMoreStamina));
        return;
    case eReturnLogAdd::QuestOutOfPerod:
    case eReturnLogAdd::QuestOrderLimit:
        // The selection is reset before the failure is reported, so the callback already meets the
        // reset state. The refusals handled by the default case leave the selection alone.
        APIUtility::ShowErrorWindowOk(errorMessage, Bind(this, [this] {
                                          GameSystem::Inst()->GlobalParam()->ResetSelectionQuestParam();
                                          ReportFailure();
                                      }));
        return;
    default: APIUtility::ShowErrorWindowOk(errorMessage, Bind(this, &QuestOrderProcess::ReportFailure)); return;
    }
}

// Either answer reports the refusal; Yes then repeats the whole order, checks and key item
// question included. The callbacks are copied first because ReportFailure empties m_OnOrderFailed
// and the repeat needs both.
void QuestOrderProcess::OnAnswerMoreStamina(int answer) {
    // The caller hears of this refusal before the order asked for by Yes is sent, since the answer to that order
    // may come at once: so whatever the repeated order reports is heard last.
    const Callback<> onSuccess = m_OnOrderSuccess;
    const Callback<eReturnLogAdd> onFailed = m_OnOrderFailed;
    ReportFailure();
    if (answer == CommonMessageWindow::ANSWER_YES) {
        Order(m_OrderQuestID, m_OrderPartyMngID, m_OrderFriendCharaMngID, m_OrderQuestNpcID, m_IsConfirmExKeyItem,
              onSuccess, onFailed);
    }
}

void QuestOrderProcess::ReportFailure() {
    std::exchange(m_OnOrderFailed, {})(m_OrderResult);
}
