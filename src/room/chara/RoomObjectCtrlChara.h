#pragma once

#include "room/object/IRoomObjectControll.h"

class CharacterHandler;

/// A character in a room, as the room's objects and builder see it. The characters themselves are made elsewhere.
class RoomObjectCtrlChara : public IRoomObjectControll {
    COMPONENT(RoomObjectCtrlChara, IRoomObjectControll);

public:
    virtual Handle<CharacterHandler> GetHandle() const = 0;
    /// Cancels the character's running action on a piece of furniture and sends it back to idle.
    virtual void AbortObjEventMode() = 0;
    /// Asks a sleeping character to wake up.
    virtual void SetWakeUpAction(bool wakeUp) = 0;

    /// Lifted by the player: drawn above the room while characters are moved.
    bool m_flgCharaMove = false;
};
