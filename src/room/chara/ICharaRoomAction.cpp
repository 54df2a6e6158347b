/*
 * Turns the kind of use a piece offers into a new action, which the caller owns and still has to
 * start with RequestObjEventMode. Kinds without a case fall to CharaActionPlayAnime, so the result
 * is never null.
 */
#include "room/chara/ICharaRoomAction.h"

#include "room/chara/CharaActionPlayAnime.h"
#include "room/chara/CharaActionSleep.h"

namespace RoomActionCreate {

std::unique_ptr<ICharaRoomAction> CreateEventAction(eRoomObjectEventType type) {
    switch (type) {
    case eRoomObjectEventType::Sit: return std::make_unique<CharaActionSit>();
    case eRoomObjectEventType::Sleep: return std::make_unique<CharaActionSleep>();
    case eRoomObjectEventType::SitBook: return std::make_unique<CharaActionSitBook>();
    case eRoomObjectEventType::PlayAnime2: return std::make_unique<CharaActionSitStraight>();
    default: return std::make_unique<CharaActionPlayAnime>();
    }
}

} // namespace RoomActionCreate
