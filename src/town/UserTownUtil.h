#pragma once

#include "town/FoundLast.h"
#include "town/TownServerForm.h"
#include "town/UserScheduleData.h"

struct TownObjectListDB_Param;
namespace CommonLogic {
struct DropItemInfo;
}

/// Rules over the town and the facilities of the player data hub. A lookup gives the first match, or an empty Ref.
namespace UserTownUtil {

/// The zero row for an unknown object.
const TownObjectListDB_Param& GetTownResouceData(int objID);

/// What a drop key gives; nothing for an unknown key or kind.
std::optional<UserScheduleData::DropState> GetFieldDropItems(int keyID);

Ref<UserTownObjectData> GetTownObjData(int64_t mngID);
/// The facilities by management id, the first of each, as GetTownObjData finds them: for a loop over a list that an
/// answer brought, where a search for each entry would cost the square of the list.
std::unordered_map<int64_t, Ref<UserTownObjectData>> IndexTownObjData();
// These three keep the town's counts of owned facilities in step.
void AddTownObjData(const Ref<UserTownObjectData>& facility);
void RemoveTownObjData(int64_t mngID);
/// The facilities then count as not fetched.
void ClearTownObjData();

/// A building, linked to its facility and not yet on the grid. A `time` of 0 means now.
Ref<UserTownData::BuildObjectData> CreateUserTownBuildData(int64_t mngID, int point, int objID, bool open, int64_t time,
                                                           int64_t actTime);
/// The same, with the facility of that id already found (or none).
Ref<UserTownData::BuildObjectData> CreateUserTownBuildData(int64_t mngID, int point, int objID, bool open, int64_t time,
                                                           int64_t actTime, const Ref<UserTownObjectData>& facility);
/// The building takes its level and state from its facility, which takes the building's times.
void LinkTownBuildToObjectData(UserTownData::BuildObjectData& building);
/// The same with the facility already found; none changes nothing.
void LinkTownBuildToObjectData(UserTownData::BuildObjectData& building, const Ref<UserTownObjectData>& facility);
/// The buildings of these facilities take their records again, once the list of facilities was made anew.
void TownGridDataReConnection(const std::vector<int64_t>& mngIDs);

Ref<UserTownData::BuildObjectData> GetTownBuildData(int64_t mngID);
/// The same for a caller who asks each frame, tried first where `hint` says it found it last.
Ref<UserTownData::BuildObjectData> GetTownBuildData(int64_t mngID, FoundLast& hint);
Ref<UserTownData::BuildObjectData> GetTownPointToBuildData(int point);
/// The management id of the first owned facility of that object, or -1.
int64_t GetStoreTownObj(int objID);
/// Whether the player may own one more.
bool IsAddTownObjData(int objID);
inline bool IsStoreTownObject(int objID) {
    return IsAddTownObjData(objID);
}
int GetTownObjBuildNum(int objID);
/// The buildings on area points, without the room building.
int GetAreaBuildNum();
/// The owned facilities that stand nowhere, without areas and content buildings.
int GetTownObjStockNum();
int64_t MakeBuildObjectToFreeManageID();
/// Whether that kind of object may stand on that kind of point.
bool CheckPointToBuilding(int point, int objID);

/// The m_TownUseFunc of a level whose cost goes by the number of areas.
inline constexpr int USES_STEP_KEY = 1;
int GetSettingOptionKey(int objID);

// Building, in milliseconds of the day clock.
bool IsBuildMarks(int objID);
/// What the level after `level` takes.
int64_t GetBuildUpTime(int objID, int level);
int64_t GetBuildTimeMs(int64_t mngID);
bool IsManageIDToPreComplete(int64_t mngID);
/// With a `preLevel` of -1, for the building's own level.
int64_t GetRemainingTime(int64_t mngID, int preLevel);
/// The gems that finish it now.
int CalcRemainGemNum(int64_t ms);
int GetRemainingUseGem(int64_t mngID);

// Whether the building drops anything; `info` is filled for its level.
bool CalcTownBuildToDropItemState(CommonLogic::DropItemInfo& info, int64_t mngID);
/// For the last open building of a category.
bool FindTownBuildToDropItemState(CommonLogic::DropItemInfo& info, eTownObjectCategory category);
/// Characters drop more in a town of more areas.
float CalcScheduleDropPer(float rate);

/// The grid text of the player's town, with `extra` as its last building.
std::string CreateTownBuildListString(std::optional<UserTownData::BuildObjectUp> extra = std::nullopt);
std::string CreateTownDebugPlayString();

/// A grid text is one value of its answer, so the answer's bounds do not reach what it holds, and reading it is done in
/// the frame that the answer completes: at the dev build some 70 microseconds a building. The largest grid of the
/// served tour, the town after its tutorial, is 11 buildings in 2,452 bytes (90 values). A grid may be 53 times that in
/// bytes, for buildings of long ids and times, and 27 times in values: some 300 buildings. One past either bound is
/// refused before it is decoded, as damaged data is.
constexpr size_t MAX_GRID_BYTES = 128 << 10;
constexpr size_t MAX_GRID_VALUES = 2'500;

// Each of these is empty for damaged data or data past the grid's bounds, and the last two for a chunk of another
// kind.
Ref<TownServerForm::DataChunk> GetDataChunk(std::string_view text);
Ref<TownServerForm::Build> BuildTownBuildList(const TownServerForm::DataChunk& chunk);
Ref<TownServerForm::DebugPlay> BuildTownDebugCode(const TownServerForm::DataChunk& chunk);

} // namespace UserTownUtil

namespace UserTownDataCheck {

/// Where a character of the field is; -1 for any other, and when its building is gone.
int CharaManageIDToBuildPoint(int64_t charaMngID);

} // namespace UserTownDataCheck
