/*
 * Collects the active furniture of a floor that stands beside a character and is ready for it,
 * then draws one piece at random. Every search starts by clearing the last result, so SearchNum
 * speaks of the latest search only, and is 0 after one that was refused.
 */
#include "room/chara/RoomCharaObjSearch.h"

#include "platform/core/Random.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomDefine.h"

void RoomCharaObjSearch::ClearSearchInfo() {
    for (auto& slot : m_SearchTable) {
        slot.m_Handle = {};
    }
    m_SearchNum = 0;
    m_SearchIndex = 0;
}

IRoomObjectControll* RoomCharaObjSearch::CalcObjectEventFromCurrentPos(RoomBuilderBase& pbuilder,
                                                                       RoomObjectCtrlChara& pbase, int floorid) {
    ClearSearchInfo();
    if (pbase.isEventSealed()) {
        return nullptr;
    }
    // The fraction is cut off to get the cell: a character at 3.7, 2.2 searches from cell 3, 2.
    const int x = TruncToInt(pbase.BlockData()->PosSpaceX());
    const int y = TruncToInt(pbase.BlockData()->PosSpaceY());
    for (int i = 0; i < pbuilder.GetActiveObjectNum(floorid); ++i) {
        const auto object = pbuilder.GetActiveObjectAt(floorid, i);
        if (!object) {
            continue;
        }
        for (int dir = 0; dir < RoomDefine::ROOM_SEARCH_SIZE; ++dir) {
            const IVector2 step = RoomDefine::ROOM_SEARCH_DIR[dir];
            if (!object->IsInRange(x + step.x, y + step.y, dir)) {
                continue;
            }
            // Pieces beyond the table's size are dropped. A size of zero or less therefore finds
            // nothing.
            if (!object->IsPreparing() && object->IsAction() && object->IsCharaCheck(pbase) &&
                m_SearchNum < m_SearchMax) {
                m_SearchTable[m_SearchNum++].m_Handle = object;
            }
            // The first direction that hits settles this piece, usable or not, so a large piece
            // touching several sides is entered once and gets no extra chance in the draw.
            break;
        }
    }
    if (m_SearchNum == 0) {
        return nullptr;
    }
    // The draw serves directly as an index, so it relies on the upper bound being left out: three
    // pieces give 0 to 2.
    m_SearchIndex = Random::Range(0, m_SearchNum);
    return m_SearchTable[m_SearchIndex].m_Handle.Get();
}
