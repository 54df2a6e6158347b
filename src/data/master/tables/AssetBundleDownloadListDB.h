#pragma once

#include "data/master/Table.h"

struct AssetBundleDownloadListDB_Param {
    RECORD(AssetBundleDownloadListDB_Param);

    std::vector<std::string> m_Paths;
};

/// The bundles that a download fetches.
class AssetBundleDownloadListDB : public Table<AssetBundleDownloadListDB_Param> {
    RECORD(AssetBundleDownloadListDB, Asset);
};

namespace AssetBundleDownloadListDB_Ext {

/// Every path in table order, each with the bundle extension.
std::vector<std::string> GetPaths(const AssetBundleDownloadListDB& db);

} // namespace AssetBundleDownloadListDB_Ext
