/*
 * Gives access to quests by ID and counts the waves of a quest from its list of wave IDs.
 */
#include "quest/tables/QuestListDB.h"

FIELDS(QuestListDB_Param, m_ID, m_Category, m_QuestName, m_BgID, m_BGMCueName, m_LastWaveBGMCueName, m_IsWarning,
       m_Section, m_TypeIconID, m_IsHideElement, m_Stamina, m_KeyItemID, m_KeyItemNum, m_RewardMoney, m_RewardUserExp,
       m_RewardCharaExp, m_RewardFriendshipExp, m_IsRetryLimit, m_IsLoserBattle, m_WaveIDs, m_IsMain, m_IsAdvOnly,
       m_AdvID_Prev, m_AdvID_After, m_AdvID_AfterBranch, m_StoreReview, m_IsNpcOnly);
FIELDS(QuestListDB, m_Params);

namespace QuestListDB_Ext {

const QuestListDB_Param& GetParam(const QuestListDB& db, int questID) {
    return db.Get(questID);
}

// With {11, 12, -1} the quest has 2 waves, and with -1 in the first place it has none.
int GetWaveNum(const QuestListDB_Param& quest) {
    return CountLeadingIds(quest.m_WaveIDs);
}

} // namespace QuestListDB_Ext
