/*
 * Declares advice as nested records: the table holds rows indexed by id, and a row holds a list of
 * entries.
 */
#pragma once

#include "data/master/Table.h"
#include "data/master/TutorialIds.h"

struct RetireTipsListDB_Data {
    RECORD(RetireTipsListDB_Data);

    int m_ImageID = 0;
    std::string m_Title;
    std::string m_Text;
};

struct RetireTipsListDB_Param {
    RECORD(RetireTipsListDB_Param);

    eRetireTipsListDB m_ID{};
    // One id selects this whole group, in which an entry has its own image, title and text.
    std::vector<RetireTipsListDB_Data> m_Datas;
};

/// The advice shown after a lost battle.
class RetireTipsListDB : public IndexedTable<RetireTipsListDB_Param, &RetireTipsListDB_Param::m_ID> {
    RECORD(RetireTipsListDB, Asset);
};

namespace RetireTipsListDB_Ext {

const RetireTipsListDB_Param& GetParam(const RetireTipsListDB& db, eRetireTipsListDB id);

} // namespace RetireTipsListDB_Ext
