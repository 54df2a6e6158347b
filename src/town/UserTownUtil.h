#pragma once

#include "town/TownServerForm.h"
#include "town/UserScheduleData.h"

struct TownObjectListDB_Param;

/// Rules over the town and the facilities of the player data hub. A lookup gives the first match, or an empty Ref.
namespace UserTownUtil {

/// The zero row for an unknown object.
const TownObjectListDB_Param& GetTownResouceData(int objID);

/// What a drop key gives; nothing for an unknown key or kind.
std::optional<UserScheduleData::DropState> GetFieldDropItems(int keyID);

Ref<UserTownObjectData> GetTownObjData(int64_t mngID);
// These three keep the town's counts of owned facilities in step.
void AddTownObjData(const Ref<UserTownObjectData>& facility);
void RemoveTownObjData(int64_t mngID);
/// The facilities then count as not fetched.
void ClearTownObjData();

/// A building, linked to its facility and not yet on the grid. A `time` of 0 means now.
Ref<UserTownData::BuildObjectData> CreateUserTownBuildData(int64_t mngID, int point, int objID, bool open, int64_t time,
                                                           int64_t actTime);
/// The building takes its level and state from its facility, which takes the building's times.
void LinkTownBuildToObjectData(UserTownData::BuildObjectData& building);

/// The grid text of the player's town, with `extra` as its last building.
std::string CreateTownBuildListString(std::optional<UserTownData::BuildObjectUp> extra = std::nullopt);
std::string CreateTownDebugPlayString();
// Each of these is empty for damaged data, and the last two for a chunk of another kind.
Ref<TownServerForm::DataChunk> GetDataChunk(std::string_view text);
Ref<TownServerForm::Build> BuildTownBuildList(const TownServerForm::DataChunk& chunk);
Ref<TownServerForm::DebugPlay> BuildTownDebugCode(const TownServerForm::DataChunk& chunk);

} // namespace UserTownUtil
