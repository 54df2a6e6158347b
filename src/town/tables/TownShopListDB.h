#pragma once

#include "data/master/Table.h"

struct TownShopListDB_Param {
    RECORD(TownShopListDB_Param);

    int m_ID = 0;
};

/// The town objects of the build list, in its order.
class TownShopListDB : public Table<TownShopListDB_Param> {
    RECORD(TownShopListDB, Asset);
};
