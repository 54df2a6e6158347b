#pragma once

#include "platform/core/Ref.h"

class RoomBuilderBase;

enum class eRoomRequest { ChangeModel, ChangeWall, ChangeFloor, ChangeBG, CharaRelease };

/// A room event command: it runs once a frame while it is queued, and leaves the queue by clearing m_Enable.
class IRoomEventCommand : public Tracked {
public:
    virtual ~IRoomEventCommand() = default;
    /// The queue keeps a command by its m_Enable alone, so an update does not report whether it finished.
    virtual void CalcRequest(RoomBuilderBase& builder) = 0;

    eRoomRequest m_Type{};
    bool m_Enable = true;
};
