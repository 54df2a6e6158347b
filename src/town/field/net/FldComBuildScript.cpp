/*
 * Runs a queue of town requests one after another: callers stack commands with their codes,
 * PlaySend hands the script to the runner, and UpFunc starts the front command, waits until it is
 * no longer active, removes it and calls its callback. Commands pass results on through the
 * script: a purchase enters its new ids in the build-up list, where the later grid placement looks
 * them up, and collecting fills the script's item tally. The answer handlers that need the script
 * check first that it still exists.
 */
#include "town/field/net/FldComBuildScript.h"

#include "data/player/UserDataManager.h"
#include "net/convert/Converters.h"
#include "net/endpoints/TownComAPI.h"
#include "net/wire/Rooms.h"
#include "room/UserRoomData.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "town/UserTownUtil.h"
#include "town/field/map/FieldBuildMap.h"
#include "town/field/net/FieldNetUtil.h"
#include "town/field/net/IFldNetComManager.h"

using Command = FldComBuildScript::StackScriptCommand;
using eOpenState = UserTownObjectData::eOpenState;
using FieldNetUtil::CopyPlayer;

namespace {

// The player's town record must exist by the time a command runs.
UserTownData& Town() {
    return *UserDataManager::Current().GetUserTownData();
}

// ---- The commands

class AddObjectCode : public Command {
public:
    // One facility to buy. The open state and level are filled in when the request is built and
    // read again when the answer comes, so the local record is made from what was sent.
    struct AddObjState {
        int m_ObjID = 0;
        int m_OptionCode = 0;
        int m_BuildPoint = 0;
        int m_OpenState = 0;
        int m_Level = 0;
    };

    void AddCode(int64_t keyCode, int subOption, int subKey) override {
        // Here the key is an object id and not a management id, which the server has yet to give;
        // hence the narrowing to int. The other two codes are the action number and the build
        // point.
        m_List.push_back({static_cast<int>(keyCode), subOption, subKey});
    }
    bool IsAddCode() const override { return true; }

    void MakeSendCom(FldComBuildScript& script) override {
        m_Active = true;
        m_IO = RefTo(&script);
        // Stays set for the script's later commands: AddBuildObject passes it on when it creates
        // the buildings.
        script.m_CreateObj = true;
        const auto handle = MakeRef<TownComAPIObjBuyAll>();
        for (AddObjState& entry : m_List) {
            entry.m_OpenState = ToInt(UserTownUtil::IsBuildMarks(entry.m_ObjID) ? eOpenState::Wait : eOpenState::Open);
            entry.m_Level = 1;
            const auto state = MakeRef<WWWTypes::TownFacilityBuyState>();
            *state = {.facilityId = entry.m_ObjID,
                      .actionNo = entry.m_OptionCode,
                      .openState = entry.m_OpenState,
                      .nextLevel = entry.m_Level,
                      .buildPointIndex = entry.m_BuildPoint,
                      .actionTime = script.m_TimeUp,
                      .buildTime = script.m_TimeUp};
            handle->townFacilityBuyStates.push_back(state);
        }
        Send(handle, Bind(this, &AddObjectCode::OnBought));
    }

private:
    void OnBought(const Ref<INetComHandle>& handle) {
        const auto response = handle->GetResponse<TownFacilityResponseTypes::Buyall>();
        CopyPlayer(response->player);
        const auto script = m_IO.Lock();
        const std::vector<std::string> ids = Strings::Split(response->managedTownFacilityIds, ',');
        // Ids and entries are paired by position, so the list must keep the order in which it was
        // sent. The shorter one sets the limit: three entries and two ids leave the third entry
        // without a record.
        for (int i = 0; i < std::min(Count(ids), Count(m_List)); ++i) {
            const AddObjState& entry = m_List[i];
            const auto id = FieldNetUtil::ReadManageID(Strings::Trim(ids[i]));
            if (!id) {
                // A facility with id 0 would stand for nothing on the server; the others of the answer go on.
                Log::Warning("The purchase of facility {} gave an id that cannot be read: \"{}\"", entry.m_ObjID,
                             ids[i]);
                continue;
            }
            if (script) {
                // Lets a later AddBuildIn command, which knew only the object and the point when
                // it was stacked, find the id.
                script->AddBuildUpParam(*id, entry.m_ObjID, entry.m_BuildPoint);
            }
            const auto facility = MakeRef<UserTownObjectData>(entry.m_ObjID, *id);
            const int64_t time = script ? script->m_TimeUp : 0;
            facility->SetBuildTime(time);
            facility->SetActionTime(time);
            facility->SetBuildPoint(entry.m_BuildPoint);
            facility->SetOpenState(static_cast<eOpenState>(entry.m_OpenState));
            // Only a facility that opens at once holds level 1 locally. One that waits is kept at
            // level 0, although the request named 1 as its next level.
            facility->SetLv(entry.m_OpenState == ToInt(eOpenState::Open) ? entry.m_Level : 0);
            UserTownUtil::AddTownObjData(facility);
        }
        // Cleared last, since UpFunc goes on to the next command once this is false, and that one
        // may need the ids recorded above.
        m_Active = false;
    }

    std::vector<AddObjState> m_List;
};

/// Keeps its entries in step: management id, object id, build point.
class PointListCommand : public Command {
public:
    void AddCode(int64_t keyCode, int subOption, int subKey) override {
        m_ManageID.push_back(keyCode);
        m_ObjID.push_back(subOption);
        m_BuildPoint.push_back(subKey);
    }
    bool IsAddCode() const override { return true; }

protected:
    std::vector<int64_t> m_ManageID;
    std::vector<int> m_ObjID;
    std::vector<int> m_BuildPoint;
};

// Puts facilities on the grid and then sends the whole placement. An entry with management id -1
// stands for a facility bought earlier in the same script, whose id was unknown when it was
// stacked, so the purchase has to come before this command in the queue.
class AddBuildObject : public PointListCommand {
public:
    void MakeSendCom(FldComBuildScript& script) override {
        m_Active = true;
        m_IO = RefTo(&script);
        for (int i = 0; i < Count(m_ManageID); ++i) {
            int64_t manageID = m_ManageID[i];
            if (manageID == -1) {
                // Object and point together identify the purchase: an entry of -1, object 12,
                // point 3 takes the id recorded for object 12 at point 3. Without a match it stays
                // -1 and is skipped below.
                if (const auto* bought = script.SearchBuildUpParam(m_ObjID[i], m_BuildPoint[i])) {
                    manageID = bought->m_ManageID;
                }
            } else {
                // A facility that already had its id is recorded too, so the build-up list also
                // names buildings that were not bought by this script.
                script.AddBuildUpParam(manageID, m_ObjID[i], m_BuildPoint[i]);
            }
            if (manageID == -1) {
                // Its purchase gave no id: on the grid it would stand for no facility.
                Log::Warning("Facility {} at point {} has no id and is not put on the grid", m_ObjID[i],
                             m_BuildPoint[i]);
                continue;
            }
            FieldBuildMap::CreateTownBuildData(m_BuildPoint[i], m_ObjID[i], manageID, script.m_CreateObj,
                                               script.m_TimeUp);
        }
        // The placement text is made inside this call, so it has to follow the loop that creates
        // the buildings.
        SendTownPlacement();
    }
};

// Sends the placement for changes that the caller has already made to the town. The text is made
// when the command's turn comes, not when it is stacked, so it shows the town as it is at that
// moment.
class BuildStateChange : public Command {
public:
    void MakeSendCom(FldComBuildScript& script) override {
        m_Active = true;
        m_IO = RefTo(&script);
        SendTownPlacement();
    }
};

// Reports each building marked as changed and then sends the placement. These are two requests
// within one command, which stays active from the first to the last.
class BuildStateCheck : public Command {
public:
    void MakeSendCom(FldComBuildScript& script) override {
        m_IO = RefTo(&script);
        m_Active = true;
        const auto handle = MakeRef<TownComAPIObjbuildPointSetAll>();
        for (const auto& building : Town().Buildings()) {
            if (!building->IsCheckStateChenge()) {
                continue;
            }
            const auto state = MakeRef<WWWTypes::TownFacilitySetState>();
            *state = {.managedTownFacilityId = building->m_ManageID,
                      .buildPointIndex = building->m_Object->BuildPoint(),
                      .openState = ToInt(building->m_Object->OpenState()),
                      .buildTime = building->m_Object->BuildTime()};
            handle->townFacilitySetStates.push_back(state);
            // Cleared as soon as the state is gathered, not when the answer comes, so a mark set
            // while the request is under way stays for the next check.
            building->ClearChangeState();
        }
        if (handle->townFacilitySetStates.empty()) {
            SendTownPlacement();
            return;
        }
        // The placement goes out from the answer's handler, so the server has dealt with the
        // states before it gets the grid.
        Send(handle, Bind(this, [this](const Ref<INetComHandle>&) { SendTownPlacement(); }));
    }
};

// Writes a new build point into each listed facility and sends it with the facility's state and
// build time. The local record is changed before the request goes out, and the request is filled
// from that record.
class BuildPointSet : public PointListCommand {
public:
    void MakeSendCom(FldComBuildScript& script) override {
        m_IO = RefTo(&script);
        m_Active = true;
        const auto handle = MakeRef<TownComAPIObjbuildPointSetAll>();
        for (int i = 0; i < Count(m_ManageID); ++i) {
            const auto facility = UserTownUtil::GetTownObjData(m_ManageID[i]);
            if (!facility) {
                // Sold or replaced since it was stacked: neither its point is sent nor a building made for it.
                Log::Warning("Facility {} is gone and its point is not sent", m_ManageID[i]);
                continue;
            }
            // A negative point is still stored and sent, but does not count as a building put up.
            if (m_BuildPoint[i] >= 0) {
                script.AddBuildUpParam(m_ManageID[i], m_ObjID[i], m_BuildPoint[i]);
            }
            facility->SetBuildPoint(m_BuildPoint[i]);
            // A script time of 0 leaves the build time alone, and the facility's own earlier time
            // is sent.
            if (script.m_TimeUp != 0) {
                facility->SetBuildTime(script.m_TimeUp);
            }
            const auto state = MakeRef<WWWTypes::TownFacilitySetState>();
            *state = {.managedTownFacilityId = m_ManageID[i],
                      .buildPointIndex = facility->BuildPoint(),
                      .openState = ToInt(facility->OpenState()),
                      .buildTime = facility->BuildTime()};
            handle->townFacilitySetStates.push_back(state);
        }
        // With no request there is no answer to clear the active flag, and UpFunc would wait on
        // this command for good.
        if (handle->townFacilitySetStates.empty()) {
            // Every facility of the command is gone: there is nothing to send.
            m_Active = false;
            return;
        }
        Send(handle, Bind(this, [this](const Ref<INetComHandle>& done) {
                 if (const auto response = done->GetResponse<TownFacilityResponseTypes::Buildpointsetall>()) {
                     CopyPlayer(response->player);
                     m_Active = false;
                 }
             }));
    }
};

/// One facility and an option; the last code stacked wins.
class SingleFacilityCommand : public Command {
public:
    void AddCode(int64_t keyCode, int subOption, int) override {
        m_ManageID = keyCode;
        m_OptionCode = subOption;
    }

    int64_t m_ManageID = -1;
    int m_OptionCode = 0;

protected:
    /// Marks the command sent. Null, and the command done, when the facility is gone.
    Ref<UserTownObjectData> TakeFacility() {
        m_Active = true;
        const auto facility = UserTownUtil::GetTownObjData(m_ManageID);
        if (!facility) {
            Log::Warning("Facility {} is gone before its level-up was sent", m_ManageID);
            // Lets UpFunc drop the command on its next call instead of waiting for an answer to a
            // request that is not sent.
            m_Active = false;
        }
        return facility;
    }

    /// The room objects and the new room that opening a facility brings.
    static void ApplyOpenAnswer(const TownFacilityResponseTypes::Openup& response, bool isLockPlaced) {
        UserDataManager& hub = UserDataManager::Current();
        for (const auto& object : WWWTypes::Present(response.managedRoomObjects)) {
            // The server names the object by an access key, while the local record is found by
            // category and table row, so both are looked up first.
            const auto& row = RoomObjectListUtil::GetAccessKeyToObjectParam(object->roomObjectId);
            const auto category = RoomObjectListUtil::GetIDToCategory(object->roomObjectId);
            auto record = hub.GetUserRoomObjData(category, row.m_ID);
            if (!record) {
                record = MakeRef<UserRoomObjectData>(category, row.m_ID);
                // This is a copy of the list, so the new record reaches the player's data only
                // through the call that sets the list again.
                auto list = hub.UserRoomObjDatas();
                list.push_back(record);
                hub.SetUserRoomObjDatas(std::move(list));
            }
            // Known and new records alike take the server's id here, before the room's placements
            // below refer to them.
            record->SetServerData(object->managedRoomObjectId, object->roomObjectId);
        }
        const auto& room = response.managedRoom;
        // Without a room in the answer, only the room objects above are taken over.
        if (!room) {
            return;
        }
        const auto made = MakeRef<UserRoomData>();
        made->SetMngID(room->managedRoomId);
        made->SetFloorID(room->floorId);
        for (const auto& arranged : WWWTypes::Present(room->arrangeData)) {
            const auto placement = MakeRef<UserRoomData::PlacementData>();
            *placement = {arranged->x,
                          arranged->y,
                          static_cast<CharacterDefine::eDir>(arranged->dir),
                          arranged->managedRoomObjectId,
                          arranged->roomNo,
                          arranged->roomObjectId};
            made->AddPlacement(placement);
            if (const auto record = hub.GetUserRoomObjData(arranged->roomObjectId)) {
                // Both branches run for their effect on the record; the cast drops the free id
                // that is returned, so that the two sides agree in type. Locking names the very
                // object of this placement, the other branch does not.
                isLockPlaced ? record->LockLinkMngID(arranged->managedRoomObjectId)
                             : void(record->GetFreeLinkMngID(true));
            }
        }
        // The room is handed over only after its placements are complete.
        hub.GetUserRoomListData()->CheckEntryFloor(hub.GetUserData()->ID(), 0, made);
    }
};

// Completes a level-up with one of two requests. An option other than 0 sends the open-up request,
// whose answer can bring room objects and a room; 0 sends the plain level-up. Either way the next
// level sent is the one the record already holds, so the caller must raise it before this command
// runs.
class BuildLevelUp : public SingleFacilityCommand {
public:
    void MakeSendCom(FldComBuildScript& script) override {
        const auto facility = TakeFacility();
        if (!facility) {
            return;
        }
        // Kept for the answer, so that the build-up entry can be made even if the facility has
        // been moved or removed by then.
        m_UpObjID = facility->ObjID();
        m_UpBuildPoint = facility->BuildPoint();
        facility->SetOpenState(eOpenState::Open);
        if (m_OptionCode != 0) {
            const auto handle = MakeRef<TownComAPIObjOpenUp>();
            handle->managedTownFacilityId = m_ManageID;
            handle->nextLevel = facility->Lv();
            handle->openState = ToInt(eOpenState::Open);
            handle->buildTime = script.m_TimeUp;
            Send(handle, Bind(this, &BuildLevelUp::OnOpened));
            return;
        }
        const auto handle = MakeRef<TownComAPIObjLeveUp>();
        handle->managedTownFacilityId = m_ManageID;
        handle->nextLevel = facility->Lv();
        handle->openState = ToInt(eOpenState::Open);
        handle->actionTime = script.m_TimeUp;
        Send(handle, Bind(this, &BuildLevelUp::OnLevelUp));
    }

private:
    // Nothing is read from this answer, so the profile stays as it is, unlike in OnOpened.
    void OnLevelUp(const Ref<INetComHandle>&) {
        m_Active = false;
        if (const auto script = m_IO.Lock()) {
            script->AddBuildUpParam(m_ManageID, m_UpObjID, m_UpBuildPoint);
        }
    }

    void OnOpened(const Ref<INetComHandle>& handle) {
        const auto response = handle->GetResponse<TownFacilityResponseTypes::Openup>();
        CopyPlayer(response->player);
        if (const auto script = m_IO.Lock()) {
            script->AddBuildUpParam(m_ManageID, m_UpObjID, m_UpBuildPoint);
        }
        // Passing true locks the exact objects that the new room has placed.
        ApplyOpenAnswer(*response, true);
        m_Active = false;
    }

    int m_UpObjID = 0;
    int m_UpBuildPoint = 0;
};

// Completes a level-up early and tells the server how much time was left. As in BuildLevelUp, the
// record must already hold the new level. The answer updates the profile, and no build-up entry is
// made.
class BuildGemLevelUp : public SingleFacilityCommand {
public:
    void MakeSendCom(FldComBuildScript& script) override {
        const auto facility = TakeFacility();
        if (!facility) {
            return;
        }
        facility->SetOpenState(eOpenState::Open);
        const auto handle = MakeRef<TownComAPIObjGemLeveUp>();
        handle->managedTownFacilityId = m_ManageID;
        handle->nextLevel = facility->Lv();
        handle->openState = ToInt(eOpenState::Open);
        handle->actionTime = script.m_TimeUp;
        // A time handed in through SetGemRemainingTime wins. Otherwise it is worked out now for
        // the level below the record's, since that one has already been raised: with Lv() at 4,
        // the time asked for is that of level 3.
        handle->remainingTime =
            m_RemainingTime.value_or(UserTownUtil::GetRemainingTime(m_ManageID, facility->Lv() - 1));
        Send(handle, Bind(this, [this](const Ref<INetComHandle>& done) {
                 CopyPlayer(done->GetResponse<TownFacilityResponseTypes::Gemlevelup>()->player);
                 m_Active = false;
             }));
    }

    /// Read before the building was stamped as finished, when it was.
    std::optional<int64_t> m_RemainingTime;
};

// Moves a facility to OnWait through the same request that opens one. Its answer can also bring
// room objects and a room, but the placed objects are not locked by id here.
class BuildLevelUpWait : public SingleFacilityCommand {
public:
    void MakeSendCom(FldComBuildScript& script) override {
        const auto facility = TakeFacility();
        if (!facility) {
            return;
        }
        const auto handle = MakeRef<TownComAPIObjOpenUp>();
        handle->managedTownFacilityId = m_ManageID;
        handle->nextLevel = facility->AddChkLevel(1);
        facility->SetOpenState(eOpenState::OnWait);
        handle->openState = ToInt(eOpenState::OnWait);
        handle->buildTime = script.m_TimeUp;
        Send(handle, Bind(this, [this](const Ref<INetComHandle>& done) {
                 const auto response = done->GetResponse<TownFacilityResponseTypes::Openup>();
                 CopyPlayer(response->player);
                 ApplyOpenAnswer(*response, false);
                 m_Active = false;
             }));
    }
};

// Collects from several facilities with one request per entry, each sent from the handler of the
// answer before it. The command stays active throughout, so its callback comes once, after the
// last answer.
class BuildItemUp : public Command {
public:
    struct UpItemKey {
        int64_t m_ManageID = -1;
        int m_ItemNo = 0;
        int m_ItemNum = 0;
    };

    void AddCode(int64_t keyCode, int subOption, int subKey) override {
        m_List.push_back({keyCode, subOption, subKey});
        m_SendNo = 0;
    }
    bool IsAddCode() const override { return true; }

    void MakeSendCom(FldComBuildScript& script) override {
        m_IO = RefTo(&script);
        m_Active = true;
        SendKey();
    }

private:
    void SendKey() {
        // Needs at least one entry, which StackSendCmd provides by adding a code to the command it
        // creates.
        const UpItemKey& key = m_List.at(m_SendNo);
        const auto script = m_IO.Lock();
        const auto handle = MakeRef<TownComAPIObjItemUp>();
        handle->managedTownFacilityId = key.m_ManageID;
        handle->itemNo = key.m_ItemNo;
        handle->amount = key.m_ItemNum;
        handle->actionTime = script ? script->m_TimeUp : 0;
        Send(handle, Bind(this, &BuildItemUp::OnCollected), false);
    }

    void OnCollected(const Ref<INetComHandle>& handle) {
        const auto response = handle->GetResponse<TownFacilityResponseTypes::Itemup>();
        if (const auto script = m_IO.Lock()) {
            // The tally has to come before CopyPlayer: with 100 gold held and 130 in the answer it
            // notes 30, while after the copy it would find both equal.
            ComItemUpState& tally = script->UpItemState();
            tally.CalcPlayerDataNewParam(response->player);
            tally.CalcPlayerItemNewParam(response->itemSummary);
        }
        CopyPlayer(response->player);
        // Counts the answer just handled: with three entries the number goes 1, 2 and then 3,
        // which ends the command.
        if (++m_SendNo < Count(m_List)) {
            SendKey();
            return;
        }
        m_Active = false;
    }

    std::vector<UpItemKey> m_List;
    int m_SendNo = 0;
};

// Some kinds share a class but not a place in the queue: ChangeBuild and DelBuild stacked together
// make two commands, as the queue is searched by kind. A kind not listed here gets the plain base
// command.
Ref<Command> MakeCommand(FldComBuildScript::eCmd calc) {
    using enum FldComBuildScript::eCmd;
    switch (calc) {
    case AddObj: return MakeRef<AddObjectCode>();
    case AddBuildIn: return MakeRef<AddBuildObject>();
    case ChangeBuild:
    case DelBuild: return MakeRef<BuildStateChange>();
    case CheckBuildState: return MakeRef<BuildStateCheck>();
    case LevelUpBuild: return MakeRef<BuildLevelUp>();
    case GemLevelUpBuild: return MakeRef<BuildGemLevelUp>();
    case LevelUpWait: return MakeRef<BuildLevelUpWait>();
    case ObjStateChg:
    case StoreObjState: return MakeRef<BuildPointSet>();
    case ItemUp: return MakeRef<BuildItemUp>();
    default: return MakeRef<Command>();
    }
}

} // namespace

// The gem command's class is visible only in this source file, so callers hand in the time, in
// milliseconds, through this function. It has to happen before the command is sent, which is when
// the time is read; for other commands the call does nothing.
void SetGemRemainingTime(Command& command, int64_t remainingMs) {
    if (auto* gem = dynamic_cast<BuildGemLevelUp*>(&command)) {
        gem->m_RemainingTime = remainingMs;
    }
}

// ---- The commands' sending

IFldNetComManager* Command::Runner() const {
    // Null when the script is gone or has no runner.
    const auto script = m_IO.Lock();
    return script ? script->ScriptRunner() : nullptr;
}

void Command::Send(const Ref<INetComHandle>& handle, Callback<const Ref<INetComHandle>&> onDone, bool openUI) {
    // Without a runner the request is dropped and onDone is not called.
    if (IFldNetComManager* runner = Runner()) {
        runner->SendCom(handle, std::move(onDone), openUI);
    }
}

// Sends the whole grid as one text instead of the single change, made from the town's state at the
// time of the call.
void Command::SendTownPlacement() {
    const auto handle = MakeRef<TownComAPISet>();
    handle->managedTownId = Town().MngID();
    handle->gridData = UserTownUtil::CreateTownBuildListString();
    Send(handle, Bind(this, &Command::OnDone));
}

// ---- The script

FldComBuildScript::FldComBuildScript() : IFldNetComModule(IFldNetComManager::Instance()) {}

// Keeps one command per kind, so stacking the same kind again adds to the one already queued, at
// its old place. AddObj, AddBuildIn and AddObj again give two commands, the first holding both
// purchases.
Ref<Command> FldComBuildScript::CreateBuildCommand(eCmd fcalc) {
    if (const auto found = FindFirst(m_Table, [fcalc](const auto& command) { return command->m_NextStep == fcalc; })) {
        return found;
    }
    const Ref<Command> made = MakeCommand(fcalc);
    made->m_NextStep = fcalc;
    m_Table.push_back(made);
    return made;
}

void FldComBuildScript::StackSendCmd(eCmd fcalc, int64_t fkeycode, int foption, int fsubkey, CallBack pcallback) {
    const Ref<Command> command = CreateBuildCommand(fcalc);
    command->AddCode(fkeycode, foption, fsubkey);
    // A command has one callback, so the one stacked last replaces those given before it for the
    // same kind.
    command->m_Callback = std::move(pcallback);
}

void FldComBuildScript::PlaySend() {
    // Only hands the script over; the requests themselves start in UpFunc.
    if (Runner()) {
        Runner()->AddModule(RefTo(this));
    }
}

// Takes one step per call and returns true while the script has work. A command uses at least two
// calls, one to start it and one to see it finished: two commands that finish at once give true
// four times, and the fifth call finds the queue empty and returns false.
bool FldComBuildScript::UpFunc() {
    switch (m_Step) {
    case eStep::Check:
        if (m_Table.empty()) {
            m_Step = eStep::End;
            return false;
        }
        m_Step = eStep::ComCheck;
        // Set before the command starts, because Send reaches the runner through it and the
        // single-facility commands do not set it themselves.
        m_Table.front()->m_IO = RefTo(this);
        m_Table.front()->MakeSendCom(*this);
        EntryCallback(m_Table.front()->m_Callback);
        return true;
    case eStep::ComCheck: {
        if (m_Table.front()->m_Active) {
            return true;
        }
        // Copied because erasing the command may destroy the callback it owns. The command is
        // removed and the step set back before the call, so the callback can stack further
        // commands, even of the same kind; they get a new place in the queue and are found on the
        // next call.
        const CallBack done = m_Table.front()->m_Callback;
        m_Table.erase(m_Table.begin());
        m_Step = eStep::Check;
        done(RefTo(this));
        return true;
    }
    case eStep::End: return false;
    }
    return false;
}

void FldComBuildScript::AddBuildUpParam(int64_t fmanageid, int fobjid, int fbuildpoint) {
    // Each management id is listed once, and the first entry stays: adding the same id with
    // another point changes nothing.
    if (std::ranges::none_of(m_BuildUp, [fmanageid](const auto& entry) { return entry.m_ManageID == fmanageid; })) {
        m_BuildUp.push_back({fobjid, fbuildpoint, fmanageid});
    }
}

const FldComBuildScript::BuildUpParam* FldComBuildScript::SearchBuildUpParam(int fobjid, int fbuildpoint) const {
    // The first match wins. The pointer leads into the list, so it must not be kept across a later
    // AddBuildUpParam, which may move the entries.
    const auto found = std::ranges::find_if(
        m_BuildUp, [&](const auto& entry) { return entry.m_ObjID == fobjid && entry.m_BuildPoint == fbuildpoint; });
    return found != m_BuildUp.end() ? &*found : nullptr;
}
