#pragma once

#include "data/master/Table.h"
#include "town/UserScheduleData.h"

// The field loads these four by itself; they are not the hub's.

enum class eXlsScheduleMakePoint : uint16_t { Sleep, Room, Content, Buf, Menu };
enum class eXlsScheduleMakeType : uint16_t { Fix, Derive, Free, Per };

/// Something that a character may do in a day. Times are hours, counted from the midnight before the day begins.
struct ScheduleSetupDB_Param {
    RECORD(ScheduleSetupDB_Param);
    int m_ID = 0;
    /// The lower one keeps its hours. It also groups the rows, and chooses how they are placed.
    uint16_t m_BuildPriority = 0;
    int m_ScheduleTagSelf = 0;
    /// For a character of another work.
    int m_ScheduleTagOther = 0;
    int m_Content = 0;
    eXlsScheduleMakePoint m_MakePoint{};
    uint16_t m_Week = 0;
    uint16_t m_Holyday = 0;
    eXlsScheduleMakeType m_BuildType{};
    int m_StartTime = 0;
    int m_EndTime = 0;
    /// The shortest and the longest it takes.
    int m_StartLife = 0;
    int m_EndLife = 0;
    int16_t m_BuildUpPer = 0;

    void SetUp(const ScheduleSetupDB_Param& row) { *this = row; }
};

class ScheduleSetupDB : public Table<ScheduleSetupDB_Param> {
    RECORD(ScheduleSetupDB, Asset);

    /// The tag for having ended up at a building of the work `title` instead; `tag` itself when there is none.
    int ChangeFailTag(int tag, int title) const;
    void ChangeSegState(UserScheduleData::Seg& segment, int tag) const;
    static UserScheduleData::eType ChangeXlsKeyToType(eXlsScheduleMakePoint place);
};

struct ScheduleHolydayDB_Param {
    RECORD(ScheduleHolydayDB_Param);
    int m_ID = 0;
    int16_t m_OptionGroup = 0;
    int16_t m_Year = 0;
    uint8_t m_Month = 0;
    uint8_t m_Day = 0;
};

class ScheduleHolydayDB : public Table<ScheduleHolydayDB_Param> {
    RECORD(ScheduleHolydayDB, Asset);

    /// 1 on a listed date or a weekend, else 0. It goes by the calendar, so it turns at midnight.
    int GetSecToHolydayType(int64_t sec) const;
};

/// A schedule tag: where it sends a character, and what may be found there.
struct ScheduleNameDB_Param {
    RECORD(ScheduleNameDB_Param);
    int m_ID = 0;
    std::string m_TagName;
    /// The chances of a base and of a special tap item, each with its results and their weights.
    std::vector<uint16_t> m_GroupWakeUp;
    std::vector<uint32_t> m_ResultBaseNo;
    std::vector<int16_t> m_WakeBaseUp;
    std::vector<uint32_t> m_ResultSpNo;
    std::vector<int16_t> m_WakeSpUp;
    std::vector<int> m_SpMessage;
    std::vector<int> m_BaseMessage;
    int m_MoveScriptID = 0;
    /// The chance of a drop, with its results and their weights.
    int m_DropMakeWakeUp = 0;
    std::vector<uint32_t> m_DropResultNo;
    std::vector<int16_t> m_DropWakeUp;
    /// The tag that this one continues; 0 or 1 for none.
    int m_LiinkNo = 0;
    /// What a drop result is added to: 0 nothing, 1 the person's key, 2 the building's level.
    uint32_t m_Flags = 0;
    std::string m_DisplayName;
    int m_DisplayColor = 0;
    /// The rule of TownAccessCheck, and the resource id that its rule 1 asks for.
    int m_BuildMoveType = 0;
    int m_BuildMoveCode = 0;
    int m_LinkTitle = 0;
};

class ScheduleNameDB : public IndexedTable<ScheduleNameDB_Param, &ScheduleNameDB_Param::m_ID> {
    RECORD(ScheduleNameDB, Asset);
};

/// A card's own names for some tags.
struct ScheduleNameReplaceDB_Param {
    RECORD(ScheduleNameReplaceDB_Param);
    int m_CharaID = 0;
    std::vector<int> m_ScheduleID;
    std::vector<std::string> m_ReplaceScheduleName;
};

class ScheduleNameReplaceDB : public Table<ScheduleNameReplaceDB_Param> {
    RECORD(ScheduleNameReplaceDB, Asset);
};
