#include "room/chara/ICharaRoomAction.h"

namespace RoomActionCreate {

std::unique_ptr<ICharaRoomAction> CreateEventAction(eRoomObjectEventType type) {
    if (type == eRoomObjectEventType::None) {
        return nullptr;
    }
    Unbuilt("furniture actions of room characters");
    return nullptr;
}

} // namespace RoomActionCreate
