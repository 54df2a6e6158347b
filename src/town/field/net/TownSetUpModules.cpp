/*
 * Runs the multi-request jobs that prepare a town or wipe it, each a small state machine polled
 * through UpFunc. A poll sends a request and parks the machine in a waiting step; the answer's
 * callback stores the data and picks the step for the next poll. Set-up depends on order: the
 * default list says which facilities must exist, the facility job fetches the owned ones and adds
 * the missing, and the grid job then places those facilities. The delete job removes the towns
 * first and the facilities after them, one request at a time.
 */
#include "town/field/net/TownSetUpModules.h"

#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/convert/WWWComUtil.h"
#include "net/endpoints/TownComAPI.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/field/net/FieldNetUtil.h"
#include "town/field/net/FldDefaultObjectUtil.h"
#include "town/field/net/IFldNetComManager.h"

namespace {

/// The default object list has loaded once in this run.
PerRun<bool> m_SetUpChk;

UserTownData& Town() {
    return *UserDataManager::Current().GetUserTownData();
}

// Empty when the list is not available; the callers then find nothing to add or place.
std::vector<DefaultObjectListDB_Param> TownDefaults() {
    std::vector<DefaultObjectListDB_Param> rows;
    if (const auto list = FldDefaultObjectUtil::GetDB()) {
        std::ranges::copy_if(list->m_Params, std::back_inserter(rows), FldDefaultObjectUtil::IsTownDefault);
    }
    return rows;
}

// A town that is not yet connected is sent through the new-set request, which carries the grid
// alone; a connected one is updated under its managed id. Both build the grid from the local data
// at the moment of sending, so changes to the buildings must be made before this call.
void SendTownPlacement(IFldNetComManager* runner, INetComHandle::ResponseCallbak callback) {
    if (!Town().IsSetUpConnect()) {
        const auto handle = MakeRef<TownComAPINewSet>();
        handle->gridData = UserTownUtil::CreateTownBuildListString();
        runner->SendCom(handle, std::move(callback), false);
        return;
    }
    const auto handle = MakeRef<TownComAPISet>();
    handle->managedTownId = Town().MngID();
    handle->gridData = UserTownUtil::CreateTownBuildListString();
    runner->SendCom(handle, std::move(callback), false);
}

} // namespace

// ---- The default object list

FldComDefaultDB::FldComDefaultDB() : IFldNetComModule(IFldNetComManager::Instance()) {
    // The load starts as soon as the module is made; UpFunc only waits for it to finish.
    FldDefaultObjectUtil::DatabaseSetUp();
}

bool FldComDefaultDB::UpFunc() {
    if (!FldDefaultObjectUtil::IsSetUp()) {
        return true;
    }
    *m_SetUpChk = true;
    return false;
}

bool FldComDefaultDB::IsSetUp() {
    return *m_SetUpChk;
}

// ---- The facilities

TownComObjSetUp::TownComObjSetUp() : IFldNetComModule(IFldNetComManager::Instance()) {}

// CallbackSetUp moves the machine out of WaitCheck. From there DefaultObjUp sends the first queued
// facility, and SetUpCheck waits on the front entry before it sends the next.
bool TownComObjSetUp::UpFunc() {
    switch (m_Step) {
    case eStep::GetState:
        if (Runner()) {
            Runner()->SendCom(MakeRef<TownComAPIObjGetAll>(), Bind(this, &TownComObjSetUp::CallbackSetUp), false);
        }
        m_Step = eStep::WaitCheck;
        return true;
    case eStep::WaitCheck: return true;
    case eStep::DefaultObjUp: SendNext(); return true;
    case eStep::SetUpCheck:
        // The entry stays at the front until its whole chain of requests has ended, so the queue
        // is never empty in this step and no two defaults are added at once.
        if (m_SendQue.front()->m_ListUp) {
            m_SendQue.erase(m_SendQue.begin());
            SendNext();
        }
        return true;
    case eStep::End: return false;
    }
    return false;
}

// With two defaults missing, the first call sends one, the second sends the other, and the third
// finds the queue empty and ends the job.
void TownComObjSetUp::SendNext() {
    if (m_SendQue.empty()) {
        m_Step = eStep::End;
        return;
    }
    m_SendQue.front()->SendUp(Runner());
    m_Step = eStep::SetUpCheck;
}

void TownComObjSetUp::CallbackSetUp(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<TownFacilityResponseTypes::GetAll>();
    WWWComUtil::SetTownObjectListKey(response->managedTownFacilities, true);
    // The grid read on an earlier visit still points at the facilities that the list has just replaced.
    const auto byID = UserTownUtil::IndexTownObjData();
    // Links each building to the new facility object with the same managed id; a building whose
    // facility is no longer listed gets null.
    for (const auto& building : Town().Buildings()) {
        const auto facility = byID.find(building->m_ManageID);
        building->m_Object = facility == byID.end() ? nullptr : facility->second;
    }
    const auto facilities = WWWTypes::Present(response->managedTownFacilities);
    // Compared by facility number, not by managed id: if the defaults were 1, 2 and 3 and the
    // player owned 1 and 3, only 2 would be queued.
    for (const DefaultObjectListDB_Param& row : TownDefaults()) {
        const bool isOwned =
            std::ranges::any_of(facilities, [&](const auto& f) { return f->facilityId == row.m_ObjectNo; });
        if (!isOwned) {
            m_SendQue.push_back(MakeRef<DefaultSetUpQue>(row.m_ObjectNo, row.m_Type != 0));
        }
    }
    m_Step = m_SendQue.empty() ? eStep::End : eStep::DefaultObjUp;
}

void TownComObjSetUp::DefaultSetUpQue::SendUp(IFldNetComManager* manager) {
    m_Manager = manager;
    if (!manager) {
        return;
    }
    // Kept because the later requests go out from callbacks, by which time the runner may be gone.
    m_ManagerLife = manager->GetLifeline();
    const auto handle = MakeRef<TownComAPIObjAdd>();
    handle->facilityId = std::to_string(m_ObjID);
    handle->amount = "1";
    manager->SendCom(handle, Bind(this, &DefaultSetUpQue::CallbackDefaultAdd), false);
}

// First link of a chain of three requests: add the facility, set its build point, then set its
// level. Each answer sends the next request, and m_ListUp at the end lets the queue go on.
void TownComObjSetUp::DefaultSetUpQue::CallbackDefaultAdd(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<TownFacilityResponseTypes::Add>();
    const auto id = FieldNetUtil::ReadManageID(response->managedTownFacilityIds);
    // The two later requests need the managed id, so without one the chain ends here and the queue
    // goes on to the next default.
    if (!id) {
        Log::Warning("The server gave facility {} no id it could read: \"{}\"", m_ObjID,
                     response->managedTownFacilityIds);
        UserTownObjectData::SetConnect(true);
        m_ListUp = true;
        return;
    }
    m_ManageID = *id;
    const auto facility = MakeRef<UserTownObjectData>(m_ObjID, m_ManageID);
    facility->SetLv(1);
    facility->SetOpenState(UserTownObjectData::eOpenState::Open);
    // A default whose m_Type is set gets the menu point derived from its number, the others 0; the
    // request below sends the same value on.
    facility->SetBuildPoint(m_Type ? TownUtility::MakeMenuPointID(m_ObjID) : 0);
    // Through the util, unlike a bare append, so that the owned counts take the default in too.
    UserTownUtil::AddTownObjData(facility);
    if (!m_ManagerLife.IsAlive()) {
        return;
    }
    const auto next = MakeRef<TownComAPIObjbuildPointSet>();
    next->managedTownFacilityId = m_ManageID;
    next->buildPointIndex = facility->BuildPoint();
    next->openState = ToInt(UserTownObjectData::eOpenState::Open);
    m_Manager->SendCom(next, Bind(this, &DefaultSetUpQue::CallbackDefaultParamUp), false);
}

void TownComObjSetUp::DefaultSetUpQue::CallbackDefaultParamUp(const Ref<INetComHandle>&) {
    // Looked up again by id instead of being kept from the previous answer; if it is no longer in
    // the list, the chain counts as finished.
    const auto facility = UserTownUtil::GetTownObjData(m_ManageID);
    if (!facility || !m_ManagerLife.IsAlive()) {
        m_ListUp = true;
        return;
    }
    const auto next = MakeRef<TownComAPIObjLeveUp>();
    next->managedTownFacilityId = m_ManageID;
    next->nextLevel = facility->Lv();
    next->openState = ToInt(facility->OpenState());
    m_Manager->SendCom(next, Bind(this, &DefaultSetUpQue::CallbackDefaultLevelUp), false);
}

void TownComObjSetUp::DefaultSetUpQue::CallbackDefaultLevelUp(const Ref<INetComHandle>&) {
    m_ListUp = true;
}

// ---- The town's grid

TownComSetUp::TownComSetUp() : IFldNetComModule(IFldNetComManager::Instance()) {}

bool TownComSetUp::UpFunc() {
    switch (m_Step) {
    case eStep::GetState: {
        const auto handle = MakeRef<TownComAPIGetAll>();
        handle->playerId = UserDataManager::Current().GetUserData()->ID();
        if (Runner()) {
            Runner()->SendCom(handle, Bind(this, &TownComSetUp::CallbackSetUp), false);
        }
        m_Step = eStep::WaitCheck;
        return true;
    }
    case eStep::WaitCheck:
    case eStep::SetUpCheck: return true;
    case eStep::DefaultBuildUp:
        if (Runner()) {
            SendTownPlacement(Runner(), Bind(this, &TownComSetUp::CallbackDefaultBuildUp));
        }
        m_Step = eStep::SetUpCheck;
        return true;
    // Takes the planned steps one by one. With DefaultBuildUp planned, the path is DefStepChk,
    // DefaultBuildUp, SetUpCheck, then on the answer DefStepChk again, which finds the list empty
    // and ends.
    case eStep::DefStepChk:
        if (m_DefaultStep.empty()) {
            m_Step = eStep::End;
        } else {
            m_Step = m_DefaultStep.front();
            m_DefaultStep.erase(m_DefaultStep.begin());
        }
        return true;
    case eStep::End: return false;
    }
    return false;
}

void TownComSetUp::CallbackSetUp(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<TownResponseTypes::GetAll>();
    if (!WWWComUtil::SetTownBuildListKey(response->managedTowns, true)) {
        // A grid that cannot be read would leave the town without its id, and the defaults sent next would replace
        // the player's town on the server. Nothing is sent; the error leads back to the title.
        APIUtility::ShowErrorWindowTitle({}, APIUtility::GENERAL_ERROR);
        // The step remains WaitCheck, so the module stays with its runner and the town does not
        // count as set up.
        return;
    }
    // The check must stand first: it also places the missing defaults, and in the other order a
    // town not yet connected would skip it and send its grid without them.
    if (CheckTownBuildListKey() || !Town().IsSetUpConnect()) {
        m_DefaultStep.push_back(eStep::DefaultBuildUp);
    }
    m_Step = m_DefaultStep.empty() ? eStep::End : eStep::DefStepChk;
}

// Places each default that the player owns but has not built, in the local data only, and returns
// whether the grid changed and so has to be sent. A default without an owned facility is passed
// over, which is why the facility job has to run before this one.
bool TownComSetUp::CheckTownBuildListKey() {
    bool isAdded = false;
    for (const DefaultObjectListDB_Param& row : TownDefaults()) {
        const bool isPlaced =
            std::ranges::any_of(Town().Buildings(), [&](const auto& b) { return b->m_ObjID == row.m_ObjectNo; });
        if (isPlaced) {
            continue;
        }
        const auto& facilities = UserDataManager::Current().UserTownObjDatas();
        const auto facility = FindFirst(facilities, [&](const auto& f) { return f->ObjID() == row.m_ObjectNo; });
        if (!facility) {
            continue;
        }
        Town().AddBuildObjectData(UserTownUtil::CreateUserTownBuildData(
            facility->m_ManageID, facility->BuildPoint(), facility->ObjID(), true, facility->BuildTime(), 0));
        isAdded = true;
    }
    return isAdded;
}

void TownComSetUp::CallbackDefaultBuildUp(const Ref<INetComHandle>& handle) {
    // The town takes over the id from the answer before the machine moves on.
    Town().UpManageID(handle->GetResponse<TownResponseTypes::Set>()->managedTownId);
    m_Step = eStep::DefStepChk;
}

// ---- Deleting everything

TownComAllDelete::TownComAllDelete() : IFldNetComModule(IFldNetComManager::Instance()) {}

// The runner's table holds a reference from here on, which keeps the job alive until UpFunc
// returns false. Without a live runner nothing starts.
void TownComAllDelete::PlaySend() {
    if (Runner()) {
        Runner()->AddModule(RefTo(this));
    }
}

// Towns and facilities go through the same m_Table and m_DelStep, so each list answer clears the
// table and resets the index before its delete step begins.
bool TownComAllDelete::UpFunc() {
    IFldNetComManager* runner = Runner();
    switch (m_Step) {
    case eStep::GetState: {
        // Opened here and not through SendCom, whose indicator closes whenever the queue runs
        // empty, as it can between two deletions. StepDelete closes it after the last facility.
        FieldNetUtil::ShowConnecting(true);
        const auto handle = MakeRef<TownComAPIGetAll>();
        handle->playerId = UserDataManager::Current().GetUserData()->ID();
        if (runner) {
            runner->SendCom(handle,
                            Bind(this,
                                 [this](const Ref<INetComHandle>& done) {
                                     m_Table.clear();
                                     const auto response = done->GetResponse<TownResponseTypes::GetAll>();
                                     for (const auto& town : WWWTypes::Present(response->managedTowns)) {
                                         m_Table.push_back(town->managedTownId);
                                     }
                                     m_DelStep = 0;
                                     m_Step = eStep::DeleteUp;
                                 }),
                            false);
        }
        m_Step = eStep::WaitCheck;
        return true;
    }
    case eStep::GetObjState:
        if (runner) {
            runner->SendCom(MakeRef<TownComAPIObjGetAll>(),
                            Bind(this,
                                 [this](const Ref<INetComHandle>& done) {
                                     m_Table.clear();
                                     const auto response = done->GetResponse<TownFacilityResponseTypes::GetAll>();
                                     for (const auto& facility : WWWTypes::Present(response->managedTownFacilities)) {
                                         m_Table.push_back(facility->managedTownFacilityId);
                                     }
                                     m_DelStep = 0;
                                     m_Step = eStep::DeleteObjUp;
                                 }),
                            false);
        }
        m_Step = eStep::WaitCheck;
        return true;
    case eStep::DeleteUp: StepDelete(false); return true;
    case eStep::DeleteObjUp: StepDelete(true); return true;
    case eStep::WaitCheck:
    case eStep::SetUpCheck: return true;
    case eStep::End: return false;
    }
    return false;
}

// Sends one deletion per call and waits for its answer. With two ids, the first two calls send
// them, and the third finds m_DelStep at 2 and moves on: from towns to fetching the facilities,
// from facilities to the end.
void TownComAllDelete::StepDelete(bool isFacility) {
    // Set before the send, so that a callback running inside it can still put the delete step back
    // without being overwritten.
    m_Step = eStep::SetUpCheck;
    if (m_DelStep >= Count(m_Table)) {
        if (isFacility) {
            FieldNetUtil::ShowConnecting(false);
        }
        m_Step = isFacility ? eStep::End : eStep::GetObjState;
        return;
    }
    // The index advances at the send, so each id is tried once, whatever the answer says.
    const int64_t id = m_Table[m_DelStep++];
    const auto back = isFacility ? eStep::DeleteObjUp : eStep::DeleteUp;
    const auto onDone = Bind(this, [this, back](const Ref<INetComHandle>&) { m_Step = back; });
    if (!Runner()) {
        return;
    }
    if (isFacility) {
        const auto handle = MakeRef<TownComAPIObjRemove>();
        handle->managedTownFacilityId = id;
        Runner()->SendCom(handle, onDone, false);
    } else {
        const auto handle = MakeRef<TownComAPIRemove>();
        handle->managedTownId = id;
        Runner()->SendCom(handle, onDone, false);
    }
}
