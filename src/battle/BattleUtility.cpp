#include "battle/BattleUtility.h"

#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/TogetherChargeDefineDB.h"
#include "data/master/DatabaseManager.h"

namespace BattleUtility {

const BattleDefineDB& CacheBtlDefDB() {
    return DatabaseManager::Current().GetBattleDefineDB();
}

const TogetherChargeDefineDB& CacheTogeChgDefDB() {
    return DatabaseManager::Current().GetTogetherChargeDefineDB();
}

float DefVal(eBattleDefineDB key) {
    return CacheBtlDefDB().m_Params.at(ToInt(key)).m_Value;
}

float TogetherChargeDefVal(eSkillContentType kind) {
    return CacheTogeChgDefDB().m_Params.at(ToInt(kind)).m_Value;
}

} // namespace BattleUtility
