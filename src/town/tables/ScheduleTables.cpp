/*
 * Declares the stored fields of the schedule tables and answers the lookups made on them. The
 * setup table turns a tag into its counterpart for another work, or writes a tag and its kind of
 * place into a segment. The holiday table sorts a time into working day or day off.
 */
#include "town/tables/ScheduleTables.h"

#include "town/ScheduleTimeUtil.h"

ENUM(eXlsScheduleMakePoint, Sleep, Room, Content, Buf, Menu);
ENUM(eXlsScheduleMakeType, Fix, Derive, Free, Per);
FIELDS(ScheduleSetupDB_Param, m_ID, m_BuildPriority, m_ScheduleTagSelf, m_ScheduleTagOther, m_Content, m_MakePoint,
       m_Week, m_Holyday, m_BuildType, m_StartTime, m_EndTime, m_StartLife, m_EndLife, m_BuildUpPer);
FIELDS(ScheduleSetupDB, m_Params);
FIELDS(ScheduleHolydayDB_Param, m_ID, m_OptionGroup, m_Year, m_Month, m_Day);
FIELDS(ScheduleHolydayDB, m_Params);
FIELDS(ScheduleNameDB_Param, m_ID, m_TagName, m_GroupWakeUp, m_ResultBaseNo, m_WakeBaseUp, m_ResultSpNo, m_WakeSpUp,
       m_SpMessage, m_BaseMessage, m_MoveScriptID, m_DropMakeWakeUp, m_DropResultNo, m_DropWakeUp, m_LiinkNo, m_Flags,
       m_DisplayName, m_DisplayColor, m_BuildMoveType, m_BuildMoveCode, m_LinkTitle);
FIELDS(ScheduleNameDB, m_Params);
FIELDS(ScheduleNameReplaceDB_Param, m_CharaID, m_ScheduleID, m_ReplaceScheduleName);
FIELDS(ScheduleNameReplaceDB, m_Params);

int ScheduleSetupDB::ChangeFailTag(int tag, int title) const {
    const ScheduleSetupDB_Param* own = FindBy(&ScheduleSetupDB_Param::m_ScheduleTagSelf, tag);
    // The replacement must share the week and holiday values of the tag's first row. Without such
    // a row nothing matches, and the tag comes back unchanged.
    const ScheduleSetupDB_Param* other = FindIf([&](const ScheduleSetupDB_Param& row) {
        return own && row.m_Content == title && row.m_Week == own->m_Week && row.m_Holyday == own->m_Holyday;
    });
    return other ? other->m_ScheduleTagOther : tag;
}

void ScheduleSetupDB::ChangeSegState(UserScheduleData::Seg& segment, int tag) const {
    // An unknown tag leaves the segment's type as it was, yet is still written as its tag.
    if (const ScheduleSetupDB_Param* row = FindBy(&ScheduleSetupDB_Param::m_ScheduleTagSelf, tag)) {
        segment.m_Type = ChangeXlsKeyToType(row->m_MakePoint);
    }
    segment.m_TagNameID = tag;
}

UserScheduleData::eType ScheduleSetupDB::ChangeXlsKeyToType(eXlsScheduleMakePoint place) {
    // Type 0 is left for values out of range, so the places move up by one: Sleep 0 gives 1, Menu
    // 4 gives 5.
    return static_cast<UserScheduleData::eType>(place <= eXlsScheduleMakePoint::Menu ? ToInt(place) + 1 : 0);
}

int ScheduleHolydayDB::GetSecToHolydayType(int64_t sec) const {
    const DateTime date = DayClock::ChangeBaseTimeToDateTime(DayClock::ChangeUnitTimeSecToBase(sec));
    const bool isListed = FindIf([&](const ScheduleHolydayDB_Param& row) {
        return row.m_Year == date.Year() && row.m_Month == date.Month() && row.m_Day == date.Day();
    });
    // The bool becomes the 1 or 0 that the caller gets.
    return isListed || date.GetDayOfWeek() == DayOfWeek::Saturday || date.GetDayOfWeek() == DayOfWeek::Sunday;
}
