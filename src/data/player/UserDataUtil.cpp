#include "data/player/UserDataUtil.h"

#include "data/player/UserDataManager.h"

namespace UserDataUtil {
namespace {

struct Links {
    Ref<UserTownData> town;
    Ref<UserDataManager::Facilities> facilities;
    Ref<UserFieldCharaData> field;
};

PerRun<Links> s_Links;

} // namespace

void LinkUpUtil() {
    const UserDataManager& hub = UserDataManager::Current();
    *s_Links = {hub.GetUserTownData(), hub.ShareUserTownObjDatas(), hub.UserFieldChara()};
}

void ClearUtil() {
    *s_Links = {};
}

Ref<UserTownData> TownData() {
    return s_Links->town;
}

Ref<std::vector<Ref<UserTownObjectData>>> TownObjData() {
    return s_Links->facilities;
}

Ref<UserFieldCharaData> FieldChara() {
    return s_Links->field;
}

} // namespace UserDataUtil
