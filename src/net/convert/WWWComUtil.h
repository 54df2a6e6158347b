#pragma once

#include "net/wire/Rooms.h"
#include "net/wire/Town.h"

namespace GachaResponseTypes {
struct GetAll;
}

/// Turns the town, room and field records of an answer into the player's. An omitted array changes nothing,
/// whatever `clear` says.
namespace WWWComUtil {

/// False when a town's grid could not be read. That town is skipped, and must not be saved over.
bool SetTownBuildListKey(const WWWTypes::Records<WWWTypes::PlayerTown>& towns, bool clear);
void SetTownObjectListKey(const WWWTypes::Records<WWWTypes::PlayerTownFacility>& facilities, bool clear);
/// A member that is already on the field stays as it is.
void SetFieldPartyListKey(const WWWTypes::Records<WWWTypes::PlayerFieldPartyMember>& members, bool clear);

/// The first room becomes the active one. Gives 1 when the server says that the player has no room, else 0.
int SetRoomPlacementKey(const WWWTypes::Records<WWWTypes::PlayerRoom>& rooms, bool clear);
void SetFriendRoomPlacementKey(int64_t playerId, const WWWTypes::Records<WWWTypes::PlayerRoom>& rooms);
/// Without `merge` the pieces are added. With it they are the whole list: pieces already held keep their state, and
/// those not named go.
void SetRoomObjectList(const WWWTypes::Records<WWWTypes::PlayerRoomObject>& objects, bool clear, bool merge);

/// Queues the advertising movies that this device has not played yet.
void SetPlayedGachaAdvertiseList(const GachaResponseTypes::GetAll& response);

} // namespace WWWComUtil
