/*
 * Applies the town, facility and field party records of an answer to the player's data. A town's
 * grid is first decoded into a chunk, whose type picks the reader: a build list replaces the
 * town's contents, and a debug record may set its level. Buildings are linked to facilities
 * already held, so the facilities have to be entered before the towns.
 */
#include "net/convert/WWWComUtil.h"

#include "data/player/UserDataManager.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownUtil.h"

namespace {

/// The field record has no id on the server; this one marks it as filled.
constexpr int64_t FILLED_FIELD_ID = 1;

bool ReadBuildList(const TownServerForm::DataChunk& chunk, int64_t townID, UserTownData& town) {
    const auto build = UserTownUtil::BuildTownBuildList(chunk);
    if (!build) {
        return false;
    }
    // Cleared only after the list has been decoded, so a failed read leaves the town's data in
    // place.
    town.ClearData(townID, 0);
    // Taken once: a grid may list thousands of buildings, and a search of the facilities for each would cost the
    // frame the square of the count.
    const auto facilities = UserTownUtil::IndexTownObjData();
    for (const UserTownData::BuildObjectUp& entry : build->m_Table) {
        const auto found = facilities.find(entry.m_ManageID);
        const auto facility = found == facilities.end() ? nullptr : found->second;
        // The facility's time wins over the grid's: with 500 in the facility and 300 in the grid,
        // 500 is used. Without a facility it is 300.
        const int64_t actionTime = facility ? facility->ActionTime() : entry.m_ActionTime;
        town.AddBuildObjectData(UserTownUtil::CreateUserTownBuildData(entry.m_ManageID, entry.m_BuildPointIndex,
                                                                      entry.m_ObjID, entry.m_IsOpen, entry.m_BuildingMs,
                                                                      actionTime, facility));
    }
    return true;
}

bool ReadDebugRecord(const TownServerForm::DataChunk& chunk, int64_t townID, UserTownData& town) {
    const auto debug = UserTownUtil::BuildTownDebugCode(chunk);
    // A record that decodes with debug play off changes nothing, yet still counts as read.
    if (debug && debug->m_DebugPlay) {
        town.SetLevel(debug->m_Level);
        town.SetDebugMngID(townID);
    }
    return debug != nullptr;
}

bool ReadGrid(const WWWTypes::PlayerTown& stored, UserTownData& town) {
    const auto chunk = UserTownUtil::GetDataChunk(stored.gridData);
    if (!chunk) {
        return false;
    }
    switch (chunk->m_DataType) {
    case TownServerForm::eDataType::Build: return ReadBuildList(*chunk, stored.managedTownId, town);
    case TownServerForm::eDataType::DebugPlay: return ReadDebugRecord(*chunk, stored.managedTownId, town);
    // A type without a reader here is passed over and does not count as a failure.
    default: return true;
    }
}

} // namespace

bool WWWComUtil::SetTownBuildListKey(const WWWTypes::Records<WWWTypes::PlayerTown>& towns, bool clear) {
    UserTownData& town = *UserDataManager::Current().GetUserTownData();
    if (towns && clear) {
        town.ClearData(-1, 0);
    }
    bool isWhole = true;
    for (const auto& stored : WWWTypes::Present(towns)) {
        // A failed grid does not stop the loop. All towns write to the same UserTownData, so of
        // several build lists the last one read remains.
        if (!ReadGrid(*stored, town)) {
            Log::Warning("The grid of town {} cannot be read", stored->managedTownId);
            isWhole = false;
        }
    }
    return isWhole;
}

void WWWComUtil::SetTownObjectListKey(const WWWTypes::Records<WWWTypes::PlayerTownFacility>& facilities, bool clear) {
    if (facilities && clear) {
        UserTownUtil::ClearTownObjData();
    }
    for (const auto& facility : WWWTypes::Present(facilities)) {
        UserTownObjectData::SetConnect(true);
        UserTownUtil::AddTownObjData(MakeRef<UserTownObjectData>(*facility));
    }
}

void WWWComUtil::SetFieldPartyListKey(const WWWTypes::Records<WWWTypes::PlayerFieldPartyMember>& members, bool clear) {
    UserFieldCharaData& field = *UserDataManager::Current().UserFieldChara();
    if (members && clear) {
        field.ClearAll(-1);
        field.UpManageID(FILLED_FIELD_ID);
    }
    field.AddNewRoomInCharas(WWWTypes::Present(members));
}
