/*
 * Registers the download list's fields and flattens its rows into one list of bundle paths.
 */
#include "data/master/tables/AssetBundleDownloadListDB.h"

FIELDS(AssetBundleDownloadListDB_Param, m_Paths);
FIELDS(AssetBundleDownloadListDB, m_Params);

namespace AssetBundleDownloadListDB_Ext {

std::vector<std::string> GetPaths(const AssetBundleDownloadListDB& db) {
    const std::string extension = ".cuast";
    std::vector<std::string> paths;
    for (const AssetBundleDownloadListDB_Param& row : db.m_Params) {
        for (const std::string& path : row.m_Paths) {
            // The extension is looked for anywhere in the path: "a" becomes "a.cuast", while
            // "a.cuast" stays as it is.
            paths.push_back(path.find(extension) == std::string::npos ? path + extension : path);
        }
    }
    return paths;
}

} // namespace AssetBundleDownloadListDB_Ext
