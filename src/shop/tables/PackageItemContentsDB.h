/*
 * Declares the table that spells out what a package holds, indexed by row id and searched by
 * package.
 */
#pragma once

#include "data/master/Table.h"
#include "goals/PresentType.h"

struct PackageItemContentsDB_Param {
    RECORD(PackageItemContentsDB_Param);

    // Identifies the row, and is the key of the table's index.
    int id = 0;
    // Shared by all the rows of one package, so it can't serve as the index.
    int packageId = 0;
    ePresentType itemType{};
    int itemId = 0;
    int itemAmount = 0;
};

/// One row for each reward of a package.
class PackageItemContentsDB : public IndexedTable<PackageItemContentsDB_Param, &PackageItemContentsDB_Param::id> {
    RECORD(PackageItemContentsDB, Asset);
};

namespace PackageItemContentsDB_Ext {

const PackageItemContentsDB_Param& GetParam(const PackageItemContentsDB& db, int id);
std::vector<PackageItemContentsDB_Param> GetPackageContents(const PackageItemContentsDB& db, int packid);

} // namespace PackageItemContentsDB_Ext
