#pragma once

#include "data/master/Table.h"

struct ChapterUISettingDB_Param {
    RECORD(ChapterUISettingDB_Param);

    int m_ChapterID = 0;
    /// Empty for the common quest background.
    std::string m_BackGroundName;
    int m_IsDisplayMirelo = 0;
    std::vector<std::string> m_CueSheetsOrCharaIDs;
    /// For each cue sheet, cue names joined by commas.
    std::vector<std::string> m_CueNames;
};

/// How the screens of a chapter look.
class ChapterUISettingDB : public IndexedTable<ChapterUISettingDB_Param, &ChapterUISettingDB_Param::m_ChapterID> {
    RECORD(ChapterUISettingDB, Asset);
};

namespace ChapterUISettingDB_Ext {

const ChapterUISettingDB_Param* GetParam(const ChapterUISettingDB& db, int chapterId);
/// Draws one of the chapter's voices; false, with both names empty, when it has none.
bool TryGetVoice(const ChapterUISettingDB& db, int chapterId, std::string& cueSheet, std::string& cueName);

} // namespace ChapterUISettingDB_Ext
