/*
 * Keeps the list of a player's field characters in step with the server's records and with a
 * wanted line-up. Server records come in through AddRoomInChara and AddNewRoomInCharas,
 * CheckManageCharaID fits the list to a line-up such as CreateSetUpData builds, and the
 * CreateRoomInChara family turns entries back into records to send. The entries are shared Refs,
 * so a change made through a returned one shows in the list. That last family uses the result of
 * GetRoomInChara without a test, so its character must already be on the field.
 */
#include "town/UserFieldCharaData.h"

#include "data/player/UserDataManager.h"
#include "net/codec/Base64Json.h"
#include "net/wire/Town.h"

namespace {

/// What the two kinds of member record have in common.
template <class Member>
Ref<Member> ScheduleOf(const UserFieldCharaData::RoomInCharaData& entry) {
    const auto member = MakeRef<Member>();
    member->managedPartyMemberId = entry.ServerManageID();
    member->scheduleId = entry.PlayScheduleTagID();
    member->scheduleTag = entry.ScheduleTagID();
    member->managedFacilityId = entry.TownBuildManageID();
    member->touchItemResultNo = entry.TouchItemResultNo();
    member->flag = entry.Flags();
    if (entry.m_Schedule) {
        // The entry is const but the schedule behind its Ref is not: the version is stamped on the
        // live schedule, just before it is written out. Without a schedule, scheduleTable stays
        // unset.
        entry.m_Schedule->m_Version = UserFieldCharaData::ScheduleVersion;
        member->scheduleTable = Base64Json::Write(entry.m_Schedule);
    }
    return member;
}

} // namespace

void UserFieldCharaData::ClearAll(int64_t id) {
    // An id of -1 clears even when MngID() is also -1, because that is the value before any fill
    // and so does not show that the characters belong to the same field.
    if (id == -1 || id != MngID()) {
        m_RoomInChara.clear();
    }
    SetMngID(id);
}

Ref<UserFieldCharaData::RoomInCharaData> UserFieldCharaData::AddRoomInChara(int64_t manageID, int characterID,
                                                                            int roomID, int liveIdx) {
    // Nothing here looks for an entry with the same id, so callers that may meet duplicates have
    // to check first, as AddNewRoomInCharas does.
    return m_RoomInChara.emplace_back(MakeRef<RoomInCharaData>(manageID, characterID, roomID, liveIdx));
}

void UserFieldCharaData::AddRoomInChara(const WWWTypes::PlayerFieldPartyMember& member) {
    const auto owned = UserDataManager::Current().GetUserCharaData(member.managedCharacterId);
    // A characterId below 1 means that the record names no card, and the owned character's card is
    // used instead. If the character is not owned either, the record's value is kept as it is.
    AddRoomInChara(member, member.characterId < 1 && owned ? owned->Param()->CharaID() : member.characterId);
}

void UserFieldCharaData::AddRoomInChara(const WWWTypes::PlayerFieldPartyMember& member, int characterID) {
    const auto entry = AddRoomInChara(member.managedCharacterId, characterID, member.roomId, member.liveIdx);
    entry->SetServerManageID(member.managedPartyMemberId);
    // Without a schedule id of its own the record falls back on its tag: scheduleId 0 with
    // scheduleTag 7 gives a PlayScheduleTagID of 7.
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

void UserFieldCharaData::AddNewRoomInCharas(const std::vector<Ref<WWWTypes::PlayerFieldPartyMember>>& members) {
    std::unordered_set<int64_t> entered;
    for (const auto& entry : m_RoomInChara) {
        entered.insert(entry->ManageID());
    }
    // The card of each owned character, the first of each id, as GetUserCharaData finds it: its search for a
    // character that is not owned would cost the whole list for each member.
    std::unordered_map<int64_t, int> cards;
    for (const auto& owned : UserDataManager::Current().UserCharaDatas()) {
        cards.emplace(owned->MngID(), owned->Param()->CharaID());
    }
    for (const auto& member : members) {
        // One insert both tests and records the id, so this catches a repeat within the same
        // answer as well as a character who was on the field before.
        if (!entered.insert(member->managedCharacterId).second) {
            continue;
        }
        // cards.end() stands both for a record that names its card and for a character who is not
        // owned; in either case the record's own characterId is used.
        const auto card = member->characterId < 1 ? cards.find(member->managedCharacterId) : cards.end();
        AddRoomInChara(*member, card != cards.end() ? card->second : member->characterId);
    }
}

Ref<UserFieldCharaData::RoomInCharaData> UserFieldCharaData::GetRoomInChara(int64_t manageID) const {
    return FindFirst(m_RoomInChara, [=](const auto& entry) { return entry->ManageID() == manageID; });
}

int UserFieldCharaData::GetSpecifiedRoomInCharaNum(int roomID) const {
    return static_cast<int>(
        std::ranges::count_if(m_RoomInChara, [=](const auto& entry) { return entry->RoomID() == roomID; }));
}

std::vector<int64_t> UserFieldCharaData::GetRoomInCharaManageID() const {
    // There are 5 * 2 = 10 places, indexed 0 to 9 across both rooms. An entry whose LiveIdx lies
    // outside them is left out, and if two share a place the later one in the list wins.
    std::vector<int64_t> ids(ROOM_LIVE_MAX * ROOM_NUM_MAX, -1);
    for (const auto& entry : m_RoomInChara) {
        if (HasIndex(ids, entry->LiveIdx())) {
            ids[entry->LiveIdx()] = entry->ManageID();
        }
    }
    return ids;
}

std::vector<int64_t> UserFieldCharaData::SelectByBuilding(int64_t buildingID, bool isThere) const {
    std::vector<int64_t> ids;
    for (const auto& entry : m_RoomInChara) {
        // Comparing the two bools lets one loop serve both questions: `isThere` true picks the
        // matches, false picks everyone else.
        if ((entry->TownBuildManageID() == buildingID) == isThere) {
            ids.push_back(entry->ManageID());
        }
    }
    return ids;
}

std::vector<UserFieldCharaData::UpFieldCharaData>
UserFieldCharaData::CreateSetUpData(const std::vector<int64_t>& manageIDs) {
    std::vector<UpFieldCharaData> lineUp;
    for (const int64_t manageID : manageIDs) {
        const auto owned = UserDataManager::Current().GetUserCharaData(manageID);
        // Taken before the push, so the first id gets place 0. Seven ids give places 0 to 4 in the
        // main room and 5 and 6 in the sub room. An id of -1 still uses up its place, so gaps in
        // the line-up are kept.
        const int place = Count(lineUp);
        lineUp.push_back({manageID, place < ROOM_LIVE_MAX ? ROOM_CATEGORY_MAIN : ROOM_CATEGORY_SUB, place,
                          owned ? owned->Param()->CharaID() : 0});
    }
    return lineUp;
}

// Matches by ManageID in one pass over the line-up, then reports leavers and arrivals. With A, B
// and C on the field and a line-up of B in a new place and D, the reports are StateChg B, Out C,
// Out A, In D.
void UserFieldCharaData::CheckManageCharaID(const std::vector<UpFieldCharaData>& lineUp,
                                            const CharaInOutEvent& onChange) {
    // The copy holds the list as it was, because the loops below add to and remove from
    // m_RoomInChara. Walking the live list would also take the new arrivals for leavers, as they
    // are not in `kept`.
    const std::vector<Ref<RoomInCharaData>> before = m_RoomInChara;
    std::vector<Ref<RoomInCharaData>> kept, arrived;
    for (const UpFieldCharaData& wanted : lineUp) {
        if (wanted.ManageID == -1) {
            continue;
        }
        const auto entry = FindFirst(before, [&](const auto& known) { return known->ManageID() == wanted.ManageID; });
        if (!entry) {
            arrived.push_back(AddRoomInChara(wanted.ManageID, wanted.CharaID, wanted.RoomID, wanted.LiveIdx));
            continue;
        }
        kept.push_back(entry);
        if (entry->RoomID() != wanted.RoomID || entry->LiveIdx() != wanted.LiveIdx) {
            entry->SetRoomID(wanted.RoomID);
            entry->SetLiveIdx(wanted.LiveIdx);
            // The entry already has its new room and place when this is reported; one whose place
            // is unchanged is not reported.
            onChange(eUpState::StateChg, entry);
        }
    }
    for (auto entry = before.rbegin(); entry != before.rend(); ++entry) {
        if (!Contains(kept, *entry)) {
            // Reported before the removal, so a handler can still find the character on the field.
            onChange(eUpState::Out, *entry);
            RemoveFirst(m_RoomInChara, *entry);
        }
    }
    // The arrivals have been in the list since the first loop. Reporting them last means that a
    // handler sees the leavers already gone.
    for (const auto& entry : arrived) {
        onChange(eUpState::In, entry);
    }
}

Ref<WWWTypes::PlayerFieldPartyMember> UserFieldCharaData::CreateRoomInChara(int64_t manageID) const {
    const RoomInCharaData& entry = *GetRoomInChara(manageID);
    const auto member = ScheduleOf<WWWTypes::PlayerFieldPartyMember>(entry);
    member->managedCharacterId = manageID;
    member->characterId = entry.CharacterID();
    member->roomId = entry.RoomID();
    member->liveIdx = entry.LiveIdx();
    return member;
}

Ref<WWWTypes::ScheduleMemberParam> UserFieldCharaData::CreateRoomInChara2(int64_t manageID) const {
    const RoomInCharaData& entry = *GetRoomInChara(manageID);
    return MakeRef<WWWTypes::ScheduleMemberParam>(-1, manageID, entry.RoomID(), entry.LiveIdx());
}

Ref<WWWTypes::ChangeScheduleMember> UserFieldCharaData::CreateRoomInCharaSchedule(int64_t manageID) {
    RoomInCharaData& entry = *GetRoomInChara(manageID);
    const auto member = ScheduleOf<WWWTypes::ChangeScheduleMember>(entry);
    member->dropPresent = std::vector<Ref<WWWTypes::DropPresent>>();
    for (const WWWTypes::DropPresent& drop : entry.CreateDropItemList()) {
        member->dropPresent.push_back(MakeRef<WWWTypes::DropPresent>(drop));
    }
    // The drops now exist only in the returned record, and a second call would give an empty list.
    // Call this only when the record is really going to be sent.
    entry.ClearDropItemList();
    // The mark for an unsent day goes out only if there was a schedule to put in the record;
    // without one it stays as it was.
    entry.m_NewUpSchedule &= !entry.m_Schedule;
    return member;
}
