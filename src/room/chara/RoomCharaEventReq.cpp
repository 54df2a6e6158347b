/*
 * Stores one interrupt order beside a separate request flag: ClrCommand empties the order but
 * leaves the flag to ClearReq, whereas an unlocked cancel resets both.
 */
#include "room/chara/RoomCharaEventReq.h"

void RoomCharaEventReq::RequestIrqCommand(RoomActionCommand command) {
    m_ActiveEventCmd = std::move(command);
    m_CommandSend = true;
    m_IrqRequest = true;
}

void RoomCharaEventReq::ClrCommand() {
    m_ActiveEventCmd.reset();
    m_CommandSend = false;
}

void RoomCharaEventReq::CancelEventCommand() {
    if (m_ActiveEventCmd && m_ActiveEventCmd->m_Lock) {
        return;
    }
    m_CommandSend = false;
    m_IrqRequest = false;
    m_ActiveEventCmd.reset();
}
