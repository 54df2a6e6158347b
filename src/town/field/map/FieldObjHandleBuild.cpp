/*
 * Keeps the characters staying at one facility, sends them home when it is removed, and hands what
 * it has produced to the server. Characters are held by management id in a growing array, of which
 * only the first m_StoreNum slots count. Collecting first moves the collection time on in the
 * player's record and then sends one command per drop. A separate queue of entries is filled by
 * StackQue, flagged through GetIndexToQue and emptied of flagged entries by ClearQue.
 */
#include "town/field/map/FieldObjHandleBuild.h"

#include "town/ScheduleTimeUtil.h"
#include "town/UserTownUtil.h"
#include "town/field/TownItemDropDatabase.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/field/net/FldComBuildScript.h"
#include "town/field/net/FldComPartyScript.h"
#include "town/tables/TownObjectListDB.h"

void FieldObjHandleBuild::SetUpBuild(int64_t manageID, int point) {
    m_UserMngID = manageID;
    m_BuildPoint = point;
    if (const auto building = UserTownUtil::GetTownBuildData(manageID)) {
        m_TownObjectID = building->m_ObjID;
        m_BuildInEntryMax = UserTownUtil::GetTownResouceData(m_TownObjectID).m_EntryCharaNum;
    }
}

// Leaves m_BuildInEntryMax alone, so while that holds its default 0, CheckBuildInChara passes only
// characters already stored.
void FieldObjHandleBuild::SetUpSystemBuild(int64_t manageID, int point, int objID) {
    m_UserMngID = manageID;
    m_BuildPoint = point;
    m_TownObjectID = objID;
}

bool FieldObjHandleBuild::AddCharaManageID(int64_t charaMngID) {
    // The array grows by STORE_STEP when full: with both first slots taken, a third id makes it 4
    // long. Capacity in the sense of m_BuildInEntryMax is not checked here; CheckBuildInChara
    // answers that.
    if (m_StoreNum >= m_StoreMax) {
        m_StoreMax += STORE_STEP;
        m_StoreCharaMngID.resize(m_StoreMax, 0);
    }
    m_StoreCharaMngID[m_StoreNum++] = charaMngID;
    m_StateUp = true;
    return true;
}

void FieldObjHandleBuild::DelCharaManageID(int64_t charaMngID) {
    const auto begin = m_StoreCharaMngID.begin();
    // The search stops at m_StoreNum because the slots behind it hold filler, 0 or -1, and not
    // characters.
    const auto found = std::find(begin, begin + m_StoreNum, charaMngID);
    if (found == begin + m_StoreNum) {
        return;
    }
    // Closes the gap and keeps the order: removing 7 from 5, 7, 9 leaves 5, 9 and a -1 in the
    // freed slot.
    std::move(found + 1, begin + m_StoreNum, found);
    --m_StoreNum;
    m_StoreCharaMngID[m_StoreNum] = -1;
    m_StateUp = true;
}

bool FieldObjHandleBuild::CheckBuildInChara(int64_t charaMngID) const {
    const auto begin = m_StoreCharaMngID.begin();
    return std::find(begin, begin + m_StoreNum, charaMngID) != begin + m_StoreNum || m_StoreNum < m_BuildInEntryMax;
}

// Ids without a character handle are skipped. The script is made at the first character found and
// is not sent here, so the caller has to send it.
Ref<FldComPartyScript> FieldObjHandleBuild::BackBuildToRemove(FieldBuildMapReq& requests, bool raiseEvent) {
    Ref<FldComPartyScript> script;
    for (int i = 0; i < m_StoreNum; ++i) {
        const Ref<FieldObjHandleChara> chara = FieldMapManager::GetCharaState(m_StoreCharaMngID[i]);
        if (!chara) {
            continue;
        }
        chara->BackRoomMove(requests);
        if (!script) {
            script = MakeRef<FldComPartyScript>();
        }
        script->StackSendCmd(FldComPartyScript::eCmd::GetSchedule, chara->m_ManageID, {});
    }
    if (raiseEvent) {
        Report(eCallBackType::RemoveBuild);
    }
    return script;
}

void FieldObjHandleBuild::Report(eCallBackType type, bool flag) {
    m_Callback(type, *this, flag);
}

bool FieldObjHandleBuild::CalcDropItemListNum(CommonLogic::DropItemInfo& info) const {
    // Asked every frame by the building's view.
    const auto building = UserTownUtil::GetTownBuildData(m_UserMngID, m_RecordHint);
    if (!building || !building->m_IsOpen || building->m_ActionTime == 0) {
        return false;
    }
    const int64_t now = ScheduleTimeUtil::GetSystemTimeMs();
    // Both times are in milliseconds; the difference passed on below is therefore always positive.
    if (now <= building->m_ActionTime) {
        return false;
    }
    const int listID = UserTownUtil::GetTownResouceData(building->m_ObjID).m_LevelUpListID;
    if (!TownItemDropDatabase::CalcDropPeformsnce(info, listID, building->m_Lv)) {
        return false;
    }
    info.CalcTimeToUp(now - building->m_ActionTime);
    return true;
}

namespace {

/// Takes what the building has made, moving its collection time on; an empty list when there is nothing.
CommonLogic::FieldObjDropItem CalcDropItemList(int64_t manageID) {
    CommonLogic::FieldObjDropItem collection;
    const auto building = UserTownUtil::GetTownBuildData(manageID);
    if (!building) {
        return collection;
    }
    const int listID = UserTownUtil::GetTownResouceData(building->m_ObjID).m_LevelUpListID;
    const int64_t now = ScheduleTimeUtil::GetSystemTimeMs();
    CommonLogic::DstCalcDropItemList drawn;
    const bool isCollected = CommonLogic::LogicDropItem::LogicCalcDropItemList(
        drawn, {building->m_IsOpen, building->m_ActionTime, building->m_Lv},
        {now, TownItemDropDatabase::GetKeyIDToDatabase(listID)});
    if (isCollected) {
        // The record moves on as soon as the drops are drawn, so a second call counts from the new
        // time and does not draw the same span again.
        building->SetActionTime(drawn.m_ActionTime);
        collection.m_List = drawn.m_List;
    }
    return collection;
}

} // namespace

void FieldObjHandleBuild::SendDropItemCom(IFldNetComModule::CallBack callback) {
    const auto script = MakeRef<FldComBuildScript>();
    script->m_TimeUp = ScheduleTimeUtil::GetSystemTimeMs();
    const CommonLogic::FieldObjDropItem collection = CalcDropItemList(m_UserMngID);
    if (collection.m_List.empty()) {
        // The callback is not called on this path, so a caller must not wait for it.
        return;
    }
    for (const CommonLogic::DropItemState& drop : collection.m_List) {
        // Each drop carries its own copy of the callback, which is why it is not moved into the
        // command.
        script->StackSendCmd(FldComBuildScript::eCmd::ItemUp, m_UserMngID, drop.m_ResultNo, drop.m_AddNum, callback);
    }
    script->PlaySend();
}

void FieldObjHandleBuild::StackQue(eQueType type, int keyID, int num) {
    m_StackQue.push_back({type, false, keyID, num});
    ++m_StackQueNum;
}

void FieldObjHandleBuild::ClearQue() {
    // Removing entries shifts those behind them, so an index for GetIndexToQue does not survive
    // this call. m_StackQueNum drops by the same number to stay equal to the size of the queue.
    const auto erased = std::erase_if(m_StackQue, [](const StackEventQue& entry) { return entry.m_Erase; });
    m_StackQueNum = static_cast<int16_t>(m_StackQueNum - erased);
}
