/*
 * Declares a table of web addresses indexed by a plain integer id.
 */
#pragma once

#include "data/master/Table.h"

struct WebDataListDB_Param {
    RECORD(WebDataListDB_Param);

    int m_ID = 0;
    std::string m_WebAdress;
};

class WebDataListDB : public IndexedTable<WebDataListDB_Param, &WebDataListDB_Param::m_ID> {
    RECORD(WebDataListDB, Asset);
};
