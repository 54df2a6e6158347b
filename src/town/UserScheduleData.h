#pragma once

#include "platform/core/Reflection.h"

/// A field character's daily schedule.
namespace UserScheduleData {

enum class eType { Non, Sleep, Room, Office, Town, System, End };
enum class eDropCategory { Money, Item, MRLPoint, Stamina, FriendShip };

struct DropState {
    eDropCategory m_Category{};
    /// The item's id, for an item.
    int m_CategoryNo = 0;
    int m_Num = 0;
};

/// A stretch of a day.
struct Seg {
    RECORD(Seg);
    eType m_Type = eType::Non;
    /// The second of the game day at which it starts.
    int m_WakeTime = 0;
    /// In seconds.
    int m_UseTime = 0;
    int m_TagNameID = 0;
};

/// One day. Its times are ticks of the day clock.
struct ListPack {
    RECORD(ListPack);
    std::vector<Seg> m_Table;
    int64_t m_SettingTime = 0;
    int64_t m_ChangeStateTime = 0;
};

/// The server keeps it as `scheduleTable`, as JSON in Base64.
struct Play {
    RECORD(Play);
    /// The current day, then the previous one; either may be empty.
    std::array<Ref<ListPack>, 2> m_DayListUp;
    /// The second of the day clock up to which it has been played.
    int64_t m_PlayTime = 0;
    int m_Version = 0;
    /// The row of the pending drop, or -1.
    int m_DropItemID = -1;
    float m_DropMagKey = 0;
};

} // namespace UserScheduleData
