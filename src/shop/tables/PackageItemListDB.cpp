/*
 * Registers the package list's columns and finds a package by its row id, not its packageID.
 */
#include "shop/tables/PackageItemListDB.h"

FIELDS(PackageItemListDB_Param, id, name, packageID, iconID, detail);
FIELDS(PackageItemListDB, m_Params);

namespace PackageItemListDB_Ext {

const PackageItemListDB_Param& GetParam(const PackageItemListDB& db, int id) {
    return db.Get(id);
}

} // namespace PackageItemListDB_Ext
