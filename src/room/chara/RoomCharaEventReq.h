#pragma once

#include "room/chara/RoomActionCommand.h"

/// A room character's interrupt slot: one order at most, taken when the act in progress ends.
class RoomCharaEventReq {
public:
    /// Replaces any order that waits.
    void RequestIrqCommand(RoomActionCommand command);
    bool IsIrqRequest() const { return m_IrqRequest; }
    const std::optional<RoomActionCommand>& GetCommand() const { return m_ActiveEventCmd; }
    void ClrCommand();
    void ClearReq() { m_IrqRequest = false; }
    /// Drops the waiting order unless it is locked.
    void CancelEventCommand();

private:
    bool m_CommandSend = false;
    bool m_IrqRequest = false;
    std::optional<RoomActionCommand> m_ActiveEventCmd;
};
