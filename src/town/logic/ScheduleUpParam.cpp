/*
 * Builds one character's day from set-up rows: rows become segments on a grid of hours, and the
 * grid becomes a list of segments in seconds. AddRow places one row at a time and marks its hours
 * in m_Mask, so a row that looks for a free hour depends on the rows added before it.
 * CreateSheduleTable then fills gaps, settles overlaps, and fills and merges again. SettleOverlaps
 * relies on the sort that ends SetBlankSeg. The table is made in place and leaves the mask
 * changed, so the rows have to be added first.
 */
#include "town/logic/ScheduleUpParam.h"

#include "town/logic/ScheduleTimeUtil.h"

namespace CommonLogic {
namespace {

/// Also the lowest priority that a row can be placed with, plus one.
constexpr int FILLER_PRIORITY = 4;

int DrawLength(const ScheduleSetupDB_Param& row) {
    return ScheduleUtil::Range(row.m_StartLife, row.m_EndLife + 1);
}

} // namespace

// A Per row gets no span here and so adds nothing, and neither does a row whose placement fails.
void ScheduleUpParam::AddRow(const ScheduleSetupDB_Param& row, int tag) {
    std::optional<Span> span;
    switch (row.m_BuildType) {
    case eXlsScheduleMakeType::Fix: span = PlaceFixed(row); break;
    case eXlsScheduleMakeType::Derive: span = PlaceDerived(row); break;
    case eXlsScheduleMakeType::Free: span = PlaceAtFreeHour(row, 0, HOURS - 1); break;
    case eXlsScheduleMakeType::Per: break;
    }
    if (span) {
        AddSeg({row.m_MakePoint, span->start, span->length, tag, row.m_ID, row.m_BuildPriority});
    }
}

// The priority decides how the two times are read. At 0 a negative start counts back from the end,
// so an end of 22 with a drawn length of 8 starts at 14, and a negative end draws the length
// instead. At 1 and 2 the times bound the draw of the start; at 3 they bound the search for a free
// hour.
std::optional<ScheduleUpParam::Span> ScheduleUpParam::PlaceFixed(const ScheduleSetupDB_Param& row) const {
    switch (row.m_BuildPriority) {
    case 0:
        if (row.m_StartTime < 0) {
            const int length = DrawLength(row);
            return Span{row.m_EndTime - length, length};
        }
        return Span{row.m_StartTime, row.m_EndTime < 0 ? DrawLength(row) : row.m_EndTime - row.m_StartTime};
    case 1:
    case 2: return Span{ScheduleUtil::Range(row.m_StartTime, row.m_EndTime + 1), DrawLength(row)};
    case 3: return PlaceAtFreeHour(row, row.m_StartTime, row.m_EndTime);
    default: return std::nullopt;
    }
}

// Follows the segment that was added last, not the latest one of the day, so the order of the rows
// matters. After a segment from 9 for 3 hours the new one starts at 12.
std::optional<ScheduleUpParam::Span> ScheduleUpParam::PlaceDerived(const ScheduleSetupDB_Param& row) const {
    if (m_List.empty()) {
        return std::nullopt;
    }
    const int length = row.m_BuildPriority == 0                ? row.m_EndTime - row.m_StartTime
                       : row.m_BuildPriority < FILLER_PRIORITY ? DrawLength(row)
                                                               : 0;
    return Span{m_List.back().End(), length};
}

std::optional<ScheduleUpParam::Span> ScheduleUpParam::PlaceAtFreeHour(const ScheduleSetupDB_Param& row, int first,
                                                                      int last) const {
    // Only the first hour has to be free. A length of 4 is accepted at hour 10 though hour 12 is
    // taken, and SettleOverlaps deals with the clash later.
    for (int hour = std::max(first, 0); hour <= std::min(last, HOURS - 1); ++hour) {
        if (!m_Mask[hour]) {
            return Span{hour, DrawLength(row)};
        }
    }
    return std::nullopt;
}

void ScheduleUpParam::AddSeg(Seg seg) {
    // Cuts what runs over the grid's end: a start of 25 with 6 hours keeps 28 - 25 = 3.
    seg.m_UseTimeNum = std::min(seg.m_UseTimeNum, HOURS - seg.m_WakeTimeIdx);
    Mark(m_List.emplace_back(seg));
}

void ScheduleUpParam::Mark(const Seg& seg) {
    // The start can lie before hour 0 when a drawn length was longer than its end time, so both
    // bounds are clamped to the grid.
    for (int hour = std::max(seg.m_WakeTimeIdx, 0); hour < std::min(seg.End(), HOURS); ++hour) {
        m_Mask[hour] = true;
    }
}

// Free hours at the very end of the day get no filler.
void ScheduleUpParam::SetBlankSeg() {
    int freeHours = 0;
    for (int hour = 0; hour < HOURS; ++hour) {
        // The exchange reads the old mark and sets it at once, so gap hours count as taken from
        // here on.
        if (!std::exchange(m_Mask[hour], true)) {
            ++freeHours;
        } else if (freeHours > 0) {
            // The first taken hour closes the gap: with hours 3 to 5 free and 6 taken, the filler
            // starts at 6 - 3 = 3. Its ID of -1 stands for no row.
            m_List.push_back({eXlsScheduleMakePoint::Room, hour - freeHours, freeHours, UserScheduleData::ROOM_TAG, -1,
                              FILLER_PRIORITY});
            freeHours = 0;
        }
    }
    SortTable();
}

// Not a stable sort: the server orders equal starts in exactly this way.
void ScheduleUpParam::SortTable() {
    for (size_t i = 0; i < m_List.size(); ++i) {
        for (size_t later = i + 1; later < m_List.size(); ++later) {
            if (m_List[later].m_WakeTimeIdx < m_List[i].m_WakeTimeIdx) {
                std::swap(m_List[i], m_List[later]);
            }
        }
    }
}

// Needs the list sorted by start. The lower priority number wins, and on a tie the later segment
// does. Take a first segment from 8 for 4 hours and a second from 10 for 3: if the first loses it
// is cut to 2 hours, and if the second loses it moves to 12 with its length kept and is then
// compared with its own follower.
void ScheduleUpParam::SettleOverlaps() {
    bool isAnyEmptied = false;
    for (size_t i = 1; i < m_List.size(); ++i) {
        Seg& first = m_List[i - 1];
        Seg& second = m_List[i];
        if (first.End() <= second.m_WakeTimeIdx) {
            continue;
        }
        Seg& loser = first.m_Priority < second.m_Priority ? second : first;
        if (&loser == &first) {
            first.m_UseTimeNum = second.m_WakeTimeIdx - first.m_WakeTimeIdx;
        }
        // The length turns negative when an earlier round moved this segment's start past that of
        // the next one. It becomes 0 here and is erased after the loop, so that the references and
        // indexes stay valid.
        isAnyEmptied |= loser.m_UseTimeNum < 0;
        loser.m_UseTimeNum = std::max(loser.m_UseTimeNum, 0);
        second.m_WakeTimeIdx = first.End();
    }
    if (isAnyEmptied) {
        RemoveEmpty();
    }
}

void ScheduleUpParam::MergeNeighbours() {
    // Runs from the back so that an erase does not shift the entries still to be visited. The tag
    // alone decides, and the earlier segment keeps its start and type.
    for (size_t i = m_List.size(); i-- > 1;) {
        if (m_List[i].m_TagNameID == m_List[i - 1].m_TagNameID) {
            m_List[i - 1].m_UseTimeNum += m_List[i].m_UseTimeNum;
            m_List.erase(m_List.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ScheduleUpParam::RemoveEmpty() {
    std::erase_if(m_List, [](const Seg& seg) { return seg.m_UseTimeNum < 1; });
}

std::vector<UserScheduleData::Seg> ScheduleUpParam::CreateSheduleTable(bool fixRoom) {
    SetBlankSeg();
    SettleOverlaps();
    // Settling has moved and cut segments, so the mask is built anew, and the second fill can find
    // the hours that came free.
    m_Mask = {};
    for (Seg& seg : m_List) {
        Mark(seg);
        // Has to come before the merge, which joins neighbours that this gives the same tag.
        seg.m_TagNameID = fixRoom ? std::min(seg.m_TagNameID, UserScheduleData::ROOM_TAG) : seg.m_TagNameID;
    }
    SetBlankSeg();
    MergeNeighbours();
    if (std::ranges::adjacent_find(m_List, [](const Seg& a, const Seg& b) { return a.End() != b.m_WakeTimeIdx; }) !=
        m_List.end()) {
        RemoveEmpty();
    }

    std::vector<UserScheduleData::Seg> table;
    for (const Seg& seg : m_List) {
        // Hours before the day's start are cut off. If the day began at hour 4, a segment from 2
        // for 5 hours would become one from 4 for 3, and one that ended by 4 would be left out.
        const int start = std::max(seg.m_WakeTimeIdx, DayClock::DAILY_START_TIME);
        if (start == seg.m_WakeTimeIdx || seg.End() > start) {
            table.push_back({ScheduleSetupDB::ChangeXlsKeyToType(seg.m_Type), start * DayClock::TIME_HOUR,
                             (seg.End() - start) * DayClock::TIME_HOUR, seg.m_TagNameID});
        }
    }
    // When no row was placed there is no filler either, and this entry is the whole table.
    table.push_back({UserScheduleData::eType::End, DayClock::DAY_END_SEC, 0, 0});
    return table;
}

} // namespace CommonLogic
