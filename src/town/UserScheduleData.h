#pragma once

#include "platform/core/Reflection.h"

/// A field character's daily schedule.
namespace UserScheduleData {

enum class eType { Non, Sleep, Room, Office, Town, System, End };
enum class eDropCategory { Money, Item, MRLPoint, Stamina, FriendShip };

inline constexpr int SLEEP_TAG = 0;
inline constexpr int ROOM_TAG = 1;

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

    bool Holds(int dayTimeSec) const { return m_WakeTime <= dayTimeSec && dayTimeSec < m_WakeTime + m_UseTime; }
    void SendHome() {
        m_Type = eType::Room;
        m_TagNameID = ROOM_TAG;
    }
};

/// One day. Its times are ticks of the day clock.
struct ListPack {
    RECORD(ListPack);
    std::vector<Seg> m_Table;
    int64_t m_SettingTime = 0;
    int64_t m_ChangeStateTime = 0;

    int GetListNum() const { return Count(m_Table); }
    /// Null outside the day.
    Seg* GetTable(int index) { return HasIndex(m_Table, index) ? &m_Table[index] : nullptr; }
    /// The first stretch that holds that second of the day, or -1.
    int IndexAt(int dayTimeSec) const {
        return FindIndex(m_Table, [dayTimeSec](const Seg& seg) { return seg.Holds(dayTimeSec); });
    }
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

    void StackList(Ref<ListPack> day) { m_DayListUp = {std::move(day), m_DayListUp[0]}; }
};

} // namespace UserScheduleData
