#pragma once

/// How a stretch of a day is shown in the schedule window.
enum class eScheduleTypeUIType { Non, Sleep, Room, Office, Town, System };

/// One bar of the schedule window.
struct ScheduleUIData {
    eScheduleTypeUIType m_Type = eScheduleTypeUIType::Non;
    /// The schedule tag.
    int m_NameTagID = 0;
    /// The kind as an index from 0: m_Type - 1.
    int m_SegNameID = 0;
    /// Minutes from 00:00 of the game day; never before 240, 04:00.
    int m_WakeTime = 0;
    /// Minutes.
    int m_Time = 0;

    /// The tag's internal name, not the name shown.
    const std::string& GetSegName() const;
    int GetSegNameID() const { return m_SegNameID; }
};

/// A character's day as the window shows it, in time order.
class ScheduleUIDataPack {
public:
    int GetListNum() const { return Count(m_Table); }
    ScheduleUIData GetTable(int index) const { return m_Table.at(index); }

    std::vector<ScheduleUIData> m_Table;
};

namespace ScheduleNameUtil {

/// The name that the window shows for a tag: the character's own one when the replacement table gives it.
std::string GetDisplayName(int tag, int64_t charaMngID);

} // namespace ScheduleNameUtil
