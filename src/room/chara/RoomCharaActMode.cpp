#include "room/chara/RoomCharaActMode.h"

#include "room/anim/RoomAnimePlay.h"

namespace {

constexpr const char* kModeNames[] = {"None",    "Idle",     "Move",  "Tweet", "Enjoy",
                                      "Rejoice", "ObjEvent", "Sleep", "Pic",   "RoomOut"};

} // namespace

void RoomCharaActMode::ResetNextActionPer(eMode mode) {
    const RoomAcitionWakeUp* row = RoomAnimePlay::GetNextActionParam(mode);
    if (!row) {
        // The tag table is expected to hold a row for every mode a choice can leave the character in; without one
        // the character keeps choosing by the table it had.
        return;
    }
    m_NextActionNum = std::min(Count(row->m_Table), NEXT_ACTION_MAX);
    for (int i = 0; i < m_NextActionNum; ++i) {
        m_NextActionPer[i] = {row->m_Table[i].m_Type, row->m_Table[i].m_Percent};
    }
}

RoomCharaActMode::eMode RoomCharaActMode::GetNameToMode(std::string_view name) {
    for (int value = -1; value <= ToInt(eMode::RoomOut); ++value) {
        if (name == kModeNames[value + 1]) {
            return value == -1 ? eMode::None : eMode(value);
        }
    }
    return eMode::None;
}

const char* RoomCharaActMode::GetModeName(eMode mode) {
    const int value = ToInt(mode);
    return value >= -1 && value <= ToInt(eMode::RoomOut) ? kModeNames[value + 1] : "Max";
}
