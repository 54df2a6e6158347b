#pragma once

#include "data/master/Table.h"

struct ADVTextTagArgDB_Param {
    RECORD(ADVTextTagArgDB_Param);

    std::string m_ReferenceName;
    int m_EnumID = 0;
};

/// The words by which text tags name faces, shakes, stand positions and curves.
class ADVTextTagArgDB : public IndexedTable<ADVTextTagArgDB_Param, &ADVTextTagArgDB_Param::m_ReferenceName> {
    RECORD(ADVTextTagArgDB, Asset);
};
