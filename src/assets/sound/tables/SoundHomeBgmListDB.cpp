/*
 * Picks the home music by testing rows in table order for screen, hour and date.
 */
#include "assets/sound/tables/SoundHomeBgmListDB.h"

FIELDS(SoundHomeBgmListDB_Param, m_Category, m_StartAt, m_EndAt, m_UseScene, m_StartHour, m_EndHour, m_CueID);
FIELDS(SoundHomeBgmListDB, m_Params);

namespace SoundHomeBgmListDB_Ext {
namespace {

bool IsInPeriod(const SoundHomeBgmListDB_Param& row, DateTime now) {
    // One missing end is enough to lift the date limit. If both are given but one cannot be
    // parsed, the row never fits.
    if (row.m_StartAt.empty() || row.m_EndAt.empty()) {
        return true;
    }
    const auto start = DateTime::Parse(row.m_StartAt);
    const auto end = DateTime::Parse(row.m_EndAt);
    return start && end && *start <= now && now <= *end;
}

} // namespace

eSoundBgmListDB GetCueID(const SoundHomeBgmListDB& db, DateTime now, ePlayBGMState state, int hour) {
    const SoundHomeBgmListDB_Param* music = db.FindIf([&](const SoundHomeBgmListDB_Param& row) {
        const bool fitsScreen = row.m_UseScene == state || row.m_UseScene == ePlayBGMState::PlayState_None;
        return fitsScreen && HourCheck(row, hour) && IsInPeriod(row, now);
    });
    return music ? music->m_CueID : eSoundBgmListDB::None;
}

// A start after the end means a span over midnight: from 22 to 4, hours 23 and 3 fit and 12 does
// not. One negative hour lifts the limit.
bool HourCheck(const SoundHomeBgmListDB_Param& row, int hour) {
    if (row.m_StartHour < 0 || row.m_EndHour < 0) {
        return true;
    }
    if (row.m_StartHour <= row.m_EndHour) {
        return row.m_StartHour <= hour && hour <= row.m_EndHour;
    }
    return hour >= row.m_StartHour || hour <= row.m_EndHour;
}

} // namespace SoundHomeBgmListDB_Ext
