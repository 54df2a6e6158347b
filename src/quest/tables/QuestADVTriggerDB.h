/*
 * Declares the table that leads from a trigger, given by its type and ID, to a story.
 */
#pragma once

#include "data/master/Table.h"

enum class eQuestADVTriggerType { EventQuestType };

struct QuestADVTriggerDB_Param {
    RECORD(QuestADVTriggerDB_Param);

    eQuestADVTriggerType m_TriggerType{};
    int m_TriggerID = 0;
    int m_AdvID = 0;
};

// Not an IndexedTable, as a row is identified by two fields and not by one.
class QuestADVTriggerDB : public Table<QuestADVTriggerDB_Param> {
    RECORD(QuestADVTriggerDB, Asset);
};

namespace QuestADVTriggerDB_Ext {

/// -1 when the trigger starts no story.
int FindAdvID(const QuestADVTriggerDB& db, eQuestADVTriggerType triggerType, int triggerID);

} // namespace QuestADVTriggerDB_Ext
