/*
 * Registers the package contents table's columns and looks its rows up, either one by its own id
 * or all those that share a package.
 */
#include "shop/tables/PackageItemContentsDB.h"

FIELDS(PackageItemContentsDB_Param, id, packageId, itemType, itemId, itemAmount);
FIELDS(PackageItemContentsDB, m_Params);

namespace PackageItemContentsDB_Ext {

const PackageItemContentsDB_Param& GetParam(const PackageItemContentsDB& db, int id) {
    return db.Get(id);
}

std::vector<PackageItemContentsDB_Param> GetPackageContents(const PackageItemContentsDB& db, int packid) {
    // Matches packageId, not the row's id, so a package with three rewards gives three rows.
    return db.SelectBy(&PackageItemContentsDB_Param::packageId, packid);
}

} // namespace PackageItemContentsDB_Ext
