#pragma once

#include "data/master/Table.h"

struct MediaFileVersionDB_Param {
    RECORD(MediaFileVersionDB_Param);

    /// Without extension.
    std::string m_FileName;
    /// 1: in every download; 2: only when asked for by name; else in every download but the first.
    int m_DLType = 0;
    uint32_t m_Version = 0;
    uint8_t m_IsCbk = 0;
    uint8_t m_IsWbk = 0;
    uint8_t m_IsScf = 0;
    uint8_t m_IsMvf = 0;
};

/// The sound and movie files with their versions.
class MediaFileVersionDB : public IndexedTable<MediaFileVersionDB_Param, &MediaFileVersionDB_Param::m_FileName> {
    RECORD(MediaFileVersionDB, Asset);
};

namespace MediaFileVersionDB_Ext {

/// The files of the row at `index`, with their extensions.
std::vector<std::string> GetPaths(const MediaFileVersionDB& db, int index, std::string& key, uint32_t& version);
/// The sound configuration file; empty when there is none.
std::string GetScf(const MediaFileVersionDB& db, std::string& key, uint32_t& version);
/// 0 for an unknown file.
uint32_t GetVersion(const MediaFileVersionDB& db, const std::string& fileName);

} // namespace MediaFileVersionDB_Ext
