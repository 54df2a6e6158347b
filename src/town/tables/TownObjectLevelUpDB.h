#pragma once

#include "data/master/Table.h"

struct TownObjectLevelUpDB_Param {
    RECORD(TownObjectLevelUpDB_Param);

    int m_ID = 0;
    int m_TargetLv = 0;
    int m_GoldAmount = 0;
    int m_MireloPoint = 0;
    int m_UserLv = 0;
    /// Seconds.
    int m_BuildTime = 0;
    int m_SaleGoldAmount = 0;
    int m_SaleMireloAmount = 0;
    /// Seconds between two drops.
    int m_WakeTime = 0;
    /// The drops that can wait; 0 for none at all.
    int m_LimitNum = 0;
    std::vector<float> m_Parsent;
    /// The field drop of each percentage.
    std::vector<uint32_t> m_ResultNo;
    int m_ExtensionFunc = 0;
    int m_ExtensionKey = 0;
    int m_TownActionStepKey = 0;
    int m_TownUseFunc = 0;
    int m_BuildOptionFunc = 0;
    int m_BuildOptionKey = 0;
};

/// What each level of a facility costs and yields.
class TownObjectLevelUpDB : public Table<TownObjectLevelUpDB_Param> {
    RECORD(TownObjectLevelUpDB, Asset);
};

namespace TownObjectLevelUpDB_Ext {

/// A level below 1 reads as 1.
const TownObjectLevelUpDB_Param& GetParam(const TownObjectLevelUpDB& db, int listID, int level);
const TownObjectLevelUpDB_Param& GetParamByObjID(const TownObjectLevelUpDB& db, int objID, int level);

} // namespace TownObjectLevelUpDB_Ext
