#pragma once

// The event commands of the room scene:
//   RoomComModelChange   swaps a piece's model
//   RoomComWallChange    swaps the wall
//   RoomComFloorChange   swaps the floor
//   RoomComBGChange      swaps the background
//   RoomComCharaRelease  lets a character object go

#include "platform/core/Callback.h"
#include "platform/core/Handle.h"
#include "room/RoomEnums.h"
#include "room/UserRoomData.h"
#include "room/event/IRoomEventCommand.h"

class IRoomObjectControll;
class RoomBuilder;
class UserRoomObjectData;

/// A swap of the floor, the wall or the background for the object of another resource. A swap made by the player
/// first writes the records and sends them (or buys the piece), then loads the new models, fades them in over the old
/// and puts them in their place; the day and night swap only does the second half.
class RoomComPictureChange : public IRoomEventCommand {
public:
    void CalcRequest(RoomBuilderBase& builder) override;

    /// The player's piece that is swapped in, by its id in the category.
    int m_ObjID = 0;
    /// Access key of the new picture.
    int m_ChangeResID = 0;
    /// -2 while the piece is being bought.
    int64_t m_ChangeMngID = -1;
    /// 0 starts at the records and their request; 2 at loading the new picture.
    int m_Step = 2;
    bool m_BuyObj = false;
    Callback<> m_Callback;
    /// The new models of the main floor and of the sleeping floor; the background's one model is the main one.
    Handle<IRoomObjectControll> m_NewModelMain;
    Handle<IRoomObjectControll> m_NewModelSub;
    float m_Time = 0;

protected:
    void SetUpModelSwap(int64_t manageID, int resourceID, Callback<> callback) {
        m_ChangeMngID = manageID;
        m_ChangeResID = resourceID;
        m_Callback = std::move(callback);
    }
    void SetUpPlayerSwap(int objID, bool buy, Callback<> callback) {
        m_ObjID = objID;
        m_BuyObj = buy;
        m_Callback = std::move(callback);
        m_Step = 0;
    }

private:
    void SetUpRecords(class RoomBuilder& builder);
    void OnBuy(const std::optional<std::vector<int64_t>>& ids);
    void MakeModels(class RoomBuilder& builder);
    bool StartFade(class RoomBuilder& builder);
    void Finish(class RoomBuilder& builder);
    /// The new model of floor `n`.
    Handle<IRoomObjectControll>& NewModel(int n) { return n == 0 ? m_NewModelMain : m_NewModelSub; }

    Handle<class RoomBuilder> m_Builder;
    Ref<UserRoomData> targetRoomData;
    /// The record of the piece that is swapped out.
    Ref<UserRoomObjectData> targetObjectData;
    Ref<UserRoomData::PlacementData> targetPlacementData;
    int64_t backupPlacementMngId = -1;
    int backupPlacementResId = 0;
    /// What is swapped: Wall, Floor or Background.
    eRoomObjectCategory constCategory = eRoomObjectCategory::Wall;
};

class RoomComFloorChange : public RoomComPictureChange {
public:
    /// Only the model: the floor of that piece and resource, as the day and night swap shows it.
    RoomComFloorChange(int64_t manageID, int resourceID, Callback<> callback) {
        m_Type = eRoomRequest::ChangeFloor;
        SetUpModelSwap(manageID, resourceID, std::move(callback));
    }
    /// The player's floor `objID` in place of the room's, bought first with `buy`.
    RoomComFloorChange(int objID, bool buy, Callback<> callback) {
        m_Type = eRoomRequest::ChangeFloor;
        SetUpPlayerSwap(objID, buy, std::move(callback));
    }
};

class RoomComWallChange : public RoomComPictureChange {
public:
    /// Only the model: the wall of that piece and resource, as the day and night swap shows it.
    RoomComWallChange(int64_t manageID, int resourceID, Callback<> callback) {
        m_Type = eRoomRequest::ChangeWall;
        SetUpModelSwap(manageID, resourceID, std::move(callback));
    }
    /// The player's wall `objID` in place of the room's, bought first with `buy`.
    RoomComWallChange(int objID, bool buy, Callback<> callback) {
        m_Type = eRoomRequest::ChangeWall;
        SetUpPlayerSwap(objID, buy, std::move(callback));
    }
};

class RoomComBGChange : public RoomComPictureChange {
public:
    /// Only the model: the background of that piece and resource, as the day and night swap shows it.
    RoomComBGChange(int64_t manageID, int resourceID, Callback<> callback) {
        m_Type = eRoomRequest::ChangeBG;
        SetUpModelSwap(manageID, resourceID, std::move(callback));
    }
    /// The player's background `objID` in place of the room's, bought first with `buy`.
    RoomComBGChange(int objID, bool buy, Callback<> callback) {
        m_Type = eRoomRequest::ChangeBG;
        SetUpPlayerSwap(objID, buy, std::move(callback));
    }
};

/// A piece's model replaced by that of another object of its category, in its place, facing and floor.
class RoomComModelChange : public IRoomEventCommand {
public:
    RoomComModelChange() { m_Type = eRoomRequest::ChangeModel; }
    void CalcRequest(RoomBuilderBase& builder) override;
    /// The target's model is replaced by that of `objID`, whose piece has `manageID`.
    void SetUpChangeModel(const Handle<IRoomObjectControll>& target, int64_t manageID, int objID) {
        m_Target = target;
        m_ManageID = manageID;
        m_ObjID = objID;
    }
    /// The same; the sub key is the builder's own and not needed here.
    void SetUpChangeModel(const Handle<IRoomObjectControll>& target, int64_t manageID, int objID, int /*subKey*/) {
        SetUpChangeModel(target, manageID, objID);
    }

    int m_ObjID = 0;
    int64_t m_ManageID = -1;
    Handle<IRoomObjectControll> m_Target;
    Handle<IRoomObjectControll> m_NewModel;
    int m_Step = 0;
    /// Whether its start sends the room's arrangement. The swaps of nightfall leave it to the builder, which sends it
    /// once for all of them.
    bool m_SendsArrangement = true;
};

/// Sends the room's arrangement, as a swap of a piece's model does; a friend's room sends nothing.
void SendRoomArrangement(RoomBuilder& builder);

/// Waits until a character object that is let go has finished. It has no steps: each update asks the object again.
class RoomComCharaRelease : public IRoomEventCommand {
public:
    RoomComCharaRelease() { m_Type = eRoomRequest::CharaRelease; }
    void CalcRequest(RoomBuilderBase& builder) override;

    Handle<IRoomObjectControll> m_Target;
};
