/*
 * Lists the fields of each schedule record for reflection, which storing them relies on.
 */
#include "town/UserScheduleData.h"

namespace UserScheduleData {

FIELDS(Seg, m_Type, m_WakeTime, m_UseTime, m_TagNameID);
FIELDS(ListPack, m_Table, m_SettingTime, m_ChangeStateTime);
FIELDS(Play, m_DayListUp, m_PlayTime, m_Version, m_DropItemID, m_DropMagKey);

} // namespace UserScheduleData
