/*
 * Turns a mission and a reported action into a verdict: whether the goal is reached, and what the
 * rate would be after the action. Each segment's Judge picks a pair of rules by the mission's
 * function type and runs it through Apply, ApplyWith or CountWith, which differ in how they treat
 * the condition. CheckUnlock and Update both go through Judge; the first reads only whether the
 * goal is reached, the second stores only the rate. Judge works on copies, so the mission changes
 * nowhere but in Update.
 */
#include "goals/mission/MissionFunction.h"

#include "goals/mission/LogicMission.h"

using namespace CommonLogic;
using namespace CommonLogic::LogicMission;

namespace {

using Outcome = std::optional<IMissionFunction::Verdict>;

// The mission's base rate becomes the goal: 2 and 3 here mean two steps done out of three.
MissionValue ValueOf(const IMissionPakage& mission) {
    return {mission.m_Rate, mission.m_RateBase};
}

/// For a pair that both read the same things, or nothing.
template <class Value, class Update, class Check, class... Facts>
Outcome Apply(Value value, Update update, Check check, const Facts&... facts) {
    // The check has to come before the update, which changes the same value. At 2 of 3 the verdict
    // is not reached with a rate of 3 after the action; in the other order the mission would be
    // reached one action early. The next call, at 3 of 3, says reached.
    const bool isReached = check(value, facts...);
    return {{isReached, update(value, facts...)}};
}

/// A condition that is absent or of another kind judges nothing: the mission is not reached and keeps its rate.
template <class Wanted, class Value, class Update, class Check>
Outcome ApplyWith(const MissionConditionBase* condition, Value value, Update update, Check check) {
    // The cast gives null both for a null condition and for one of another type, so one test
    // covers the two.
    const auto* wanted = dynamic_cast<const Wanted*>(condition);
    return wanted ? Apply(value, update, check, *wanted) : std::nullopt;
}

/// For a count of the actions that meet a condition: only the update reads that, and without it counts nothing.
template <class Wanted, class Update, class Check>
Outcome CountWith(const MissionConditionBase* condition, MissionValue value, Update update, Check check) {
    const auto* wanted = dynamic_cast<const Wanted*>(condition);
    // The check needs only the stored rate, so a mission already at its goal is reported as
    // reached even when the condition is missing. ApplyWith gives no verdict in that case.
    const bool isReached = check(value);
    return {{isReached, wanted ? update(value, *wanted) : value.m_Rate}};
}

Outcome JudgeAllComplete(const IMissionPakage& mission, const MissionList& log) {
    std::vector<MissionAllCompleteCondition> missions;
    for (const Ref<IMissionPakage>& other : log) {
        // Every mission goes in, whatever its category and including the one being judged; the
        // rules filter by category and allow for the mission itself.
        missions.emplace_back(ToInt(other->m_Type), ToInt(other->m_State));
    }
    return Apply(MissionAllCompleteValue{ValueOf(mission), ToInt(mission.m_Type)}, UpdateSystemMissionAllComplete,
                 CheckSystemMissionAllComplete, missions);
}

} // namespace

bool IMissionFunction::CheckUnlock(const IMissionPakage& pparam, const MissionList& plist,
                                   const Condition* condition) const {
    const auto verdict = Judge(pparam, plist, condition);
    // No verdict reads as not reached. The rate that Judge worked out is dropped here, so asking
    // does not advance the mission.
    return verdict && verdict->isReached;
}

void IMissionFunction::Update(IMissionPakage& pparam, const MissionList& plist, const Condition* condition) const {
    if (const auto verdict = Judge(pparam, plist, condition)) {
        // Only the rate is written. The mission's state stays as it is, even when the new rate
        // meets the goal.
        pparam.m_Rate = verdict->rateAfterAction;
    }
}

Outcome MissionFuncRoom::Judge(const IMissionPakage& mission, const MissionList&, const Condition*) const {
    using enum eXlsMissionRoomFuncType;
    const MissionValue value = ValueOf(mission);
    switch (static_cast<eXlsMissionRoomFuncType>(mission.m_ExtensionScriptID)) {
    case ObjectSet: return Apply(value, UpdateRoomObjectSet, CheckRoomObjectSet);
    case ObjectRemove: return Apply(value, UpdateRoomObjectRemove, CheckRoomObjectRemove);
    case CharaTouch: return Apply(value, UpdateRoomCharaTouch, CheckRoomCharaTouch);
    case Visit: return Apply(value, UpdateRoomVisit, CheckRoomVisit);
    default: return std::nullopt;
    }
}

Outcome MissionFuncSystem::Judge(const IMissionPakage& mission, const MissionList& log,
                                 const Condition* condition) const {
    using enum eXlsMissionSystemFuncType;
    const MissionValue value = ValueOf(mission);
    // The number is cast without a range check; one that matches no case falls to the default and
    // gives no verdict.
    switch (static_cast<eXlsMissionSystemFuncType>(mission.m_ExtensionScriptID)) {
    case Login: return ApplyWith<MissionSystemCondition>(condition, value, UpdateSystemLogin, CheckSystemLogin);
    // The rule reads nothing of its condition, and the login bonus reports without one.
    case ContinutiyLogin:
        return Apply(value, UpdateSystemContinutiyLogin, CheckSystemContinutiyLogin, MissionSystemCondition());
    case MissionAllComplete: return JudgeAllComplete(mission, log);
    case UserRank:
        return ApplyWith<MissionSystemCondition>(condition, value, UpdateSystemUserRank, CheckSystemUserRank);
    default: return std::nullopt;
    }
}

Outcome MissionFuncTown::Judge(const IMissionPakage& mission, const MissionList&, const Condition* condition) const {
    using enum eXlsMissionTownFuncType;
    const MissionValue value = ValueOf(mission);
    switch (static_cast<eXlsMissionTownFuncType>(mission.m_ExtensionScriptID)) {
    case CharaTouchItem: return Apply(value, UpdateTownCharaTouchItem, CheckTownCharaTouchItem);
    case ContentBuild: return Apply(value, UpdateTownContentBuild, CheckTownContentBuild);
    // Only this type reads the condition here. The other three count each report by one, with or
    // without a condition.
    case BufBuild: return CountWith<MissionTownBuildCondition>(condition, value, UpdateTownBufBuild, CheckTownBufBuild);
    case IconTap: return Apply(value, UpdateTownIconTap, CheckTownIconTap);
    default: return std::nullopt;
    }
}

Outcome MissionFuncEdit::Judge(const IMissionPakage& mission, const MissionList&, const Condition* condition) const {
    using enum eXlsMissionEditFuncType;
    const MissionValue value = ValueOf(mission);
    switch (static_cast<eXlsMissionEditFuncType>(mission.m_ExtensionScriptID)) {
    case BattlePartyEdit: return Apply(value, UpdateEditBattlePartyEdit, CheckEditBattlePartyEdit);
    case SupportPartyEdit: return Apply(value, UpdateEditSupportPartyEdit, CheckEditSupportPartyEdit);
    case CharaStorength: return Apply(value, UpdateEditCharaStrength, CheckEditCharaStrength);
    case CharaLimitBreak: return Apply(value, UpdateEditCharaLimitBreak, CheckEditCharaLimitBreak);
    case WeaponMake: return Apply(value, UpdateEditWeaponMake, CheckEditWeaponMake);
    case WeaponStorength: return Apply(value, UpdateEditWeaponStrength, CheckEditWeaponStrength);
    case WeaponEquipment:
        return CountWith<MissionEditWeaponEquipCondition>(condition, value, UpdateEditWeaponEquipment,
                                                          CheckEditWeaponEquipment);
    // Types that have no case end here, CharaEvelution among them, so their missions keep their
    // rate.
    default: return std::nullopt;
    }
}

Outcome MissionFuncBattle::Judge(const IMissionPakage& mission, const MissionList&, const Condition*) const {
    if (mission.m_ExtensionScriptID != ToInt(eXlsMissionBattleFuncType::QuestClear)) {
        return std::nullopt;
    }
    // The rule wants a battle that was cleared. Both are set here and the caller's condition is
    // not looked at, so each report adds one.
    const MissionBattleQuestClearCondition clear(true, true);
    return CountWith<MissionBattleQuestClearCondition>(&clear, ValueOf(mission), UpdateBattleQuestClear,
                                                       CheckBattleQuestClear);
}

Outcome MissionFuncChara::Judge(const IMissionPakage& mission, const MissionList&, const Condition* condition) const {
    if (mission.m_ExtensionScriptID != ToInt(eXlsMissionCharaFuncType::FriendShip)) {
        return std::nullopt;
    }
    // The sub code picks the person whose level is looked up. If the condition does not list that
    // person, the verdict is not reached and the rate stays.
    const MissionCharaFriendShipValue value{ValueOf(mission), static_cast<int>(mission.m_SubCodeID)};
    return ApplyWith<MissionCharaFriendShipCondition>(condition, value, UpdateCharaFriendShip, CheckCharaFriendShip);
}
