#pragma once

#include "town/TownDefine.h"
#include "town/UserScheduleData.h"

/// Fits a day to the town as it is.
namespace UserScheduleUtil {

/// MoveToScheduleStateUp for the stretch that holds `time`, a second of the day clock.
void TimeToScheduleStateUp(UserScheduleData::ListPack& day, eTownMoveState state, int64_t time);
/// Rewrites a stretch by how the move to its building ended, and gives its tag.
int MoveToScheduleStateUp(UserScheduleData::ListPack& day, eTownMoveState state, int index, int64_t buildingID);
/// True when no open building serves the stretch, which is then spent at home.
bool CheckTagToBuilding(UserScheduleData::ListPack& day, int index);

} // namespace UserScheduleUtil
