/*
 * Declares a table of event groups indexed by m_ID, each row holding a banner id, a locked text
 * and a URL, with a lookup by group id.
 */
#pragma once

#include "data/master/Table.h"

struct EventGroupsDB_Param {
    RECORD(EventGroupsDB_Param);

    int m_ID = 0;
    int m_BannerID = 0;
    std::string m_LockedText;
    std::string m_Url;
};

class EventGroupsDB : public IndexedTable<EventGroupsDB_Param, &EventGroupsDB_Param::m_ID> {
    RECORD(EventGroupsDB, Asset);
};

namespace EventGroupsDB_Ext {

const EventGroupsDB_Param* GetParam(const EventGroupsDB& db, int groupID);

} // namespace EventGroupsDB_Ext
