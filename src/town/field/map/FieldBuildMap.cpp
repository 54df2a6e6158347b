/*
 * Applies edits of the town to the list of building handles and the player's records, and sends
 * the matching commands to the server in build scripts. An edit stacks its commands in a script,
 * plays it, and a callback later reads the script's build-up entries to bring the handles up to
 * date. Changes and removals also leave an entry with their completion in the shared command
 * queue, where the callback finds it again by kind. Moves and swaps rewrite the points at once and
 * then ask the server to check the build state. The last part settles which building a character
 * enters, working on the same list of handles.
 */
#include "town/field/map/FieldBuildMap.h"

#include "data/player/UserDataManager.h"
#include "system/GameSystem.h"
#include "town/FoundLast.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/field/TownAccessCheck.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/net/FldComBuildScript.h"
#include "town/field/net/FldComPartyScript.h"
#include "ui/framework/UIInputBlock.h"

using eCmd = FldComBuildScript::eCmd;
using eOpenState = UserTownObjectData::eOpenState;

namespace {

/// Not a real area: marks the buildings of the first area while a swap runs.
constexpr int SWAP_MARK_AREA = 255;
/// Not a real point, for the same in a swap of two points.
constexpr int SWAP_MARK_POINT = -1;

UserTownData& Town() {
    return *UserDataManager::Current().GetUserTownData();
}

// A stamped script carries the current system time in milliseconds, an unstamped one 0.
Ref<FldComBuildScript> NewScript(bool isStamped) {
    const auto script = MakeRef<FldComBuildScript>();
    script->m_TimeUp = isStamped ? ScheduleTimeUtil::GetSystemTimeMs() : 0;
    return script;
}

// The block is keyed to the field's node, so setting and releasing it must both go through here.
// Without a field, a game or an input block nothing happens.
void BlockInput(bool isBlocked) {
    FieldMapManager* field = FieldMapManager::Inst();
    const auto game = GameSystem::Inst();
    if (field && game && game->InputBlock()) {
        game->InputBlock()->SetBlockObj(field->GetNode(), isBlocked);
    }
}

// An id that the player owns no facility for arrives here as null and is passed over.
void OpenFacilityAt(const Ref<UserTownObjectData>& facility, int point) {
    if (facility) {
        facility->SetBuildPoint(point);
        facility->SetOpenState(eOpenState::Open);
    }
}

} // namespace

// Handles are appended without a look at what the list already holds, so a second run would double
// them. FieldMapManager runs this once, behind its m_InitSetUp flag.
void FieldBuildMap::SetUpTownData() {
    for (int i = 0; i < Town().GetBuildObjectDataNum(); ++i) {
        const auto record = Town().GetBuildObjectDataAt(i);
        const auto building = MakeRef<FieldObjHandleBuild>();
        building->SetUpBuild(record->m_ManageID, record->m_BuildPointIndex);
        m_BuildList.push_back(building);
    }
}

void FieldBuildMap::EntryCallbackBuildUp(BuildUpCallback buildUp, BuildUpCallback change) {
    m_BuildUpCallback = std::move(buildUp);
    m_ChangeCallback = std::move(change);
}

Ref<FieldObjHandleBuild> FieldBuildMap::GetFieldBuildState(int64_t manageID) const {
    return FindFirst(m_BuildList, [manageID](const auto& b) { return b->m_UserMngID == manageID; });
}

Ref<FieldObjHandleBuild> FieldBuildMap::GetFieldBuildState(int64_t manageID, FoundLast& hint) const {
    return FindFoundLast(m_BuildList, hint, [manageID](const auto& b) { return b->m_UserMngID == manageID; });
}

// During a swap of two points one building sits on SWAP_MARK_POINT and can be found here under
// that value.
Ref<FieldObjHandleBuild> FieldBuildMap::GetFieldBuildPointState(int point) const {
    return FindFirst(m_BuildList, [point](const auto& b) { return b->m_BuildPoint == point; });
}

Ref<UserTownData::BuildObjectData> FieldBuildMap::CreateTownBuildData(int point, int objID, int64_t manageID,
                                                                      bool isNew, int64_t time) {
    // A record starts closed in one case: the facility is new and IsBuildMarks holds for its
    // object. One taken from the store is open from the start.
    const bool isOpen = !(isNew && UserTownUtil::IsBuildMarks(objID));
    const auto record = UserTownUtil::CreateUserTownBuildData(manageID, point, objID, isOpen, time, 0);
    Town().AddBuildObjectData(record);
    return record;
}

// ---- Placing

void FieldBuildMap::AddTownBuildInMakeID(int point, int objID, int64_t manageID, bool isNew) {
    // The commands are stacked in the order the server needs them: first the area if it is
    // missing, then the facility itself, then its placing. The script is played once at the end.
    const auto script = NewScript(true);
    // For a point of this type the facility does not go on the point given but on the content
    // point made from it. The area is bought only while no building stands on the point.
    if (TownUtility::GetPointToBuildType(point) == TownDefine::AREA_CTXID) {
        if (!GetFieldBuildPointState(point)) {
            // The area opens first, and the facility goes on the area's content point.
            script->StackSendCmd(eCmd::AddObj, TownDefine::AREA_OBJID,
                                 UserTownUtil::GetSettingOptionKey(TownDefine::AREA_OBJID), point,
                                 Bind(this, &FieldBuildMap::CallbackCompleteAddTownBuild));
            script->StackSendCmd(eCmd::AddBuildIn, -1, TownDefine::AREA_OBJID, point, {});
        }
        // From here on the commands name the content point; the area's own commands above had to
        // be stacked with the old value.
        point = TownUtility::MakeBuildContentID(point);
    }
    // A new facility is bought, while an owned one is opened locally and its new state sent. If
    // the id is not new and no owned facility has it, neither happens and just the placing below
    // is sent.
    if (isNew) {
        script->StackSendCmd(eCmd::AddObj, objID, 0, point, Bind(this, &FieldBuildMap::CallbackCompleteAddTownBuild));
    } else if (const auto facility = UserTownUtil::GetTownObjData(manageID)) {
        OpenFacilityAt(facility, point);
        script->StackSendCmd(eCmd::ObjStateChg, manageID, objID, point, {});
    }
    // The callback of this command makes the handles, tells the build-up listener and gives the
    // input back.
    script->StackSendCmd(eCmd::AddBuildIn, manageID, objID, point, Bind(this, &FieldBuildMap::CallbackAddTownBuildIn));
    script->PlaySend();
    // CallbackAddTownBuildIn releases this block, so a new way out of the placing must release it
    // as well.
    BlockInput(true);
}

// Copies the build-up entries out of the script and posts them to the town as one command, so the
// town does not depend on the script living on. No handle is made here; that waits for the
// placing.
void FieldBuildMap::CallbackCompleteAddTownBuild(const Ref<IFldNetComModule>& module) {
    const auto* script = dynamic_cast<const FldComBuildScript*>(module.Get());
    if (!script) {
        return;
    }
    std::vector<FldComBuildScript::BuildUpParam> built;
    for (int i = 0; i < script->GetBuildUpNum(); ++i) {
        built.push_back(script->GetIndexToBuildUpParam(i));
    }
    FieldSceneLinks::PostTownCommand(MakeRef<TownComAddBuildComEnd>(std::move(built)));
}

// Goes through the script's build-up entries and appends a handle for each. A module of another
// type is ignored. Nothing checks for a handle already on the point, so the old one must be off
// the list before this runs.
void FieldBuildMap::AddBuildings(const Ref<IFldNetComModule>& module, bool isReported) {
    if (const auto* script = dynamic_cast<const FldComBuildScript*>(module.Get())) {
        for (int i = 0; i < script->GetBuildUpNum(); ++i) {
            const auto& entry = script->GetIndexToBuildUpParam(i);
            const auto building = MakeRef<FieldObjHandleBuild>();
            building->SetUpBuild(entry.m_ManageID, entry.m_BuildPoint);
            m_BuildList.push_back(building);
            if (isReported) {
                m_BuildUpCallback(entry.m_BuildPoint, entry.m_ObjID, entry.m_ManageID);
            }
        }
    }
}

// The handles are in the list and the listener has been told before the player can touch the town
// again.
void FieldBuildMap::CallbackAddTownBuildIn(const Ref<IFldNetComModule>& module) {
    AddBuildings(module, true);
    BlockInput(false);
}

// ---- Changing and removing

void FieldBuildMap::ChangeTownBuildObject(int point, int objID, int64_t manageID, Callback<bool> completion) {
    // A refused change returns before anything is stamped or queued, and its completion is not
    // called.
    if (point == -1 || !UserTownUtil::CheckPointToBuilding(point, objID)) {
        return;
    }
    const auto script = NewScript(true);
    // The facility comes from one of three places: the id given, a purchase when IsAddTownObjData
    // allows one, or else a facility of that object already in the store. The first and last are
    // opened locally at once; the purchase waits for the server.
    if (manageID != -1) {
        OpenFacilityAt(UserTownUtil::GetTownObjData(manageID), point);
        script->StackSendCmd(eCmd::ObjStateChg, manageID, objID, point, {});
    } else if (UserTownUtil::IsAddTownObjData(objID)) {
        script->StackSendCmd(eCmd::AddObj, objID, 0, point, Bind(this, &FieldBuildMap::CallbackCompleteAddTownBuild));
    } else {
        const int64_t stored = UserTownUtil::GetStoreTownObj(objID);
        OpenFacilityAt(UserTownUtil::GetTownObjData(stored), point);
        script->StackSendCmd(eCmd::ObjStateChg, stored, objID, point, {});
    }
    // An empty point makes the removal below return early without touching this field, so requests
    // left from an earlier change would otherwise still be there.
    m_ReserveComScript = nullptr;
    // With -1 as the id the removal sends no script and queues no entry. It takes the old building
    // off the point, fills m_ReserveComScript and gives the old id, which the script here then
    // puts in the store.
    const int64_t old = RemoveTownBuildObject(-1, point, {});
    if (old != -1) {
        // The old facility is stored before the new one is placed. Its callback sends the schedule
        // requests of the characters who were in it, so they ask once the server knows that it is
        // gone.
        script->StackSendCmd(eCmd::StoreObjState, old, 0, -1, Bind(this, &FieldBuildMap::CallbackBuildRemoveChara));
        script->StackSendCmd(eCmd::AddBuildIn, manageID, objID, point, Bind(this, &FieldBuildMap::CallbackBuildMake));
    }
    // This callback closes the edit: it corrects the handle on the point, tells the change
    // listener and runs the completion.
    script->StackSendCmd(eCmd::CallEvt, 0, 0, 0, Bind(this, &FieldBuildMap::CallbackBuildStateChg));
    script->StackSendCmd(eCmd::ChangeBuild, 0, 0, 0, {});
    script->PlaySend();
    // The completion waits here until CallbackBuildStateChg takes out the first entry of the Add
    // kind.
    m_ComQue.AddComQue(MakeRef<FieldBuildCmdAdd>(point, manageID, objID), std::move(completion));
}

// The field is emptied before the script is played, so a second callback finds nothing to send
// again.
void FieldBuildMap::CallbackBuildRemoveChara(const Ref<IFldNetComModule>&) {
    if (const auto reserved = std::exchange(m_ReserveComScript, nullptr)) {
        reserved->PlaySend();
    }
}

// Makes the handles without telling the build-up listener, since a replacement is reported to the
// change listener in CallbackBuildStateChg.
void FieldBuildMap::CallbackBuildMake(const Ref<IFldNetComModule>& module) {
    AddBuildings(module, false);
}

// For each entry the handle is corrected first and the listener told second, so a listener that
// looks the building up by its management id finds it.
void FieldBuildMap::CallbackBuildStateChg(const Ref<IFldNetComModule>& module) {
    if (const auto* script = dynamic_cast<const FldComBuildScript*>(module.Get())) {
        for (int i = 0; i < script->GetBuildUpNum(); ++i) {
            const auto& entry = script->GetIndexToBuildUpParam(i);
            ChangeTownBuildInMakeID(entry.m_BuildPoint, entry.m_ObjID, entry.m_ManageID);
            m_ChangeCallback(entry.m_BuildPoint, entry.m_ObjID, entry.m_ManageID);
        }
    }
    // The entry leaves the queue before its completion runs. A completion that starts another
    // change can then queue its own entry without having it removed here. The local reference
    // keeps the entry alive for the call.
    if (const auto added = m_ComQue.GetQue(FieldBuilCmdBase::eCmd::Add)) {
        m_ComQue.RemoveQue(FieldBuilCmdBase::eCmd::Add);
        added->CheckCallback(true);
    }
}

// Gives the handle on the point its object and management id, as a bought facility gets its id
// from the server. The records are not touched, and a point without a handle is left alone.
void FieldBuildMap::ChangeTownBuildInMakeID(int point, int objID, int64_t manageID) {
    if (const auto building = GetFieldBuildPointState(point)) {
        building->m_TownObjectID = objID;
        building->m_UserMngID = manageID;
    }
}

// Works in two ways. With an id it sends its own script, and the handle stays in the list until
// the server answers. With -1 it serves a replacement: the handle goes at once and the caller
// sends the commands. In both, the player's record of the point goes immediately.
int64_t FieldBuildMap::RemoveTownBuildObject(int64_t manageID, int point, Callback<bool> completion) {
    const auto building = GetFieldBuildPointState(point);
    if (!building) {
        return -1;
    }
    const int64_t result = building->m_UserMngID;
    // A building may stand in the town without an entry among the owned facilities. It then gets a
    // free id and an entry, because the line that closes the facility relies on finding one.
    if (!UserTownUtil::GetTownObjData(building->m_UserMngID)) {
        building->m_UserMngID = UserTownUtil::MakeBuildObjectToFreeManageID();
        UserTownUtil::AddTownObjData(MakeRef<UserTownObjectData>(building->m_TownObjectID, building->m_UserMngID));
    }
    UserTownUtil::GetTownObjData(building->m_UserMngID)->SetOpenState(eOpenState::Non);
    Town().RemoveBuildObjectDataAtBuildPointIndex(point);
    // The replacement path ends here, without a script or a queue entry, so the completion passed
    // in is not used.
    if (manageID == -1) {
        // Their moves home are not kept: the schedules asked for with them say where they go.
        FieldBuildMapReq returns;
        m_ReserveComScript = building->BackBuildToRemove(returns, false);
        RemoveFirst(m_BuildList, building);
        return result;
    }
    const auto script = NewScript(false);
    script->StackSendCmd(eCmd::StoreObjState, manageID, 0, -1, {});
    // The handle is taken off the list in this callback. Until then a lookup by point still finds
    // the building, though its record is already gone.
    script->StackSendCmd(eCmd::DelBuild, 0, 0, 0, Bind(this, &FieldBuildMap::CallbackBuildRemove));
    script->PlaySend();
    m_ComQue.AddComQue(MakeRef<FieldBuildCmdRemove>(point, manageID), std::move(completion));
    return result;
}

void FieldBuildMap::CallbackBuildRemove(const Ref<IFldNetComModule>&) {
    // The queue entry is the sole carrier of the point, as the module says nothing of it. Without
    // a waiting removal there is nothing to do.
    const auto entry = m_ComQue.GetQue(FieldBuilCmdBase::eCmd::Remove).As<FieldBuildCmdRemove>();
    if (!entry) {
        return;
    }
    if (const auto building = GetFieldBuildPointState(entry->m_BuildPoint)) {
        FieldBuildMapReq returns;
        // The building gives up its characters before it leaves the list. The script it returns
        // may be null, when there is nothing to ask the server for.
        const auto script = building->BackBuildToRemove(returns, true);
        RemoveFirst(m_BuildList, building);
        if (script) {
            script->PlaySend();
        }
    }
    m_ComQue.RemoveQue(FieldBuilCmdBase::eCmd::Remove);
    entry->CheckCallback(true);
}

// ---- Moving and swapping

void FieldBuildMap::MoveBuilding(FieldObjHandleBuild& building, int point) {
    // The record is looked up by management id, not by point, because two buildings can share a
    // point for a moment during an area swap. The handle moves even when there is no record.
    if (const auto record = Town().GetBuildObjectDataAtBuildMngID(building.m_UserMngID)) {
        record->ChangeBuildPoint(point, true);
    }
    building.m_BuildPoint = point;
}

void FieldBuildMap::SendCheckBuildState(IFldNetComModule::CallBack callback) {
    const auto script = NewScript(false);
    script->StackSendCmd(eCmd::CheckBuildState, 0, 0, 0, std::move(callback));
    script->PlaySend();
}

// Swaps two areas in three steps. For areas 1 and 2, the buildings of 1 are marked with 255, those
// of 2 move to 1, and those on 255 move to 2. Without the mark, the buildings just moved from 2 to
// 1 would be taken for the first area's own and sent back to 2.
void FieldBuildMap::AreaSwapBuildTable(int area1, int area2, IFldNetComModule::CallBack callback) {
    std::vector<CBuildStateEvent> events;
    const auto moveArea = [&](int from, int to) {
        for (const auto& building : m_BuildList) {
            if (TownUtility::GetBuildAreaID(building->m_BuildPoint) != from) {
                continue;
            }
            MoveBuilding(*building, TownUtility::ChangeBuildAreaID(building->m_BuildPoint, to));
            if (building->HasFeedBack()) {
                events.push_back({building, eCallBackType::SwapBuild});
            }
        }
    };
    // Only the handle gets the mark. The player's record keeps its real point until moveArea
    // writes the new one.
    for (const auto& building : m_BuildList) {
        if (TownUtility::GetBuildAreaID(building->m_BuildPoint) == area1) {
            building->m_BuildPoint = TownUtility::ChangeBuildAreaID(building->m_BuildPoint, SWAP_MARK_AREA);
        }
    }
    moveArea(area2, area1);
    moveArea(SWAP_MARK_AREA, area2);
    // Feedback waits until both areas have moved, so a listener sees the finished layout and no
    // building on the mark.
    for (const CBuildStateEvent& event : events) {
        event.m_Base->Report(event.m_Type);
    }
    SendCheckBuildState(std::move(callback));
}

// Moves one way only: buildings already in area2 stay where they are. Each moved building is
// reported at once, as no mark is needed.
void FieldBuildMap::AreaMoveBuild(int area1, int area2) {
    for (const auto& building : m_BuildList) {
        if (TownUtility::GetBuildAreaID(building->m_BuildPoint) == area1) {
            MoveBuilding(*building, TownUtility::ChangeBuildAreaID(building->m_BuildPoint, area2));
            building->Report(eCallBackType::MoveBuild);
        }
    }
    SendCheckBuildState({});
}

// Swaps through the mark like the area swap. For points 3 and 7, the building on 3 goes to -1, the
// one on 7 goes to 3, and the marked one goes to 7. If one of the points is empty, the other
// building simply moves over.
void FieldBuildMap::BuildSwapPointTable(int point1, int point2, IFldNetComModule::CallBack callback) {
    if (const auto first = GetFieldBuildPointState(point1)) {
        first->m_BuildPoint = SWAP_MARK_POINT;
    }
    if (const auto second = GetFieldBuildPointState(point2)) {
        MoveBuilding(*second, point1);
        second->Report(eCallBackType::SwapBuild);
    }
    if (const auto marked = GetFieldBuildPointState(SWAP_MARK_POINT)) {
        MoveBuilding(*marked, point2);
        marked->Report(eCallBackType::SwapBuild);
    }
    SendCheckBuildState(std::move(callback));
}

void FieldBuildMap::BuildMovePoint(int nowPoint, int nextPoint, IFldNetComModule::CallBack callback) {
    const auto building = GetFieldBuildPointState(nowPoint);
    // With nothing on the point no script is sent, so the callback is not called either.
    if (!building) {
        return;
    }
    MoveBuilding(*building, nextPoint);
    building->Report(eCallBackType::MoveBuild);
    SendCheckBuildState(std::move(callback));
}

// ---- Levels

void FieldBuildMap::ChangeBuildLevelUp(int point, int64_t manageID, bool open, IFldNetComModule::CallBack callback) {
    const auto record = Town().GetBuildObjectDataAtBuildPointIndex(point);
    // Both the handle and the record on the point are needed; if one is missing, nothing is
    // changed or sent and the callback stays silent.
    if (!GetFieldBuildState(manageID) || !record) {
        return;
    }
    const int64_t now = ScheduleTimeUtil::GetSystemTimeMs();
    record->ChangeLevelUp(now, open);
    const auto script = NewScript(true);
    // Replaces the stamp that NewScript read from the clock with the very time written to the
    // record, so the two cannot differ by a few milliseconds.
    script->m_TimeUp = now;
    // Not open means that the work has just begun, so the server is told of the wait and the
    // caller's callback is passed on directly. Open means that the level is reached now.
    if (!open) {
        script->StackSendCmd(eCmd::LevelUpWait, manageID, 0, 0, std::move(callback));
        script->PlaySend();
        return;
    }
    // The callback is wrapped so that the buildings report their level-up before the caller hears
    // of the result.
    script->StackSendCmd(eCmd::LevelUpBuild, manageID, 1, 0,
                         Bind(this, [this, callback](const Ref<IFldNetComModule>& module) {
                             CallbackLevelUpBuild(module);
                             callback(module);
                         }));
    script->PlaySend();
}

void FieldBuildMap::CallbackLevelUpBuild(const Ref<IFldNetComModule>& module) {
    if (const auto* done = dynamic_cast<const FldComBuildScript*>(module.Get())) {
        for (int i = 0; i < done->GetBuildUpNum(); ++i) {
            if (const auto building = GetFieldBuildState(done->GetIndexToBuildUpParam(i).m_ManageID)) {
                building->Report(eCallBackType::LevelUp);
            }
        }
    }
}

// ---- The characters' moves

void FieldBuildMap::PlayRequest(FieldBuildMapReq& requests, int64_t timeKey) {
    // The marks are cleared first, so that the last loop reports just the buildings whose mark was
    // set while these requests were settled.
    for (const auto& building : m_BuildList) {
        building->m_StateUp = false;
    }
    // Everyone leaves before anyone enters. If A goes into the building that B is leaving, A is
    // not judged against B's presence, whatever the order of the requests.
    for (int i = 0; i < requests.GetRequestNum(); ++i) {
        const auto& request = requests.GetRequest(i);
        if (const auto old = GetFieldBuildState(request.m_OldPointMngID)) {
            old->DelCharaManageID(request.m_ManageID);
        }
    }
    // The count is read again on each turn, so requests added by a result are settled in this same
    // run.
    for (int i = 0; i < requests.GetRequestNum(); ++i) {
        // Copied: a result may add requests to the list that it came from.
        const FieldBuildMapReq::CCharaMoveState request = requests.GetRequest(i);
        TownSearchResult result;
        result.ClearParam();
        // The callback's return value is not read; what counts is the target id it puts into the
        // result.
        if (request.m_BfCallback) {
            request.m_BfCallback(*this, result);
        }
        const auto target = GetFieldBuildState(result.m_MoveTargetMngID);
        // Without a target the character has left its old building, enters none, and its result
        // callback is not called.
        if (!target) {
            continue;
        }
        // A building that will not take the character still passes its id to the result callback,
        // but with None as the outcome.
        if (target->CheckBuildInChara(request.m_ManageID)) {
            target->AddCharaManageID(request.m_ManageID);
            request.m_AfCallBack(result.m_UpState, target->m_UserMngID, timeKey);
        } else {
            request.m_AfCallBack(eTownMoveState::None, target->m_UserMngID, timeKey);
        }
    }
    // Reported once per building after all moves, however many characters came or went.
    for (const auto& building : m_BuildList) {
        if (building->m_StateUp) {
            building->Report(eCallBackType::StayChange, true);
        }
    }
}

// Takes the first building, in list order, that passes three checks: it will have the character,
// the character's access to it fits the tag, and the caller's test accepts its record. The record
// may be null, so the test has to allow for that. When nothing fits, the result stays cleared.
template <class Test>
bool FieldBuildMap::Search(int64_t charaMngID, int tag, TownSearchResult& result, Test test) const {
    result.ClearParam();
    const TownAccessCheck::ChrCheckDataBase chara(charaMngID);
    for (const auto& building : m_BuildList) {
        if (!building->CheckBuildInChara(charaMngID)) {
            continue;
        }
        TownAccessCheck::BuildCheckDataBase access;
        access.SetBuildParam(building->m_UserMngID);
        if (!TownAccessCheck::IsAccessSearchBuild(chara, access, tag)) {
            continue;
        }
        const auto record = UserTownUtil::GetTownBuildData(building->m_UserMngID);
        if (!test(record)) {
            continue;
        }
        result = {eTownMoveState::TargetMove, building->m_UserMngID};
        return true;
    }
    return false;
}

// Accepts open buildings on content points, which leaves out the areas themselves.
bool FieldBuildMap::GetCheckBuildAreaMngID(int64_t charaMngID, int tag, TownSearchResult& result) const {
    return Search(charaMngID, tag, result, [](const Ref<UserTownData::BuildObjectData>& record) {
        return record && record->m_IsOpen &&
               TownUtility::GetPointToBuildType(record->m_BuildPointIndex) == TownDefine::AREA_CONTENTID;
    });
}

// Like the area search, but an open building on any type of point will do.
bool FieldBuildMap::GetFreeBufAccessMngID(int64_t charaMngID, int tag, TownSearchResult& result) const {
    return Search(charaMngID, tag, result,
                  [](const Ref<UserTownData::BuildObjectData>& record) { return record && record->m_IsOpen; });
}

// The test accepts everything, so a building that is still closed, or has no record, can be chosen
// too.
bool FieldBuildMap::GetCheckBuildMenuMngID(int64_t charaMngID, int tag, TownSearchResult& result) const {
    return Search(charaMngID, tag, result, [](const Ref<UserTownData::BuildObjectData>&) { return true; });
}
