#pragma once

#include "goals/mission/MissionConditions.h"

/// The rules of missions, a pair for each function type. An Update applies one action to the value and gives its new
/// rate; a Check tells whether the goal is reached.
namespace CommonLogic::LogicMission {

/// The pair of every mission that just counts actions.
int CountUp(MissionValue& value);
bool IsReached(const MissionValue& value);

int UpdateSystemLogin(MissionValue& value, const MissionSystemCondition& condition);
bool CheckSystemLogin(const MissionValue& value, const MissionSystemCondition& condition);
int UpdateSystemContinutiyLogin(MissionValue& value, const MissionSystemCondition& condition);
bool CheckSystemContinutiyLogin(const MissionValue& value, const MissionSystemCondition& condition);
int UpdateSystemUserRank(MissionValue& value, const MissionSystemCondition& condition);
bool CheckSystemUserRank(const MissionValue& value, const MissionSystemCondition& condition);
/// `missions` is the whole log, this mission included.
int UpdateSystemMissionAllComplete(MissionAllCompleteValue& value,
                                   const std::vector<MissionAllCompleteCondition>& missions);
bool CheckSystemMissionAllComplete(const MissionAllCompleteValue& value,
                                   const std::vector<MissionAllCompleteCondition>& missions);

inline constexpr auto UpdateEditBattlePartyEdit = CountUp;
inline constexpr auto CheckEditBattlePartyEdit = IsReached;
inline constexpr auto UpdateEditSupportPartyEdit = CountUp;
inline constexpr auto CheckEditSupportPartyEdit = IsReached;
inline constexpr auto UpdateEditCharaStrength = CountUp;
inline constexpr auto CheckEditCharaStrength = IsReached;
inline constexpr auto UpdateEditCharaLimitBreak = CountUp;
inline constexpr auto CheckEditCharaLimitBreak = IsReached;
inline constexpr auto UpdateEditWeaponMake = CountUp;
inline constexpr auto CheckEditWeaponMake = IsReached;
inline constexpr auto UpdateEditWeaponStrength = CountUp;
inline constexpr auto CheckEditWeaponStrength = IsReached;
/// The rate is 1 or 0.
int UpdateEditCharaEvolution(MissionEvolutionValue& value, const MissionEditEvolutionCondition& condition);
bool CheckEditCharaEvolution(const MissionEvolutionValue& value, const MissionEditEvolutionCondition& condition);
/// One step, however many slots changed.
int UpdateEditWeaponEquipment(MissionValue& value, const MissionEditWeaponEquipCondition& condition);
inline constexpr auto CheckEditWeaponEquipment = IsReached;

int UpdateBattleQuestClear(MissionValue& value, const MissionBattleQuestClearCondition& condition);
inline constexpr auto CheckBattleQuestClear = IsReached;

inline constexpr auto UpdateTownCharaTouchItem = CountUp;
inline constexpr auto CheckTownCharaTouchItem = IsReached;
inline constexpr auto UpdateTownContentBuild = CountUp;
inline constexpr auto CheckTownContentBuild = IsReached;
inline constexpr auto UpdateTownIconTap = CountUp;
inline constexpr auto CheckTownIconTap = IsReached;
/// Counts a building that is new and open.
int UpdateTownBufBuild(MissionValue& value, const MissionTownBuildCondition& condition);
inline constexpr auto CheckTownBufBuild = IsReached;

inline constexpr auto UpdateRoomObjectSet = CountUp;
inline constexpr auto CheckRoomObjectSet = IsReached;
inline constexpr auto UpdateRoomObjectRemove = CountUp;
inline constexpr auto CheckRoomObjectRemove = IsReached;
inline constexpr auto UpdateRoomCharaTouch = CountUp;
inline constexpr auto CheckRoomCharaTouch = IsReached;
inline constexpr auto UpdateRoomVisit = CountUp;
inline constexpr auto CheckRoomVisit = IsReached;

/// Of a person who is listed twice, the update takes the first level and the check any.
int UpdateCharaFriendShip(MissionCharaFriendShipValue& value, const MissionCharaFriendShipCondition& condition);
bool CheckCharaFriendShip(const MissionCharaFriendShipValue& value, const MissionCharaFriendShipCondition& condition);

} // namespace CommonLogic::LogicMission
