#pragma once

#include "room/RoomFloorCateory.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/event/IRoomEventCommand.h"

/// A builder for objects that need one, with no room behind it.
class TestBuilder : public RoomBuilderBase {
    COMPONENT(TestBuilder, RoomBuilderBase);

public:
    Handle<IRoomCharaManager> GetCharaManager() const override { return {}; }
    void RequestEvent(Ref<IRoomEventCommand> cmd) override { events.push_back(std::move(cmd)); }
    void DestroyObjectQue(const Handle<IRoomObjectControll>&) override {}
    void RequestCharaMoveMode(bool) override {}
    void SendActionToOwner(Ref<IMainComCommand> cmd) override { sent.push_back(std::move(cmd)); }
    int GetFloorNO() const override { return 1; }
    void ObjRequestToEditMode(const Handle<IRoomObjectControll>&) override { ++editRequests; }

    /// Adds a floor of that size and wall height, with its grid.
    IRoomFloorManager& AddFloor(int sizeX, int sizeY, int sizeZ);

    std::vector<Ref<IRoomEventCommand>> events;
    std::vector<Ref<IMainComCommand>> sent;
    int editRequests = 0;
};
