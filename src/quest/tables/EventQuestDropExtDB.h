#pragma once

#include "data/master/Table.h"

enum class eEventQuestDropExtPlusType { Self, Friend, Guest, Npc };

struct EventQuestDropExtDB_Param {
    RECORD(EventQuestDropExtDB_Param);

    int m_EventType = 0;
    /// Before evolution.
    int m_CharaID = 0;
    std::vector<int> m_ItemIDs;
    /// One for each item.
    std::vector<int> m_Pluses;
};

/// The extra drops that a character brings in an event.
class EventQuestDropExtDB : public Table<EventQuestDropExtDB_Param> {
    RECORD(EventQuestDropExtDB, Asset);
};

namespace EventQuestDropExtDB_Ext {

/// The extra amount by item id. An evolved card has the bonus of the card that it evolved from.
OrderedMap<int, int> GetPlusNum(const EventQuestDropExtDB& db, int eventType, int charaID,
                                eEventQuestDropExtPlusType plusType);
int GetPlusCharaNum(const EventQuestDropExtDB& db, int eventType);

} // namespace EventQuestDropExtDB_Ext
