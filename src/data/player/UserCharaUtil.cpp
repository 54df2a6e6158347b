/*
 * Joins the player's characters to the master tables. A management id leads to the owned
 * character, its card id to the card row, that row's m_NamedType to the person, and the person's
 * m_DropItemKey to the town's drops. The lookups by management id need a living UserDataManager,
 * since its Current throws without one.
 */
#include "data/player/UserCharaUtil.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "town/UserTownUtil.h"

namespace UserCharaUtil {

const CharacterListDB_Param& GetCharaParam(int64_t manageID) {
    const Ref<UserCharacterData> owned = GetCharaData(manageID);
    // An id that is not owned gives an empty Ref, which must be tested before Param is read.
    return owned ? GetIDToCharaParam(owned->Param()->CharaID()) : CharacterListDB::Zero();
}

const CharacterListDB_Param& GetIDToCharaParam(int charaID) {
    return CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
}

const NamedListDB_Param& GetCharaIDToNameParam(int charaID) {
    return NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(),
                                     GetIDToCharaParam(charaID).m_NamedType);
}

Ref<UserCharacterData> GetCharaData(int64_t manageID) {
    return UserDataManager::Current().GetUserCharaData(manageID);
}

Ref<UserFieldCharaData::RoomInCharaData> GetRoomChara(int64_t manageID) {
    return UserDataManager::Current().UserFieldChara()->GetRoomInChara(manageID);
}

std::vector<UserScheduleData::DropState> GetScheduleDropState(int charaID) {
    const auto drop = UserTownUtil::GetFieldDropItems(GetCharaIDToNameParam(charaID).m_DropItemKey);
    // Turns a result that may be absent into a list of no or one element.
    if (!drop)
        return {};
    return {*drop};
}

} // namespace UserCharaUtil
