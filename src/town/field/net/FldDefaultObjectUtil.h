#pragma once

#include "data/master/tables/DefaultObjectListDB.h"

/// The list of what a new player's town and rooms start with, loaded once a run.
namespace FldDefaultObjectUtil {

void DatabaseSetUp();
bool IsSetUp();
/// Empty until loaded, and when the bundle holds something else.
Ref<DefaultObjectListDB> GetDB();
void DatabaseRelease();

/// A row of the town's own facilities, not of the rooms.
inline bool IsTownDefault(const DefaultObjectListDB_Param& row) {
    return row.m_Category == 0 && row.m_WakeUp == 0;
}

} // namespace FldDefaultObjectUtil
