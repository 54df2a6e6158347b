/*
 * Holds two modules that work as step machines, polled through UpFunc, which returns true while
 * there is work or an answer to wait for. RoomComBuildScript takes the first command off its
 * table, sends the matching request and rests in ComCheck until the answer's handler sets ComEnd,
 * where the callback runs. RoomComAllDelete fetches the room ids, removes them one at a time, and
 * then does the same for the furniture. In both, a waiting step is left only through a response
 * handler, so each new request has to set the step on when it is answered.
 */
#include "room/net/RoomComBuildScript.h"

#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "net/INetComHandle.h"
#include "net/endpoints/RoomComAPI.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "room/UserRoomData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "town/field/net/FieldNetUtil.h"
#include "town/field/net/IFldNetComManager.h"

ENUM(RoomComBuildScript::eCmd, BuyObj, BuySetObj, AddBuildIn, ChangePlacement, DelPlacement, SaleObject, CallEvt);
ENUM(RoomComBuildScript::eStep, Check, ComEnd, ComCheck, End);
ENUM(RoomComAllDelete::eStep, GetState, WaitCheck, DeleteUp, SetUpCheck, GetObjState, DeleteObjUp, End);

RoomComBuildScript::RoomComBuildScript(int64_t roomMngID)
    : IFldNetComModule(IFldNetComManager::Instance()), m_RoomMngID(roomMngID) {}

// Only queues the command. BuySetObj reads keyCode as the access key and optionCode as the amount;
// the other commands read neither.
void RoomComBuildScript::StackSendCmd(eCmd cmd, int64_t keyCode, int optionCode, CallBack callback) {
    m_Table.push_back(
        {.m_NextStep = cmd, .m_KeyCode = keyCode, .m_OptionCode = optionCode, .m_Callback = std::move(callback)});
}

void RoomComBuildScript::PlaySend() {
    if (Runner()) {
        Runner()->AddModule(RefTo(this));
    }
}

bool RoomComBuildScript::UpFunc() {
    switch (m_Step) {
    case eStep::Check:
        // An empty table finishes the module for good, as no step leads out of End. Commands have
        // to be stacked before this poll, or by a callback, which runs while the module is still
        // alive.
        if (m_Table.empty()) {
            m_Step = eStep::End;
            return false;
        }
        {
            // Copied, because the erase below would invalidate a reference to the front element.
            const StackScriptCommand command = m_Table.front();
            m_Table.erase(m_Table.begin());
            // Has to come before RunCommand: CallEvt sets ComEnd inside that call, and setting
            // ComCheck afterwards would leave the module waiting for an answer to a request it
            // never sent.
            m_Step = eStep::ComCheck;
            EntryCallback(command.m_Callback);
            RunCommand(command);
        }
        return true;
    case eStep::ComCheck: return true;
    case eStep::ComEnd:
        if (m_Callback) {
            // The copy keeps the running callback alive even if m_Callback is replaced meanwhile.
            // The step returns to Check only afterwards, so commands stacked by the callback are
            // picked up by the next poll.
            const CallBack callback = m_Callback;
            callback(RefTo<IFldNetComModule>(this));
        }
        m_Step = eStep::Check;
        return true;
    case eStep::End: return false;
    }
    return false;
}

void RoomComBuildScript::RunCommand(const StackScriptCommand& command) {
    switch (command.m_NextStep) {
    case eCmd::BuyObj:
        // Sends nothing and never completes: the module stays here.
        Log::Warning("room: a purchase without its room was stacked; the sync of room {} stops", m_RoomMngID);
        break;
    case eCmd::BuySetObj:
        m_ObjID = int(command.m_KeyCode);
        m_ObjNum = command.m_OptionCode;
        SendBuySet();
        break;
    case eCmd::AddBuildIn: SendPlacement(false); break;
    case eCmd::ChangePlacement:
    case eCmd::DelPlacement: SendPlacement(true); break;
    case eCmd::SaleObject: SendSale(); break;
    // Completes without a request, so its callback runs on the next poll, once the commands
    // stacked before it are done.
    case eCmd::CallEvt: m_Step = eStep::ComEnd; break;
    }
}

// Adding, changing and deleting share this request and differ only in withIndicator. The
// arrangement is read when the command runs, not when it was stacked, so it includes changes made
// to the room in between.
void RoomComBuildScript::SendPlacement(bool withIndicator) {
    const auto room = UserRoomUtil::GetManageIDToUserRoomData(m_RoomMngID);
    if (!Runner() || !room) {
        Log::Warning("room: room {} is not loaded; its arrangement cannot be sent", m_RoomMngID);
        return;
    }
    const auto handle = MakeRef<RoomComAPISet>();
    handle->managedRoomId = m_RoomMngID;
    handle->floorId = room->FloorID();
    handle->arrangeData = UserRoomUtil::CreateRoomDataString(*room);
    Runner()->SendCom(handle, Bind(this, &RoomComBuildScript::OnDone), withIndicator);
}

void RoomComBuildScript::SendBuySet() {
    m_CreateObj = true;
    const auto room = UserRoomUtil::GetManageIDToUserRoomData(m_RoomMngID);
    if (!Runner()) {
        return;
    }
    const auto handle = MakeRef<RoomComAPIObjBuySet>();
    handle->roomObjectId = std::to_string(m_ObjID);
    handle->amount = std::to_string(m_ObjNum);
    handle->managedRoomId = m_RoomMngID;
    // A purchase does not need the room to be loaded; the floor and arrangement go along only when
    // it is.
    if (room) {
        handle->floorId = room->FloorID();
        handle->arrangeData = UserRoomUtil::CreateRoomDataString(*room);
    }
    Runner()->SendCom(handle, Bind(this, &RoomComBuildScript::OnBuySet), true);
}

void RoomComBuildScript::OnBuySet(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<RoomObjectResponseTypes::BuySet>();
    if (!response) {
        return;
    }
    // m_ObjID is an access key, while the player's records are looked up by category and id, so
    // the table row translates between them.
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(m_ObjID);
    // One purchase can bring several ids. For "501,502" SetServerData runs with 501 and then 502,
    // and m_ManageID ends as 502; a part that does not parse is skipped.
    for (const std::string& part : Strings::Split(response->managedRoomObjectIds, ',')) {
        const auto id = Strings::ParseInt64(part);
        if (!id) {
            continue;
        }
        m_ManageID = *id;
        auto owned = UserRoomUtil::GetUserRoomObjData(row.m_Category, row.m_ID);
        if (!owned) {
            owned = MakeRef<UserRoomObjectData>(row.m_Category, row.m_ID);
            owned->SetResourceID(m_ObjID);
            // This is a copy, so the new record reaches the player's data only through the setter
            // below.
            auto list = UserDataManager::Current().UserRoomObjDatas();
            list.push_back(owned);
            UserDataManager::Current().SetUserRoomObjDatas(std::move(list));
        }
        owned->SetServerData(*id, m_ObjID);
    }
    FieldNetUtil::CopyPlayer(response->player);
    // Set last, once the records and the player are updated; the callback then sees both on the
    // next poll.
    m_Step = eStep::ComEnd;
}

// Sells the piece in m_ManageID, so SetManageID has to be called before this command runs. A
// purchase earlier in the same table overwrites that id with the last one it received.
void RoomComBuildScript::SendSale() {
    if (!Runner()) {
        return;
    }
    const auto handle = MakeRef<RoomComAPIObjSale>();
    handle->managedRoomObjectId = std::to_string(m_ManageID);
    Runner()->SendCom(handle, Bind(this, &RoomComBuildScript::OnSale), true);
}

void RoomComBuildScript::OnSale(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<RoomObjectResponseTypes::Sale>();
    if (!response) {
        return;
    }
    // The record on the device goes only once a response has arrived; without one it stays, and so
    // does the step.
    UserRoomUtil::ReleaseUserRoomObjData(m_ManageID);
    FieldNetUtil::CopyPlayer(response->player);
    m_Step = eStep::ComEnd;
}

// ---- Deleting every room

RoomComAllDelete::RoomComAllDelete() : IFldNetComModule(IFldNetComManager::Instance()) {}

void RoomComAllDelete::PlaySend() {
    if (Runner()) {
        Runner()->AddModule(RefTo(this));
    }
}

bool RoomComAllDelete::UpFunc() {
    // The steps below use the runner unchecked, so without one the module ends here.
    if (!Runner()) {
        return false;
    }
    switch (m_Step) {
    case eStep::GetState: {
        const auto handle = MakeRef<RoomComAPIGetAll>();
        handle->playerId = UserDataManager::Current().GetUserData()->ID();
        Runner()->SendCom(handle,
                          Bind(this,
                               [this](const Ref<INetComHandle>& h) {
                                   const auto response = h->GetResponse<RoomResponseTypes::GetAll>();
                                   if (!response) {
                                       return;
                                   }
                                   m_Table.clear();
                                   for (const auto& room : WWWTypes::Present(response->managedRooms)) {
                                       m_Table.push_back(room->managedRoomId);
                                   }
                                   m_DelStep = 0;
                                   m_Step = eStep::DeleteUp;
                               }),
                          false);
        // Keeps later polls from sending the request again; the handler above moves on to
        // DeleteUp.
        m_Step = eStep::WaitCheck;
        return true;
    }
    case eStep::WaitCheck:
    case eStep::SetUpCheck: return true;
    case eStep::DeleteUp: SendRemove(true); return true;
    case eStep::GetObjState:
        Runner()->SendCom(MakeRef<RoomComAPIObjGetAll>(),
                          Bind(this,
                               [this](const Ref<INetComHandle>& h) {
                                   const auto response = h->GetResponse<RoomObjectResponseTypes::GetAll>();
                                   if (!response) {
                                       return;
                                   }
                                   m_Table.clear();
                                   for (const auto& piece : WWWTypes::Present(response->managedRoomObjects)) {
                                       m_Table.push_back(piece->managedRoomObjectId);
                                   }
                                   // The table and this index served the rooms before. Without the
                                   // reset, three deleted rooms would make the furniture pass skip
                                   // its first three pieces.
                                   m_DelStep = 0;
                                   m_Step = eStep::DeleteObjUp;
                               }),
                          false);
        m_Step = eStep::WaitCheck;
        return true;
    case eStep::DeleteObjUp: SendRemove(false); return true;
    case eStep::End: return false;
    }
    return false;
}

// Sends one removal for each call. With two rooms, the first poll sends index 0 and waits in
// SetUpCheck, the answer restores DeleteUp, and the next poll sends index 1. The third finds
// m_DelStep at 2 and passes on to GetObjState, or to End when furniture is being removed.
void RoomComAllDelete::SendRemove(bool isRoom) {
    if (m_DelStep >= Count(m_Table)) {
        m_Step = isRoom ? eStep::GetObjState : eStep::End;
        return;
    }
    const int64_t id = m_Table[size_t(m_DelStep++)];
    m_BackStep = isRoom ? eStep::DeleteUp : eStep::DeleteObjUp;
    // The answer's content is not looked at: whatever it says, the next id follows and none is
    // sent twice.
    const auto back = Bind(this, [this](const Ref<INetComHandle>&) { m_Step = m_BackStep; });
    if (isRoom) {
        const auto handle = MakeRef<RoomComAPIRemove>();
        handle->managedRoomId = id;
        Runner()->SendCom(handle, back, false);
    } else {
        const auto handle = MakeRef<RoomComAPIObjRemove>();
        handle->managedRoomObjectId = id;
        Runner()->SendCom(handle, back, false);
    }
    m_Step = eStep::SetUpCheck;
}
