/*
 * Turns a facility record from the server into the client's own record, and holds one flag, shared
 * by all records, for whether the list has been fetched.
 */
#include "town/UserTownObjectData.h"

#include "net/wire/Town.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"

namespace {

bool ms_SetUp = false;

} // namespace

ON_RUN_RESET {
    ms_SetUp = false;
}

UserTownObjectData::UserTownObjectData(const WWWTypes::PlayerTownFacility& facility)
    : m_ManageID(facility.managedTownFacilityId), ObjID_(facility.facilityId), Lv_(facility.level),
      BuildTime_(facility.buildTime), ActionTime_(facility.actionTime), BuildPoint_(facility.buildPointIndex),
      OpenState_(static_cast<eOpenState>(facility.openState)) {
    if (BuildTime() == 0 && ActionTime() == 0) {
        SetOpenState(eOpenState::Open);
    } else if (IsUnderConstruction() && Lv() > 0) {
        // The server already counts the level that is being built.
        --Lv();
    }
}

bool UserTownObjectData::IsSetUpConnect() {
    return ms_SetUp;
}

void UserTownObjectData::SetConnect(bool isSetUp) {
    ms_SetUp = isSetUp;
}

int UserTownObjectData::AddChkLevel(int levels) const {
    // A step past the highest level is refused whole, not cut down: with a highest level of 5,
    // level 4 plus 1 gives 5, but level 4 plus 2 stays 4.
    return Lv() + levels > UserTownUtil::GetTownResouceData(ObjID()).m_MaxLevel ? Lv() : Lv() + levels;
}
