#pragma once

class UserFieldCharaData;
class UserTownData;
class UserTownObjectData;

/// The player's town records, at hand while a town or a room is built. All are empty outside that time.
namespace UserDataUtil {

void LinkUpUtil();
void ClearUtil();

Ref<UserTownData> TownData();
/// The hub's own list, not a copy.
Ref<std::vector<Ref<UserTownObjectData>>> TownObjData();
Ref<UserFieldCharaData> FieldChara();

} // namespace UserDataUtil
