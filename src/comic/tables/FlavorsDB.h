/*
 * Declares a table of spoken lines, indexed by id, and the functions that also find a line by its
 * condition.
 */
#pragma once

#include "data/master/Table.h"

enum class eFlavorConditionType { Cond_None, Cond_OfferStart, Cond_OfferFinished };

struct FlavorsDB_Param {
    RECORD(FlavorsDB_Param);

    int m_Id = 0;
    // Forms the search key together with the condition id; neither is enough alone.
    eFlavorConditionType m_ConditionType{};
    int m_ConditionId = 0;
    /// Below 1 for no speaker.
    int m_CharaID = 0;
    std::string m_VoiceCueName;
    std::string m_Body;
};

/// Short spoken lines that frame a sub offer.
class FlavorsDB : public IndexedTable<FlavorsDB_Param, &FlavorsDB_Param::m_Id> {
    RECORD(FlavorsDB, Asset);
};

namespace FlavorsDB_Ext {

const FlavorsDB_Param& GetParam(const FlavorsDB& db, int id);
// Returns a reference even when nothing matches, so ask Exist to tell.
const FlavorsDB_Param& GetParamFromCondition(const FlavorsDB& db, eFlavorConditionType type, int conditionId);
bool Exist(const FlavorsDB& db, eFlavorConditionType type, int conditionId);

} // namespace FlavorsDB_Ext
