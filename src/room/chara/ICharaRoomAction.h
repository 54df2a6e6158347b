#pragma once

#include "room/RoomEnums.h"

class IRoomObjectControll;
class RoomObjectCtrlChara;
struct RoomEventParameter;

/// A piece of furniture's action as a room character runs it: sitting, sleeping, playing a piece's script.
class ICharaRoomAction {
public:
    virtual ~ICharaRoomAction() = default;

    virtual void RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                                     const RoomEventParameter& param) = 0;
    /// False once the action is over.
    virtual bool UpdateObjEventMode(RoomObjectCtrlChara& chara) = 0;
    /// True when the action agrees to end now.
    virtual bool EventCancel(RoomObjectCtrlChara& chara, bool force) = 0;
    /// Frees what the action holds of the furniture.
    virtual void Release() = 0;
};

/// Makes the furniture actions by the kind of use a piece offers.
namespace RoomActionCreate {

/// A kind without a class of its own (a plain action, none, or a number outside the kinds) plays the piece's
/// script at the piece.
std::unique_ptr<ICharaRoomAction> CreateEventAction(eRoomObjectEventType type);

} // namespace RoomActionCreate
