#pragma once

#include "quest/QuestDefine.h"

/// Orders one quest: checks it, shows what stands in the way, asks before a key item is spent, and sends the order.
/// The quest list, the party confirmation and the battle result each keep one.
class QuestOrderProcess : public Tracked {
public:
    using eReturnLogAdd = QuestDefine::eReturnLogAdd;

    /// True when the order went ahead: sent, or, for a check without a party (-1), passed at once. False when the
    /// quest is unknown, a check refused it (and said why), or the player is asked about the key item.
    /// `onOrderFailed` hears only the server's refusals and the answer to the question about more stamina.
    bool Order(int questID, int64_t partyMngID, int64_t friendCharaMngID, int64_t questNpcID, bool isConfirmExKeyItem,
               Callback<> onOrderSuccess, Callback<eReturnLogAdd> onOrderFailed);
    /// Sends the stored order.
    void Request();
    /// The last order was of a quest that is only a story.
    bool IsAdvOnly() const { return m_IsAdvOnly; }

private:
    void OnResponse_QuestLogAdd(eReturnLogAdd result, const std::string& errorMessage);
    void OnAnswerMoreStamina(int answer);
    void ReportFailure();

    int m_OrderQuestID = -1;
    /// -1: only the checks that need no party.
    int64_t m_OrderPartyMngID = -1;
    /// -1 for none.
    int64_t m_OrderFriendCharaMngID = -1;
    /// -1 for none.
    int64_t m_OrderQuestNpcID = -1;
    Callback<> m_OnOrderSuccess;
    Callback<eReturnLogAdd> m_OnOrderFailed;
    eReturnLogAdd m_OrderResult = eReturnLogAdd::Unknown;
    bool m_IsConfirmExKeyItem = false;
    bool m_IsAdvOnly = false;
};
