#pragma once

#include "data/master/Table.h"

struct PackageItemListDB_Param {
    RECORD(PackageItemListDB_Param);

    int id = 0;
    std::string name;
    /// The key of its contents.
    int packageID = 0;
    /// Not 0 when it has an icon of its own.
    int iconID = 0;
    std::string detail;
};

/// Bundles of rewards that are sold or given as one.
class PackageItemListDB : public IndexedTable<PackageItemListDB_Param, &PackageItemListDB_Param::id> {
    RECORD(PackageItemListDB, Asset);
};

namespace PackageItemListDB_Ext {

const PackageItemListDB_Param& GetParam(const PackageItemListDB& db, int id);

} // namespace PackageItemListDB_Ext
