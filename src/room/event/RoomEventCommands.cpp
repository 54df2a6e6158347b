#include "room/event/RoomEventCommands.h"

#include "platform/core/Log.h"
#include "room/object/IRoomObjectControll.h"
#include "room/scene/IRoomServices.h"

namespace {

void Run(IRoomEventCommand& cmd, RoomBuilderBase& builder) {
    if (auto* services = IRoomServices::Current()) {
        services->RunRoomEvent(cmd, builder);
        return;
    }
    Unbuilt("room scene event commands");
    cmd.m_Enable = false;
}

} // namespace

void RoomComPictureChange::CalcRequest(RoomBuilderBase& builder) {
    Run(*this, builder);
}

void RoomComModelChange::CalcRequest(RoomBuilderBase& builder) {
    Run(*this, builder);
}

void RoomComCharaRelease::CalcRequest(RoomBuilderBase& builder) {
    Run(*this, builder);
}
