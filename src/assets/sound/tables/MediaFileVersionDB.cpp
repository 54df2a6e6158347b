/*
 * Answers which files belong to a table row and which version they have, building the names from
 * the row's flags.
 */
#include "assets/sound/tables/MediaFileVersionDB.h"

FIELDS(MediaFileVersionDB_Param, m_FileName, m_DLType, m_Version, m_IsCbk, m_IsWbk, m_IsScf, m_IsMvf);
FIELDS(MediaFileVersionDB, m_Params);

namespace MediaFileVersionDB_Ext {

// Hands back the bare name in `key` and the version beside the list. A row "a" flagged for cbk and
// wbk gives "a.cbk" and "a.wbk".
std::vector<std::string> GetPaths(const MediaFileVersionDB& db, int index, std::string& key, uint32_t& version) {
    const MediaFileVersionDB_Param& row = db.AtOrZero(index);
    key = row.m_FileName;
    version = row.m_Version;
    std::vector<std::string> paths;
    for (const auto& [isPresent, extension] :
         {std::pair{row.m_IsCbk, ".cbk"}, {row.m_IsWbk, ".wbk"}, {row.m_IsScf, ".scf"}, {row.m_IsMvf, ".mvf"}}) {
        if (isPresent) {
            paths.push_back(row.m_FileName + extension);
        }
    }
    return paths;
}

std::string GetScf(const MediaFileVersionDB& db, std::string& key, uint32_t& version) {
    // The first flagged row counts. Without one, `key` and `version` are reset too, so no old
    // values remain.
    const MediaFileVersionDB_Param* row =
        db.FindIf([](const MediaFileVersionDB_Param& file) { return file.m_IsScf != 0; });
    key = row ? row->m_FileName : "";
    version = row ? row->m_Version : 0;
    return row ? key + ".scf" : "";
}

uint32_t GetVersion(const MediaFileVersionDB& db, const std::string& fileName) {
    return db.Get(fileName).m_Version;
}

} // namespace MediaFileVersionDB_Ext
