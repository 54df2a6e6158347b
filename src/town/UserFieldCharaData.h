#pragma once

#include "platform/core/Property.h"
#include "town/UserScheduleData.h"

namespace wire {
struct PlayerFieldPartyMember;
}

/// The characters that live in a player's rooms and town.
class UserFieldCharaData {
public:
    // The bits of RoomInCharaData::Flags.
    static constexpr int TOUCH_ITEM_NEW = 1;
    static constexpr int TOUCH_ITEM_SP = 2;
    static constexpr int CHANGE_SCHEDULE = 4;
    static constexpr int NEW_SCHEDULE = 8;
    static constexpr int SCHEDULE_CLEAR = 16;
    static constexpr int SCHEDULE_MARK = 32;

    static constexpr int ROOM_CATEGORY_MAIN = 1;
    static constexpr int ROOM_CATEGORY_SUB = 2;
    static constexpr int ROOM_LIVE_MAX = 5;
    static constexpr int ROOM_NUM_MAX = 2;
    static constexpr int Version = 0;
    static constexpr int ScheduleVersion = 1;

    struct ScheduleDropItem {
        /// A row of the field drop table.
        int m_ItemNo = 0;
        /// In DateTime's ticks.
        int64_t m_DropTime = 0;
        float m_Mag = 0;
    };

    class RoomInCharaData {
    public:
        RoomInCharaData(int64_t manageID, int characterID, int roomID, int liveIdx)
            : ManageID_(manageID), CharacterID_(characterID), RoomID_(roomID), LiveIdx_(liveIdx) {}

        /// The server's id of this membership; -1 until known.
        PROPERTY(int64_t, ServerManageID, -1);
        /// The character's.
        PROPERTY(int64_t, ManageID);
        PROPERTY(int, CharacterID);
        PROPERTY(int, PlayScheduleTagID);
        PROPERTY(int, ScheduleTagID, -1);
        /// The building that the character is at; -1 is the room building.
        PROPERTY(int64_t, TownBuildManageID, -1);
        PROPERTY(int, RoomID);
        /// Counted over both rooms.
        PROPERTY(int, LiveIdx);
        /// What a tap on the character gives; -1 for nothing.
        PROPERTY(int, TouchItemResultNo, -1);
        PROPERTY(int, Flags);
        PROPERTY(int, ArousalLv);

        Ref<UserScheduleData::Play> m_Schedule;
        /// A new day was added, and has not been sent yet.
        bool m_NewUpSchedule = false;
        bool m_isNewCreateSchedule = false;
        int m_ScheduleDropItemIcon = 0;
        // Flags, unpacked.
        bool m_NewSchedule = false;
        bool m_ChangeScheduleTag = false;
        bool m_TouchItemNew = false;
        bool m_TouchItemSp = false;
        bool m_ScheduleBaseUp = false;
        /// Collected since the last report.
        std::vector<ScheduleDropItem> m_DropList;
    };

    /// -1 until filled from the server.
    PROPERTY(int64_t, MngID, -1);
    /// The second of the day clock at which the field was last set up.
    PROPERTY(int64_t, ScheduleTime);

    void UpManageID(int64_t id) { SetMngID(id); }
    /// Takes the id. The characters go, unless it is unchanged and not -1.
    void ClearAll(int64_t id);

    Ref<RoomInCharaData> AddRoomInChara(int64_t manageID, int characterID, int roomID, int liveIdx);
    /// A schedule that cannot be read counts as none.
    void AddRoomInChara(const wire::PlayerFieldPartyMember& member);
    void RemoveRoomInChara(int64_t manageID) { RemoveFirst(m_RoomInChara, GetRoomInChara(manageID)); }

    Ref<RoomInCharaData> GetRoomInChara(int64_t manageID) const;
    bool IsEntryFldChara(int64_t manageID) const { return GetRoomInChara(manageID) != nullptr; }
    int GetRoomInCharaNum() const { return Count(m_RoomInChara); }
    Ref<RoomInCharaData> GetRoomInCharaAt(int index) const { return m_RoomInChara.at(index); }

private:
    std::vector<Ref<RoomInCharaData>> m_RoomInChara;
};
