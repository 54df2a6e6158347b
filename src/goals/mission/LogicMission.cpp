/*
 * Holds the arithmetic behind mission progress. Update functions write a new rate into the value
 * and return it, by adding one, by copying a figure from the condition, or by counting missions in
 * the log. Check functions change nothing and compare either the stored rate or the condition
 * itself with the goal. They keep no state of their own, so the caller decides which of the two
 * runs first.
 */
#include "goals/mission/LogicMission.h"

bool CommonLogic::WeaponEquipChange::CheckChanged() const {
    // Slot by slot over the slots before. A slot that the list after no longer has counts as changed, rather than
    // being read past the end of that list.
    const auto& before = m_BeforeManagedWeaponIds;
    // The search stops at the first difference or at the end of the shorter list. Before {5, 7}
    // and after {5} stops at the 7, so it is a change; before {5} and after {5, 9} reaches the end
    // of the first list, so it is not.
    return std::ranges::mismatch(before, m_AfterManagedWeaponIds).in1 != before.end();
}

namespace CommonLogic::LogicMission {
namespace {

int CountUpIf(bool counts, MissionValue& value) {
    return counts ? CountUp(value) : value.m_Rate;
}

int CountReached(int category, const std::vector<MissionAllCompleteCondition>& missions) {
    return static_cast<int>(std::ranges::count_if(missions, [&](const MissionAllCompleteCondition& mission) {
        // Any state past Non counts, so a mission that is reached but not yet announced is
        // included.
        return mission.m_Category == category && mission.m_State > 0;
    }));
}

/// A named type past the end of the levels has no level, rather than one read past the list.
std::vector<int> LevelsOf(int namedType, const MissionCharaFriendShipCondition& condition) {
    std::vector<int> levels;
    for (int i = 0; i < std::min(Count(condition.m_NamedTypes), Count(condition.m_Levels)); ++i) {
        if (condition.m_NamedTypes[i] == namedType) {
            levels.push_back(condition.m_Levels[i]);
        }
    }
    return levels;
}

} // namespace

int CountUp(MissionValue& value) {
    return ++value.m_Rate;
}

bool IsReached(const MissionValue& value) {
    return value.m_Rate >= value.m_MaxRate;
}

int UpdateSystemLogin(MissionValue& value, const MissionSystemCondition& condition) {
    // The total is copied rather than added, so reporting the same day twice leaves the rate the
    // same.
    return value.m_Rate = condition.m_LoginDays;
}

bool CheckSystemLogin(const MissionValue& value, const MissionSystemCondition& condition) {
    return condition.m_LoginDays >= value.m_MaxRate;
}

int UpdateSystemContinutiyLogin(MissionValue& value, const MissionSystemCondition& /*condition*/) {
    return CountUp(value);
}

bool CheckSystemContinutiyLogin(const MissionValue& value, const MissionSystemCondition& /*condition*/) {
    return IsReached(value);
}

int UpdateSystemUserRank(MissionValue& value, const MissionSystemCondition& condition) {
    return value.m_Rate = condition.m_UserLevel;
}

bool CheckSystemUserRank(const MissionValue& value, const MissionSystemCondition& condition) {
    return condition.m_UserLevel >= value.m_MaxRate;
}

int UpdateSystemMissionAllComplete(MissionAllCompleteValue& value,
                                   const std::vector<MissionAllCompleteCondition>& missions) {
    return value.m_Rate = CountReached(value.m_Category, missions);
}

bool CheckSystemMissionAllComplete(const MissionAllCompleteValue& value,
                                   const std::vector<MissionAllCompleteCondition>& missions) {
    // The one taken off is this mission itself, which is in the log under the same category. With
    // four missions in the category, three must be past Non.
    const auto others = std::ranges::count(missions, value.m_Category, &MissionAllCompleteCondition::m_Category) - 1;
    return CountReached(value.m_Category, missions) >= others;
}

int UpdateEditCharaEvolution(MissionEvolutionValue& value, const MissionEditEvolutionCondition& condition) {
    return value.m_Rate = CheckEditCharaEvolution(value, condition) ? 1 : 0;
}

bool CheckEditCharaEvolution(const MissionEvolutionValue& value, const MissionEditEvolutionCondition& condition) {
    return condition.m_EvolutionNum >= value.m_CheckNum;
}

int UpdateEditWeaponEquipment(MissionValue& value, const MissionEditWeaponEquipCondition& condition) {
    return CountUpIf(std::ranges::any_of(condition.m_WeaponEquipChanges, &WeaponEquipChange::CheckChanged), value);
}

int UpdateBattleQuestClear(MissionValue& value, const MissionBattleQuestClearCondition& condition) {
    return CountUpIf(condition.m_IsBattle && condition.m_IsClear, value);
}

int UpdateTownBufBuild(MissionValue& value, const MissionTownBuildCondition& condition) {
    // Both must hold: an upgrade to level 2, or a level 1 building in another open state, leaves
    // the rate as it was.
    return CountUpIf(condition.m_NextLevel == 1 && condition.m_OpenState == 1, value);
}

int UpdateCharaFriendShip(MissionCharaFriendShipValue& value, const MissionCharaFriendShipCondition& condition) {
    // A person who is not in the lists leaves the rate as it was, rather than resetting it to 0.
    if (const std::vector<int> levels = LevelsOf(value.m_SubCode, condition); !levels.empty()) {
        value.m_Rate = levels.front();
    }
    return value.m_Rate;
}

bool CheckCharaFriendShip(const MissionCharaFriendShipValue& value, const MissionCharaFriendShipCondition& condition) {
    return std::ranges::any_of(LevelsOf(value.m_SubCode, condition),
                               [&](int level) { return level >= value.m_MaxRate; });
}

} // namespace CommonLogic::LogicMission
