/*
 * Keeps the player's owned facilities and the buildings on the town grid in agreement, and turns
 * the grid into text and back. Both lists live in the player data hub, so the functions here hold
 * no state of their own. A facility and its building share a management id, and linking joins the
 * two by it. After the facility list is made anew, the buildings must be linked again, or they go
 * on pointing at the old records. Grid text is read in two steps: first the chunk with its version
 * and kind, then the record inside it.
 */
#include "town/UserTownUtil.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "net/codec/Base64Json.h"
#include "town/ScheduleTimeUtil.h"
#include "town/tables/FieldItemDropListDB.h"
#include "town/tables/TownObjectListDB.h"

namespace UserTownUtil {
namespace {

using TownServerForm::DataChunk;
using TownServerForm::eDataType;

/// Both the chunk's text and the record inside it: the inner text is the shorter.
constexpr Json::Limits GRID_LIMITS{.maxBytes = MAX_GRID_BYTES, .maxValues = MAX_GRID_VALUES};

UserTownData& Town() {
    return *UserDataManager::Current().GetUserTownData();
}

std::vector<Ref<UserTownObjectData>>& Facilities() {
    return UserDataManager::Current().UserTownObjDatas();
}

template <class Record>
std::string GridText(eDataType type, const Record& record) {
    // The record is encoded first and then stored as text inside the chunk, which is encoded
    // again. A reader can thus learn the kind before it decodes the record.
    return Base64Json::Write(DataChunk{UserTownData::Version, type, Base64Json::Write(record)});
}

} // namespace

const TownObjectListDB_Param& GetTownResouceData(int objID) {
    return TownObjectListDB_Ext::GetParam(DatabaseManager::Current().TownObjListDB(), objID);
}

std::optional<UserScheduleData::DropState> GetFieldDropItems(int keyID) {
    return FieldItemDropListDB_Ext::GetDrop(DatabaseManager::Current().GetFieldItemDropListDB(), keyID);
}

Ref<UserTownObjectData> GetTownObjData(int64_t mngID) {
    return FindFirst(Facilities(), [=](const auto& facility) { return facility->m_ManageID == mngID; });
}

std::unordered_map<int64_t, Ref<UserTownObjectData>> IndexTownObjData() {
    std::unordered_map<int64_t, Ref<UserTownObjectData>> byID;
    for (const auto& facility : Facilities()) {
        // emplace leaves an entry that is already there, so the first facility of a repeated id
        // wins, as in a search from the front.
        byID.emplace(facility->m_ManageID, facility);
    }
    return byID;
}

void AddTownObjData(const Ref<UserTownObjectData>& facility) {
    Facilities().push_back(facility);
    // IsAddTownObjData compares this count, not the list, with the limit, so adding to the list
    // alone would let the player own too many.
    Town().AddStoreDataNum(facility->ObjID(), 1);
}

void RemoveTownObjData(int64_t mngID) {
    // An unknown id changes neither the list nor the count. The Ref found here also keeps the
    // record alive while it is taken out of the list.
    if (const auto facility = GetTownObjData(mngID)) {
        Town().AddStoreDataNum(facility->ObjID(), -1);
        RemoveFirst(Facilities(), facility);
    }
}

void ClearTownObjData() {
    Facilities().clear();
    Town().GetStoreDatas().Clear();
    UserTownObjectData::SetConnect(false);
}

Ref<UserTownData::BuildObjectData> CreateUserTownBuildData(int64_t mngID, int point, int objID, bool open, int64_t time,
                                                           int64_t actTime) {
    return CreateUserTownBuildData(mngID, point, objID, open, time, actTime, GetTownObjData(mngID));
}

Ref<UserTownData::BuildObjectData> CreateUserTownBuildData(int64_t mngID, int point, int objID, bool open, int64_t time,
                                                           int64_t actTime, const Ref<UserTownObjectData>& facility) {
    const int64_t start = time != 0 ? time : ScheduleTimeUtil::GetSystemTimeMs();
    auto building = MakeRef<UserTownData::BuildObjectData>(point, objID, open, start, mngID, actTime);
    // With a facility found, its level and open state replace what the building was made with, so
    // `open` counts only when there is no facility.
    LinkTownBuildToObjectData(*building, facility);
    return building;
}

void LinkTownBuildToObjectData(UserTownData::BuildObjectData& building) {
    LinkTownBuildToObjectData(building, GetTownObjData(building.m_ManageID));
}

void LinkTownBuildToObjectData(UserTownData::BuildObjectData& building, const Ref<UserTownObjectData>& facility) {
    if (!facility) {
        return;
    }
    building.m_Object = facility;
    building.m_Lv = facility->Lv();
    building.m_IsOpen = facility->OpenState() == UserTownObjectData::eOpenState::Open;
    // The times flow the other way from the level and state: whatever the facility held before is
    // overwritten by the building's.
    facility->SetBuildTime(building.m_BuildingMs);
    facility->SetActionTime(building.m_ActionTime);
}

void TownGridDataReConnection(const std::vector<int64_t>& mngIDs) {
    // Each list taken once: the ids are a whole answer's facilities, and a search of both lists for each would cost
    // the frame the square of the count.
    std::unordered_map<int64_t, Ref<UserTownData::BuildObjectData>> buildings;
    for (const auto& building : Town().Buildings()) {
        buildings.emplace(building->m_ManageID, building);
    }
    const auto facilities = IndexTownObjData();
    for (const int64_t id : mngIDs) {
        // A facility that stands nowhere has no building to link, so its id is passed over.
        if (const auto building = buildings.find(id); building != buildings.end()) {
            const auto facility = facilities.find(id);
            // When the facility is missing, the empty Ref makes the link return early, and the
            // building keeps the record, level and state it had.
            LinkTownBuildToObjectData(*building->second, facility == facilities.end() ? nullptr : facility->second);
        }
    }
}

std::string CreateTownBuildListString(std::optional<UserTownData::BuildObjectUp> extra) {
    TownServerForm::Build build{Town().CreateBuildTable()};
    // The extra building goes only into the table being sent; nothing here puts it on the town's
    // grid.
    if (extra) {
        build.m_Table.push_back(*extra);
    }
    return GridText(eDataType::Build, build);
}

std::string CreateTownDebugPlayString() {
    return GridText(eDataType::DebugPlay, TownServerForm::DebugPlay{.m_DebugPlay = true, .m_Level = Town().Level()});
}

Ref<DataChunk> GetDataChunk(std::string_view text) {
    return Base64Json::Read<DataChunk>(text, GRID_LIMITS);
}

Ref<TownServerForm::Build> BuildTownBuildList(const DataChunk& chunk) {
    // The kind is compared before the inner text is decoded, so a chunk of another kind costs no
    // second read. The inner text is held to the same bounds as the outer one.
    return chunk.m_DataType == eDataType::Build ? Base64Json::Read<TownServerForm::Build>(chunk.m_Data, GRID_LIMITS)
                                                : nullptr;
}

Ref<TownServerForm::DebugPlay> BuildTownDebugCode(const DataChunk& chunk) {
    return chunk.m_DataType == eDataType::DebugPlay
               ? Base64Json::Read<TownServerForm::DebugPlay>(chunk.m_Data, GRID_LIMITS)
               : nullptr;
}

} // namespace UserTownUtil
