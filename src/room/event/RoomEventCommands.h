#pragma once

// The event commands of the room scene:
//   RoomComModelChange   swaps a piece's model
//   RoomComWallChange    swaps the wall
//   RoomComFloorChange   swaps the floor
//   RoomComBGChange      swaps the background
//   RoomComCharaRelease  lets a character object go

#include "platform/core/Callback.h"
#include "platform/core/Handle.h"
#include "room/event/IRoomEventCommand.h"

class IRoomObjectControll;

/// A swap of the floor, the wall or the background for the object of another resource.
class RoomComPictureChange : public IRoomEventCommand {
public:
    void CalcRequest(RoomBuilderBase& builder) override;

    /// Access key of the new picture.
    int m_ChangeResID = 0;
    int64_t m_ChangeMngID = -1;
    /// 2 starts at loading the new picture.
    int m_Step = 2;
    bool m_BuyObj = false;
    Callback<> m_Callback;
};

class RoomComFloorChange : public RoomComPictureChange {
public:
    RoomComFloorChange() { m_Type = eRoomRequest::ChangeFloor; }
};

class RoomComWallChange : public RoomComPictureChange {
public:
    RoomComWallChange(int64_t manageID, int resourceID, Callback<> callback) {
        m_Type = eRoomRequest::ChangeWall;
        m_ChangeMngID = manageID;
        m_ChangeResID = resourceID;
        m_Callback = std::move(callback);
    }
};

class RoomComBGChange : public RoomComPictureChange {
public:
    RoomComBGChange() { m_Type = eRoomRequest::ChangeBG; }
};

class RoomComModelChange : public IRoomEventCommand {
public:
    RoomComModelChange() { m_Type = eRoomRequest::ChangeModel; }
    void CalcRequest(RoomBuilderBase& builder) override;

    int m_ObjID = 0;
    int64_t m_ManageID = -1;
    Handle<IRoomObjectControll> m_Target;
};

class RoomComCharaRelease : public IRoomEventCommand {
public:
    RoomComCharaRelease() { m_Type = eRoomRequest::CharaRelease; }
    void CalcRequest(RoomBuilderBase& builder) override;

    Handle<IRoomObjectControll> m_Target;
};
