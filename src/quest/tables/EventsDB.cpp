/*
 * Registers the fields of the event table and finds an event's row by its type.
 */
#include "quest/tables/EventsDB.h"

FIELDS(EventsDB_Param, m_EventType, m_EventName, m_Url, m_MovieName, m_PointEventID);
FIELDS(EventsDB, m_Params);

namespace EventsDB_Ext {

const EventsDB_Param* GetParam(const EventsDB& db, int eventType) {
    return db.Find(eventType);
}

} // namespace EventsDB_Ext
