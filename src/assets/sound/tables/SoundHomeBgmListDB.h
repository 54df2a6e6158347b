#pragma once

#include "assets/sound/SoundIds.h"
#include "data/master/Table.h"

struct SoundHomeBgmListDB_Param {
    RECORD(SoundHomeBgmListDB_Param);

    int m_Category = 0;
    std::string m_StartAt;
    /// The row holds on any date unless both ends are given.
    std::string m_EndAt;
    /// `PlayState_None` for any.
    ePlayBGMState m_UseScene{};
    int m_StartHour = 0;
    /// Both included; -1 for any. The span may cross midnight.
    int m_EndHour = 0;
    eSoundBgmListDB m_CueID{};
};

/// The home music by date, screen and hour; the first row that fits wins.
class SoundHomeBgmListDB : public Table<SoundHomeBgmListDB_Param> {
    RECORD(SoundHomeBgmListDB, Asset);
};

namespace SoundHomeBgmListDB_Ext {

/// `hour` is that of the schedule clock, which need not be the hour of `now`. `None` when no row fits.
eSoundBgmListDB GetCueID(const SoundHomeBgmListDB& db, DateTime now, ePlayBGMState state, int hour);
bool HourCheck(const SoundHomeBgmListDB_Param& row, int hour);

} // namespace SoundHomeBgmListDB_Ext
