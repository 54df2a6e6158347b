/*
 * Registers the fields of the event group table and finds rows by group id.
 */
#include "quest/tables/EventGroupsDB.h"

FIELDS(EventGroupsDB_Param, m_ID, m_BannerID, m_LockedText, m_Url);
FIELDS(EventGroupsDB, m_Params);

namespace EventGroupsDB_Ext {

const EventGroupsDB_Param* GetParam(const EventGroupsDB& db, int groupID) {
    return db.Find(groupID);
}

} // namespace EventGroupsDB_Ext
