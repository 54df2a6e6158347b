/*
 * Rewrites stretches of a character's day when the town has no building for them or a move to a
 * building ends elsewhere. A stretch is either given a substitute tag or sent home, and the
 * stretch after it goes home too when its tag continues the old one. The list is changed in place,
 * so the old tag is read before the rewrite.
 */
#include "town/field/UserScheduleUtil.h"

#include "data/player/UserDataManager.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/field/ScheduleDataBase.h"
#include "town/field/ScheduleNameUtil.h"
#include "town/field/TownAccessCheck.h"
#include "town/tables/TownObjectListDB.h"

using namespace UserScheduleData;

namespace {

/// The stretch after `index` is spent at home too, when it continues `tag`.
void CancelContinuation(ListPack& day, int index, int tag) {
    // Say stretch 3 had tag 12: stretch 4 goes home if its own tag's row links to 12. The check
    // goes no further than that one stretch, and a negative tag never counts as continued.
    Seg* next = day.GetTable(index + 1);
    if (tag >= 0 && next && ScheduleNameUtil::GetScheduleNameTag(next->m_TagNameID).m_LiinkNo == tag) {
        next->SendHome();
    }
}

} // namespace

void UserScheduleUtil::TimeToScheduleStateUp(ListPack& day, eTownMoveState state, int64_t time) {
    if (const int index = day.IndexAt(DayClock::GetDayTimeSec(time)); index >= 0) {
        MoveToScheduleStateUp(day, state, index, TownDefine::ROOM_ACCESS_MNG_ID);
    }
}

int UserScheduleUtil::MoveToScheduleStateUp(ListPack& day, eTownMoveState state, int index, int64_t buildingID) {
    Seg& seg = day.m_Table.at(index);
    const int tag = seg.m_TagNameID;
    // A near miss is tested before sleep, so it changes a sleeping stretch too. It needs an
    // existing building, whose title picks the substitute tag.
    if (state == eTownMoveState::NearmissMove) {
        const eTitleType work =
            UserTownUtil::GetTownResouceData(UserTownUtil::GetTownBuildData(buildingID)->m_ObjID).m_TitleType;
        seg.m_TagNameID = ScheduleDataBase::GetScheduleSetUpDB()->ChangeFailTag(tag, ToInt(work));
    } else if (state == eTownMoveState::TargetMove || tag == SLEEP_TAG) {
        return tag;
    } else {
        seg.SendHome();
    }
    // A link to the room tag stands for no link.
    if (tag != ROOM_TAG) {
        CancelContinuation(day, index, tag);
    }
    return seg.m_TagNameID;
}

bool UserScheduleUtil::CheckTagToBuilding(ListPack& day, int index) {
    Seg& seg = day.m_Table.at(index);
    if (seg.m_Type != eType::Town && seg.m_Type != eType::Office) {
        return false;
    }
    const int tag = seg.m_TagNameID;
    // A Town stretch is served from AREA_BUFID points and an Office one from AREA_CONTENTID
    // points. One open building there that serves the tag is enough to keep the stretch.
    const int pointKind = seg.m_Type == eType::Town ? TownDefine::AREA_BUFID : TownDefine::AREA_CONTENTID;
    for (const auto& building : UserDataManager::Current().GetUserTownData()->Buildings()) {
        TownAccessCheck::BuildCheckDataBase check;
        check.SetBuildParam(building->m_ManageID);
        if (building->m_IsOpen && TownUtility::GetPointToBuildType(building->m_BuildPointIndex) == pointKind &&
            TownAccessCheck::IsAccessSearchBuild(check, tag)) {
            return false;
        }
    }
    seg.SendHome();
    CancelContinuation(day, index, tag);
    return true;
}
