/*
 * Reads battle constants from the master data and copies the quest wave tables into the rows that
 * the battle logic takes. Single values go through the two table getters on each call, and the
 * skill borders are built from three such reads. The Convert overloads copy row by row in table
 * order and leave the source table unchanged.
 */
#include "battle/BattleUtility.h"

#include "battle/logic/LogicBattle.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/TogetherChargeDefineDB.h"
#include "data/master/DatabaseManager.h"
#include "quest/tables/QuestWaveDropsDB.h"
#include "quest/tables/QuestWaveListDB.h"
#include "quest/tables/QuestWaveRandomListDB.h"

namespace BattleUtility {

// The two tables are asked of the hub each time rather than kept: the lookup is a reference, and a kept one could
// outlive a reload of the master data.
const BattleDefineDB& CacheBtlDefDB() {
    return DatabaseManager::Current().GetBattleDefineDB();
}

const TogetherChargeDefineDB& CacheTogeChgDefDB() {
    return DatabaseManager::Current().GetTogetherChargeDefineDB();
}

float DefVal(eBattleDefineDB key) {
    // The key's number picks the row, so the enum and the table must stay in step.
    return CacheBtlDefDB().m_Params.at(ToInt(key)).m_Value;
}

float TogetherChargeDefVal(eSkillContentType kind) {
    return CacheTogeChgDefDB().m_Params.at(ToInt(kind)).m_Value;
}

std::vector<int> GetBorderFromSkillLvs() {
    // The table holds floats, so each border is cut to a whole level: 4.9 would give 4.
    return {TruncToInt(DefVal(eBattleDefineDB::BorderFromSkillLv_0)),
            TruncToInt(DefVal(eBattleDefineDB::BorderFromSkillLv_1)),
            TruncToInt(DefVal(eBattleDefineDB::BorderFromSkillLv_2))};
}

std::vector<CommonLogic::QuestWaveListData> Convert(const QuestWaveListDB& db) {
    std::vector<CommonLogic::QuestWaveListData> waves;
    for (const auto& row : db.m_Params) {
        // Filled by position: the order here must match the field order of QuestWaveListData.
        waves.push_back({row.m_ID, row.m_QuestEnemyIDs, row.m_QuestRandomIDs, row.m_QuestEnemyLvs, row.m_DropIDs,
                         row.m_DispScales});
    }
    return waves;
}

std::vector<CommonLogic::QuestWaveRandomListData> Convert(const QuestWaveRandomListDB& db) {
    std::vector<CommonLogic::QuestWaveRandomListData> draws;
    for (const auto& row : db.m_Params) {
        draws.push_back({row.m_ID, row.m_Num, row.m_Prob, row.m_QuestEnemyIDs, row.m_QuestRandomIDs,
                         row.m_QuestEnemyLvs, row.m_DropIDs, row.m_DispScales});
    }
    return draws;
}

std::vector<CommonLogic::QuestWaveDropItemData> Convert(const QuestWaveDropsDB& db) {
    std::vector<CommonLogic::QuestWaveDropItemData> drops;
    for (const auto& row : db.m_Params) {
        drops.push_back({row.m_DropID, row.m_DropItemID, row.m_DropItemNum, row.m_DropProbability});
    }
    return drops;
}

} // namespace BattleUtility
