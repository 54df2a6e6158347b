#pragma once

#include "data/master/Table.h"

struct EventsDB_Param {
    RECORD(EventsDB_Param);

    int m_EventType = 0;
    std::string m_EventName;
    /// The help page; may be empty.
    std::string m_Url;
    std::string m_MovieName;
    /// -1 for none.
    int64_t m_PointEventID = 0;
};

class EventsDB : public IndexedTable<EventsDB_Param, &EventsDB_Param::m_EventType> {
    RECORD(EventsDB, Asset);
};

namespace EventsDB_Ext {

const EventsDB_Param* GetParam(const EventsDB& db, int eventType);

} // namespace EventsDB_Ext
