#pragma once

#include "town/tables/ScheduleTables.h"

namespace CommonLogic {

/// Lays one day out on a grid of hours. Segments may overlap until the table is made.
class ScheduleUpParam {
public:
    /// Makes the row's segment, if its kind and the free hours allow.
    void AddRow(const ScheduleSetupDB_Param& row, int tag);
    std::vector<UserScheduleData::Seg> CreateSheduleTable(bool fixRoom);

private:
    static constexpr int HOURS = 28;

    struct Seg {
        eXlsScheduleMakePoint m_Type;
        int m_WakeTimeIdx;
        int m_UseTimeNum;
        int m_TagNameID;
        int m_ID;
        int m_Priority;

        int End() const { return m_WakeTimeIdx + m_UseTimeNum; }
    };
    struct Span {
        int start;
        int length;
    };

    std::optional<Span> PlaceFixed(const ScheduleSetupDB_Param& row) const;
    std::optional<Span> PlaceDerived(const ScheduleSetupDB_Param& row) const;
    std::optional<Span> PlaceAtFreeHour(const ScheduleSetupDB_Param& row, int first, int last) const;
    void AddSeg(Seg seg);
    void Mark(const Seg& seg);
    void SetBlankSeg();
    void SortTable();
    void SettleOverlaps();
    void MergeNeighbours();
    void RemoveEmpty();

    std::vector<Seg> m_List;
    std::array<bool, HOURS> m_Mask{};
};

} // namespace CommonLogic
