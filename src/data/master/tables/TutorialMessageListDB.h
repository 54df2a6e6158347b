/*
 * Declares a table of tutorial messages indexed by id, where a row pairs the text with the
 * position it is shown at, and the lookup that returns such a row.
 */
#pragma once

#include "data/master/Table.h"
#include "data/master/TutorialIds.h"

struct TutorialMessageListDB_Param {
    RECORD(TutorialMessageListDB_Param);

    eTutorialMessageListDB m_ID{};
    eMessagePosition m_Position{};
    std::string m_Text;
};

class TutorialMessageListDB : public IndexedTable<TutorialMessageListDB_Param, &TutorialMessageListDB_Param::m_ID> {
    RECORD(TutorialMessageListDB, Asset);
};

namespace TutorialMessageListDB_Ext {

const TutorialMessageListDB_Param& GetParam(const TutorialMessageListDB& db, eTutorialMessageListDB id);

} // namespace TutorialMessageListDB_Ext
