/*
 * Finds flavor lines by id or by condition. GetParamFromCondition and Exist share one search, so
 * they agree on whether a row matches.
 */
#include "comic/tables/FlavorsDB.h"

ENUM(eFlavorConditionType, Cond_None, Cond_OfferStart, Cond_OfferFinished);
FIELDS(FlavorsDB_Param, m_Id, m_ConditionType, m_ConditionId, m_CharaID, m_VoiceCueName, m_Body);
FIELDS(FlavorsDB, m_Params);

namespace FlavorsDB_Ext {
namespace {

// Type and id must both match, as the same id can stand under several types. Null when no row
// does.
const FlavorsDB_Param* FindByCondition(const FlavorsDB& db, eFlavorConditionType type, int conditionId) {
    return db.FindIf(
        [&](const FlavorsDB_Param& row) { return row.m_ConditionType == type && row.m_ConditionId == conditionId; });
}

} // namespace

const FlavorsDB_Param& GetParam(const FlavorsDB& db, int id) {
    return db.Get(id);
}

const FlavorsDB_Param& GetParamFromCondition(const FlavorsDB& db, eFlavorConditionType type, int conditionId) {
    return db.OrZero(FindByCondition(db, type, conditionId));
}

bool Exist(const FlavorsDB& db, eFlavorConditionType type, int conditionId) {
    return FindByCondition(db, type, conditionId) != nullptr;
}

} // namespace FlavorsDB_Ext
