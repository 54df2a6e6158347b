#include "town/UserFieldCharaData.h"

#include "data/player/UserDataManager.h"
#include "net/codec/Base64Json.h"
#include "net/wire/Town.h"

void UserFieldCharaData::ClearAll(int64_t id) {
    if (id == -1 || id != MngID()) {
        m_RoomInChara.clear();
    }
    SetMngID(id);
}

Ref<UserFieldCharaData::RoomInCharaData> UserFieldCharaData::AddRoomInChara(int64_t manageID, int characterID,
                                                                            int roomID, int liveIdx) {
    return m_RoomInChara.emplace_back(MakeRef<RoomInCharaData>(manageID, characterID, roomID, liveIdx));
}

void UserFieldCharaData::AddRoomInChara(const wire::PlayerFieldPartyMember& member) {
    const auto owned = UserDataManager::Current().GetUserCharaData(member.managedCharacterId);
    const int characterID = member.characterId < 1 && owned ? owned->Param()->CharaID() : member.characterId;

    const auto entry = AddRoomInChara(member.managedCharacterId, characterID, member.roomId, member.liveIdx);
    entry->SetServerManageID(member.managedPartyMemberId);
    entry->SetPlayScheduleTagID(member.scheduleId < 1 ? member.scheduleTag : member.scheduleId);
    entry->SetScheduleTagID(member.scheduleTag);
    entry->SetTouchItemResultNo(member.touchItemResultNo);
    entry->SetTownBuildManageID(member.managedFacilityId);
    entry->SetFlags(member.flag);
    entry->SetArousalLv(member.arousalLevel);
    if (member.scheduleTable) {
        entry->m_Schedule = Base64Json::Read<UserScheduleData::Play>(*member.scheduleTable);
    }
}

Ref<UserFieldCharaData::RoomInCharaData> UserFieldCharaData::GetRoomInChara(int64_t manageID) const {
    return FindFirst(m_RoomInChara, [=](const auto& entry) { return entry->ManageID() == manageID; });
}
