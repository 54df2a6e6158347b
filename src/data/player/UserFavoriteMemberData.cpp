#include "data/player/UserFavoriteMemberData.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "net/wire/Characters.h"

namespace {

int SlotCount() {
    return TruncToInt(VelkaDefineDB_Ext::GetValue(DatabaseManager::Current().GetVelkaDefineDB(),
                                                  eVelkaDefineDB::UserFavoriteMemberNum));
}

} // namespace

void UserFavoriteMemberData::SetData(const WWWTypes::PlayerFavoriteMember& favoriteMember) {
    dicMemberData[favoriteMember.favoriteIndex] = {favoriteMember.managedCharacterId, favoriteMember.characterId,
                                                   favoriteMember.arousalLevel};
}

void UserFavoriteMemberData::SetDataFromManagedID(int index, int64_t managedID) {
    const Ref<UserCharacterData> owned =
        managedID < 0 ? nullptr : UserDataManager::Current().GetUserCharaData(managedID);
    if (owned)
        dicMemberData[index] = {owned->MngID(), owned->Param()->CharaID(), owned->Param()->ArousalLv()};
    else
        dicMemberData.Remove(index);
}

void UserFavoriteMemberData::SetDataFromManagedIDs(const std::vector<int64_t>& managedIDs) {
    if (Count(managedIDs) != SlotCount())
        return;
    DataClear();
    for (int index = 0; index < Count(managedIDs); ++index)
        SetDataFromManagedID(index, managedIDs[index]);
}

std::vector<int64_t> UserFavoriteMemberData::GetManageedCharacterIDs() const {
    std::vector<int64_t> ids;
    for (int index = 0, count = SlotCount(); index < count; ++index) {
        const FavoriteMemberData* member = dicMemberData.Find(index);
        ids.push_back(member ? member->managedCharacterId : -1);
    }
    return ids;
}
