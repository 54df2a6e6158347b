#pragma once

#include "data/master/Table.h"

struct MoviePlayListDB_Param {
    RECORD(MoviePlayListDB_Param);

    /// Without extension.
    std::string m_FileName;
    /// The story after whose first reading it plays.
    int m_ConditionID = 0;
    int m_BannerID = 0;
};

class MoviePlayListDB : public IndexedTable<MoviePlayListDB_Param, &MoviePlayListDB_Param::m_ConditionID> {
    RECORD(MoviePlayListDB, Asset);
};

namespace MoviePlayListDB_Ext {

const MoviePlayListDB_Param* GetParam(const MoviePlayListDB& db, int condiitonId);

} // namespace MoviePlayListDB_Ext
