#pragma once

#include "platform/core/Property.h"
#include "town/TownDefine.h"
#include "town/UserScheduleData.h"

namespace WWWTypes {
struct ChangeScheduleMember;
struct DropPresent;
struct PlayerFieldPartyMember;
struct ScheduleMemberParam;
} // namespace WWWTypes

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

        /// Unpacks Flags, which only ever switches things on.
        void CheckDefaultScheduleUp(int64_t time);
        /// Packs them again.
        void UserStateFlagUp();
        void ClearTouchItemEvent();
        void ClearTouchItemNew();

        // Times are seconds of the day clock.
        /// Makes a day when there is no schedule, or with `refresh`.
        void ChkUpSchedule(bool refresh, int64_t time);
        void CreateInitCharaSchedule(int64_t time);
        void SetSchedule(Ref<UserScheduleData::ListPack> day);
        Ref<UserScheduleData::ListPack> GetScheduleList(int64_t time) const;
        int64_t GetSchedulePlayTime() const { return m_Schedule ? m_Schedule->m_PlayTime : 0; }
        void SetSchedulePlayTime(int64_t time);
        /// Puts a character who is asleep or at home into the room building.
        void SetLinkObjectPack(const UserScheduleData::ListPack& day, int64_t time);
        void ReserveReCreateSchedule() { m_isNewCreateSchedule = true; }
        bool IsReservedReCreateSchedule() const { return m_isNewCreateSchedule; }
        void ClearReservedReCreateSchedule() { m_isNewCreateSchedule = false; }

        /// The drop that the character will leave on moving on; none for a row that the table lacks.
        void SetScheduleDropKey(int rowID, float magnification);
        void SetScheduleDropParam(int tag, int charaID, int64_t time, eTownMoveState moveState, bool simulate);
        void PushScheduleDropItem(int64_t dropTime, bool simulate);
        std::vector<WWWTypes::DropPresent> CreateDropItemList() const;
        void ClearDropItemList() { m_DropList.clear(); }

        /// Collects the pending drop at `keyTime` (ticks), and draws the next drop and the tap item.
        void ChangeBuildPoint(int64_t buildingID, int tag, int newTag, int64_t scheduleTime, int charaID,
                              int64_t keyTime, eTownMoveState moveState, bool simulate);
        /// Only the move.
        void ChangeBuildPoint2(int64_t buildingID, int tag, int newTag);

    private:
        Ref<UserScheduleData::ListPack> GenerateDay(int64_t time) const;
    };

    /// One place of a wanted line-up; -1 leaves it empty.
    struct UpFieldCharaData {
        int64_t ManageID = -1;
        int RoomID = 0;
        int LiveIdx = 0;
        int CharaID = 0;
    };

    enum class eUpState { In, Out, StateChg };
    using CharaInOutEvent = Callback<eUpState, const Ref<RoomInCharaData>&>;

    /// -1 until filled from the server.
    PROPERTY(int64_t, MngID, -1);
    /// The second of the day clock at which the field was last set up.
    PROPERTY(int64_t, ScheduleTime);

    void UpManageID(int64_t id) { SetMngID(id); }
    /// Takes the id. The characters go, unless it is unchanged and not -1.
    void ClearAll(int64_t id);

    Ref<RoomInCharaData> AddRoomInChara(int64_t manageID, int characterID, int roomID, int liveIdx);
    /// A schedule that cannot be read counts as none.
    void AddRoomInChara(const WWWTypes::PlayerFieldPartyMember& member);
    /// Adds each member that is not on the field yet, in order; a member already there, or named twice, stays as it
    /// first came. In time linear in the members, however many an answer lists.
    void AddNewRoomInCharas(const std::vector<Ref<WWWTypes::PlayerFieldPartyMember>>& members);
    void RemoveRoomInChara(int64_t manageID) { RemoveFirst(m_RoomInChara, GetRoomInChara(manageID)); }

    Ref<RoomInCharaData> GetRoomInChara(int64_t manageID) const;
    bool IsEntryFldChara(int64_t manageID) const { return GetRoomInChara(manageID) != nullptr; }
    int GetRoomInCharaNum() const { return Count(m_RoomInChara); }
    Ref<RoomInCharaData> GetRoomInCharaAt(int index) const { return m_RoomInChara.at(index); }
    int GetSpecifiedRoomInCharaNum(int roomID) const;
    /// By LiveIdx, with -1 for an empty place.
    std::vector<int64_t> GetRoomInCharaManageID() const;
    /// Those who are at the building, and those who are not.
    std::vector<int64_t> GetMaskBuildMngIDInCharaManageID(int64_t buildingID) const {
        return SelectByBuilding(buildingID, true);
    }
    std::vector<int64_t> GetNoMaskBuildMngIDInCharaManageID(int64_t buildingID) const {
        return SelectByBuilding(buildingID, false);
    }

    static std::vector<UpFieldCharaData> CreateSetUpData(const std::vector<int64_t>& manageIDs);
    /// Makes the list that line-up, and reports who changed place, then who left, then who came.
    void CheckManageCharaID(const std::vector<UpFieldCharaData>& lineUp, const CharaInOutEvent& onChange = {});

    // What is sent about a character of the list.
    Ref<WWWTypes::PlayerFieldPartyMember> CreateRoomInChara(int64_t manageID) const;
    Ref<WWWTypes::ScheduleMemberParam> CreateRoomInChara2(int64_t manageID) const;
    /// Hands over the collected drops.
    Ref<WWWTypes::ChangeScheduleMember> CreateRoomInCharaSchedule(int64_t manageID);

private:
    std::vector<int64_t> SelectByBuilding(int64_t buildingID, bool isThere) const;
    /// With the card that the member stands for already found.
    void AddRoomInChara(const WWWTypes::PlayerFieldPartyMember& member, int characterID);

    std::vector<Ref<RoomInCharaData>> m_RoomInChara;
};
