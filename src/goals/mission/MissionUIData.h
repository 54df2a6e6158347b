#pragma once

#include "goals/mission/MissionPakage.h"

/// A screen's own copy of a mission.
struct IMissionUIData {
    eMissionCategory m_Type = eMissionCategory::Day;
    std::string m_TargetMessage;
    int64_t m_ManageID = 0;
    int64_t m_DatabaseID = 0;
    int m_Rate = 0;
    int m_RateMax = 0;
    eMissionState m_State = eMissionState::Non;
    DateTime m_LimitTime;
    int m_Num = 0;
    int m_uiPriority = 0;
    Ref<IMissionPakage::Rewards> m_RewardList = MakeRef<IMissionPakage::Rewards>();
    /// Received while the window is open: it keeps its place in the list.
    bool m_Completed = false;
    /// Its place after the last sort, which breaks ties in the next.
    int m_SortedIdx = 0;
};

struct MissionUIDataPack {
    std::vector<Ref<IMissionUIData>> m_Table;

    int GetListNum() const { return Count(m_Table); }
    const Ref<IMissionUIData>& GetTable(int findex) const { return m_Table.at(findex); }
};
