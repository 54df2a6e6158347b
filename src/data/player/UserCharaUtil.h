#pragma once

#include "town/UserFieldCharaData.h"

class UserCharacterData;
struct CharacterListDB_Param;
struct NamedListDB_Param;

/// Character lookups that need both the player's state and the master tables.
namespace UserCharaUtil {

/// The card of an owned character; the zero row when the player does not own it.
const CharacterListDB_Param& GetCharaParam(int64_t manageID);
const CharacterListDB_Param& GetIDToCharaParam(int charaID);
/// The person on a card.
const NamedListDB_Param& GetCharaIDToNameParam(int charaID);

Ref<UserCharacterData> GetCharaData(int64_t manageID);
/// Empty unless the character lives in a room.
Ref<UserFieldCharaData::RoomInCharaData> GetRoomChara(int64_t manageID);
/// What the card's person brings back from the town: one drop, or none.
std::vector<UserScheduleData::DropState> GetScheduleDropState(int charaID);

} // namespace UserCharaUtil
