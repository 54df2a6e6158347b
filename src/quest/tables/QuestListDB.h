#pragma once

#include "data/master/Table.h"
#include "quest/QuestEnums.h"

struct QuestListDB_Param {
    RECORD(QuestListDB_Param);

    int m_ID = 0;
    eQuestCategory m_Category{};
    std::string m_QuestName;
    int m_BgID = 0;
    std::string m_BGMCueName;
    std::string m_LastWaveBGMCueName;
    uint8_t m_IsWarning = 0;
    int m_Section = 0;
    int m_TypeIconID = 0;
    uint8_t m_IsHideElement = 0;
    int m_Stamina = 0;
    /// -1 for none.
    int m_KeyItemID = 0;
    int m_KeyItemNum = 0;
    int m_RewardMoney = 0;
    int m_RewardUserExp = 0;
    int m_RewardCharaExp = 0;
    int m_RewardFriendshipExp = 0;
    uint8_t m_IsRetryLimit = 0;
    /// A defeat counts as a clear at the best rank.
    uint8_t m_IsLoserBattle = 0;
    /// Ended by the first negative entry.
    std::vector<int> m_WaveIDs;
    uint8_t m_IsMain = 0;
    uint8_t m_IsAdvOnly = 0;
    int m_AdvID_Prev = 0;
    int m_AdvID_After = 0;
    int m_AdvID_AfterBranch = 0;
    int m_StoreReview = 0;
    uint8_t m_IsNpcOnly = 0;
};

/// Not one of the hub's tables: the quest model makes these rows from the server's answer.
class QuestListDB : public IndexedTable<QuestListDB_Param, &QuestListDB_Param::m_ID> {
    RECORD(QuestListDB, Asset);
};

namespace QuestListDB_Ext {

const QuestListDB_Param& GetParam(const QuestListDB& db, int questID);
int GetWaveNum(const QuestListDB_Param& quest);

} // namespace QuestListDB_Ext
