#pragma once

#include "battle/logic/BattleOccurEnemy.h"

// Plain copies of table rows, which BattleUtility::Convert makes: this logic knows nothing of the master data.
namespace CommonLogic {

/// The arrays run in parallel, one entry for each enemy slot; -1 is none.
struct QuestWaveListData {
    int m_ID = 0;
    std::vector<int> m_QuestEnemyIDs;
    /// Drawn in place of a fixed enemy.
    std::vector<int> m_QuestRandomIDs;
    std::vector<int> m_QuestEnemyLvs;
    std::vector<int> m_DropIDs;
    std::vector<float> m_DispScales;
};

/// The arrays run in parallel, one entry for each candidate.
struct QuestWaveRandomListData {
    int m_ID = 0;
    int m_Num = 0;
    /// Weights.
    std::vector<float> m_Prob;
    std::vector<int> m_QuestEnemyIDs;
    std::vector<int> m_QuestRandomIDs;
    std::vector<int> m_QuestEnemyLvs;
    std::vector<int> m_DropIDs;
    std::vector<float> m_DispScales;
};

struct QuestWaveDropItemData {
    int m_DropID = 0;
    int m_DropItemID = -1;
    int m_DropItemNum = 0;
    /// In per cent.
    float m_DropProbability = 0;
};

/// The extra drops that a character brings in an event.
struct EventQuestDropExtData {
    int m_EventType = 0;
    int m_CharaID = 0;
    std::vector<int> m_ItemIDs;
    std::vector<int> m_Pluses;

    int GetPlusNum(int searchItemID) const;
};

/// Draws a quest's enemies and drops when the server has sent none.
namespace LogicBattle {

/// The enemy slots of a wave.
inline constexpr int DROP_TARGET_NUM = 3;

/// Ends before the first wave that has no record.
BattleOccurEnemy CreateOccurEnemy(const std::vector<int>& waveIDs, const std::vector<QuestWaveListData>& waveList,
                                  const std::vector<QuestWaveRandomListData>& randomList);

/// One entry for each wave. Every character listed adds its event bonus to each item that drops.
std::vector<BattleDropItems> CreateDropItemsList(const BattleOccurEnemy& occurEnemy,
                                                 const std::vector<QuestWaveDropItemData>& dropList,
                                                 const std::vector<EventQuestDropExtData>& extList = {},
                                                 int eventType = -1, const std::vector<int>& selfCharaIDs = {},
                                                 int friendCharaID = -1);

const EventQuestDropExtData* FindEventQuestDropExtData(const std::vector<EventQuestDropExtData>& extList, int eventType,
                                                       int charaID);

} // namespace LogicBattle

} // namespace CommonLogic
