/*
 * Registers the chapter settings table and reads from it, either a whole row by chapter id or a
 * random voice.
 */
#include "quest/tables/ChapterUISettingDB.h"

FIELDS(ChapterUISettingDB_Param, m_ChapterID, m_BackGroundName, m_IsDisplayMirelo, m_CueSheetsOrCharaIDs, m_CueNames);
FIELDS(ChapterUISettingDB, m_Params);

namespace ChapterUISettingDB_Ext {

const ChapterUISettingDB_Param* GetParam(const ChapterUISettingDB& db, int chapterId) {
    return db.Find(chapterId);
}

bool TryGetVoice(const ChapterUISettingDB& db, int chapterId, std::string& cueSheet, std::string& cueName) {
    const ChapterUISettingDB_Param& chapter = db.Get(chapterId);
    // Flattens the lists into sheet and cue pairs, dropping blanks and entries without a partner.
    // Sheets A and B with cues "x,y" and "z" give three pairs, so A holds two of the three places
    // in the draw.
    std::vector<std::pair<std::string, std::string>> voices;
    for (size_t i = 0; i < std::min(chapter.m_CueSheetsOrCharaIDs.size(), chapter.m_CueNames.size()); ++i) {
        const std::string& sheet = chapter.m_CueSheetsOrCharaIDs[i];
        for (const std::string& cue : Strings::Split(chapter.m_CueNames[i], ',')) {
            if (!sheet.empty() && !cue.empty()) {
                voices.emplace_back(sheet, cue);
            }
        }
    }
    if (voices.empty()) {
        cueSheet.clear();
        cueName.clear();
        return false;
    }
    std::tie(cueSheet, cueName) = voices[Random::Range(0, Count(voices))];
    return true;
}

} // namespace ChapterUISettingDB_Ext
