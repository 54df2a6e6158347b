#pragma once

#include "data/master/Table.h"
#include "goals/mission/MissionDefine.h"

struct MissionDataDB_Param {
    RECORD(MissionDataDB_Param);

    int m_ID = 0;
    /// An eXlsMissionCategory.
    uint16_t m_Category = 0;
    uint16_t m_ActionNo = 0;
    int m_ExtentionScriptID = 0;
    int m_ExtentionFunKey = 0;
    std::string m_TargetMessage;
    eXlsMissionRewardType m_RewardType{};
    int m_RewardID = 0;
    int m_RewardNum = 0;
    int m_LimitTime = 0;
    int m_StartYear = 0;
    int16_t m_StartMonth = 0;
    int16_t m_StartDay = 0;
    int m_EndDays = 0;
    int m_ListUpNo = 0;
    eXlsMissionMakeUpType m_MakeUpType{};
    int m_SubCode = 0;
    uint16_t m_PopupTiming = 0;
};

/// What the server makes missions from. The game never loads it: the log tells it all that it needs.
class MissionDataDB : public Table<MissionDataDB_Param> {
    RECORD(MissionDataDB, Asset);
};
