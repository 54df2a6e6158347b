/*
 * Keeps the room building's management id, which starts at 1 and stays as it was when build point
 * 0 has no building.
 */
#include "town/TownDefine.h"

#include "town/UserTownUtil.h"

static constexpr int64_t FIRST_ROOM_MNG_ID = 1;

int64_t TownDefine::ROOM_ACCESS_MNG_ID = FIRST_ROOM_MNG_ID;

ON_RUN_RESET {
    TownDefine::ROOM_ACCESS_MNG_ID = FIRST_ROOM_MNG_ID;
}

void TownDefine::CalcRoomManageID() {
    if (const auto room = UserTownUtil::GetTownPointToBuildData(0)) {
        ROOM_ACCESS_MNG_ID = room->m_ManageID;
    }
}
