/*
 * Holds the player's mission log and keeps it in step with the server. Update drives it: once the
 * user has an id it fetches the log, and in Calc it starts refreshes, runs the refresh callback
 * and sends waiting progress and receipts, with one request of each of these two kinds under way
 * at a time. A successful send asks for a refresh, which merges the answer into the missions
 * already held. Missions at their target enter the pre-comp ids, which are counted, and, when that
 * is news, the new-comp ids, which feed the pop-ups. m_List and m_ByManageID hold the same
 * missions and must change together.
 */
#include "goals/mission/MissionServerApi.h"

#include "data/player/UserDataManager.h"
#include "goals/mission/MissionFunction.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "net/NetworkQueueManager.h"
#include "net/convert/Converters.h"
#include "net/endpoints/MissionEndpoints.h"
#include "system/GameSystem.h"

FIELDS(MissionServerApi);

namespace {

using enum eMissionState;
using ResponseCommon::DialogType;

/// By eXlsMissionCategory.
constexpr std::array CATEGORY_OF = {eMissionCategory::Day,   eMissionCategory::Week,   eMissionCategory::Unlock,
                                    eMissionCategory::Event, eMissionCategory::Unlock, eMissionCategory::Beginner};

// PrePop is a passing state that the callers hand to Reach. With a target of 10, a rate of 9 gives
// Non and 10 gives PrePop.
eMissionState StateByRate(const IMissionPakage& mission) {
    return mission.m_Rate >= mission.m_RateBase ? PrePop : Non;
}

void ReadRewards(const WWWTypes::Records<WWWTypes::MissionReward>& src, IMissionPakage::Rewards& dest) {
    // An answer without rewards leaves the earlier ones in place.
    if (src.empty()) {
        return;
    }
    dest.clear();
    for (const Ref<WWWTypes::MissionReward>& reward : WWWTypes::Present(src)) {
        // An unknown type becomes 0, but the entry stays with its number and amount.
        const bool isKnown = reward->RewardType >= 0 && reward->RewardType <= ToInt(eMissionRewardCategory::Gem);
        dest.push_back({static_cast<eMissionRewardCategory>(isKnown ? reward->RewardType : 0), reward->RewardNo,
                        reward->RewardNum});
    }
}

void Fill(IMissionPakage& mission, const WWWTypes::PlayerMissionLog& record) {
    mission.m_MissionID = record.missionID;
    mission.m_KeyManageID = record.managedMissionId;
    mission.m_SubCodeID = record.subCode;
    mission.m_uiPriority = record.uiPriority;
    mission.m_TargetMessage = record.targetMessage.value_or("");
    // An unknown category leaves m_Type alone: Day in a new mission, the earlier value in a merged
    // one.
    if (HasIndex(CATEGORY_OF, record.category)) {
        mission.m_Type = CATEGORY_OF[record.category];
    }
    mission.m_ActionCategory = static_cast<eXlsMissionSeg>(record.missionSegType);
    mission.m_ExtensionScriptID = record.missionFuncType;
    ReadRewards(record.reward, *mission.m_RewardList);
    mission.m_Rate = record.rate;
    mission.m_RateBase = record.rateMax;
    // A state that the game does not know counts as received.
    const bool isOpen = record.state >= ToInt(Non) && record.state < ToInt(Comp);
    // For an open mission the rate decides, not the state sent: one at 3 of 5 is Non whichever
    // open state the record names.
    mission.m_State = isOpen ? StateByRate(mission) : Comp;
    mission.m_LimitTime = record.limitTime;
    mission.m_TransitScene = static_cast<eMissionTransit>(record.transitScene);
    mission.m_TransitSceneParam = record.transitParam;
}

Ref<IMissionPakage> MakeMission(const WWWTypes::PlayerMissionLog& record) {
    Ref<IMissionPakage> mission = MakeRef<IMissionPakage>();
    // The class is chosen only here. A merge refills the existing object, so a mission keeps the
    // class it was made with.
    if (record.category == ToInt(eXlsMissionCategory::CharaUp)) {
        mission = MakeRef<MissionPakageChara>();
    }
    Fill(*mission, record);
    return mission;
}

Ref<WWWTypes::PlayerMissionLog> ProgressOf(const IMissionPakage& mission) {
    const auto record = MakeRef<WWWTypes::PlayerMissionLog>();
    record->managedMissionId = mission.m_KeyManageID;
    record->missionID = static_cast<int>(mission.m_MissionID);
    record->rate = mission.m_Rate;
    record->rateMax = mission.m_RateBase;
    record->state = ToInt(mission.m_State);
    record->limitTime = mission.m_LimitTime;
    record->uiPriority = mission.m_uiPriority;
    return record;
}

/// Without `isFull`, of the tabs of the mission window only.
int CountIDs(const MissionServerApi::CompList& list, bool isFull) {
    int count = 0;
    for (const auto& [category, ids] : list) {
        // The condition is the whole of the expression before the question mark: 3 Day and 2
        // Beginner ids count as 5 when full and as 3 otherwise.
        count += isFull || category != eMissionCategory::Beginner ? static_cast<int>(ids.size()) : 0;
    }
    return count;
}

std::unordered_set<int64_t> SetOf(const std::vector<int64_t>& ids) {
    return {ids.begin(), ids.end()};
}

void QueuePopups() {
    if (const Handle<MissionManager>& missions = MissionManager::Inst()) {
        missions->ExecutePopup();
    }
}

} // namespace

Handle<MissionServerApi> MissionServerApi::CreateServer() {
    // A second call reuses the component and sets its step back to Init, so the log is fetched
    // again and the old lists stand until the answer.
    const Handle<MissionServerApi> log = GameSystem::Inst()->GetNode()->GetOrAddComponent<MissionServerApi>();
    log->_CreateServer();
    return log;
}

void MissionServerApi::DestroyServer() {
    if (const Handle<MissionServerApi> log = GameSystem::Inst()->GetComponent<MissionServerApi>()) {
        log->_DestroyServer();
    }
}

void MissionServerApi::_CreateServer() {
    m_Step = eStep::Init;
}

// The set tells whether the id is new and the vector keeps the order of arrival, so both must
// change together. Adding 7, 9 and 7 leaves 7, 9, and the last call returns false.
bool MissionServerApi::IdSet::Add(int64_t id) {
    if (!m_Members.insert(id).second) {
        return false;
    }
    m_Ids.push_back(id);
    return true;
}

void MissionServerApi::IdSet::Remove(int64_t id) {
    if (m_Members.erase(id) > 0) {
        std::erase(m_Ids, id);
    }
}

void MissionServerApi::IdSet::Clear() {
    m_Ids.clear();
    m_Members.clear();
}

void MissionServerApi::_DestroyServer() {
    NetworkQueueManager::SetSystemRecvCallback({});
    m_List.clear();
    m_ByManageID.clear();
    m_NewCompList.Clear();
    m_PreCompList.Clear();
    m_SendSetList.clear();
    m_SendCompList.clear();
    m_SentSetList.clear();
    m_SendComFlagSet = m_SendComFlagComp = false;
    m_Refresh = m_NewListUpKey = false;
    // Update idles at None; the component itself stays on its node for the next CreateServer.
    m_Step = eStep::None;
}

void MissionServerApi::Update() {
    // GetMissionLogList moves the step to ComUp, so the first fetch is asked for once and the rest
    // of Update waits for its answer.
    if (m_Step == eStep::Init && UserDataManager::Current().GetUserData()->ID() != -1) {
        GetMissionLogList();
        return;
    }
    if (m_Step != eStep::Calc) {
        return;
    }
    if (std::exchange(m_Refresh, false)) {
        RefreshMissionLogList();
    }
    if (std::exchange(m_NewListUpKey, false)) {
        // The callback is taken out before it runs, so it runs once, and one that it registers
        // itself is kept for the next refresh.
        std::exchange(m_Callback, {})();
    }
    // This also runs in a frame that has just asked for a refresh. The progress sent here may then
    // be missing from that answer, which is why the merge looks at the sent ids too.
    if (!m_SendSetList.empty() && !m_SendComFlagSet) {
        SendMissionSetList();
    }
    if (!m_SendCompList.empty() && !m_SendComFlagComp) {
        SendMissionCompList();
    }
}

Ref<IMissionPakage> MissionServerApi::FindMission(int64_t manageID) const {
    const auto found = m_ByManageID.find(manageID);
    return found == m_ByManageID.end() ? nullptr : found->second;
}

IMissionPakage& MissionServerApi::AddMission(const WWWTypes::PlayerMissionLog& record) {
    // The reference returned is to the mission and not to its slot in m_List, so it stays good
    // when the vector grows.
    const Ref<IMissionPakage>& mission = m_List.emplace_back(MakeMission(record));
    m_ByManageID.emplace(mission->m_KeyManageID, mission);
    return *mission;
}

MissionServerApi::CompList MissionServerApi::MakeCompatibleDictionary(const CompList& srcDict, bool isFull) {
    CompList chosen = srcDict;
    if (!isFull) {
        chosen.Remove(eMissionCategory::Beginner);
    }
    return chosen;
}

void MissionServerApi::AddCompList(CompList& targetDict, eMissionCategory category, int64_t managedID) {
    targetDict[category].Add(managedID);
}

void MissionServerApi::RemoveCompList(CompList& targetDict, eMissionCategory category, int64_t managedID) {
    if (IdSet* ids = targetDict.Find(category)) {
        ids->Remove(managedID);
    }
}

int MissionServerApi::GetPreCompNum(bool isFull) const {
    return CountIDs(m_PreCompList, isFull);
}

bool MissionServerApi::IsExistNewComp(bool isFull) const {
    return CountIDs(m_NewCompList, isFull) > 0;
}

Ref<IMissionPakage> MissionServerApi::GetNewCompMission(bool isFull) {
    // Walks a copy, because RemoveNewCompMission changes m_NewCompList on the way. Ids whose
    // mission is gone or has changed category are dropped; the mission returned stays listed until
    // it is removed.
    for (const auto& [category, ids] : MakeCompatibleDictionary(m_NewCompList, isFull)) {
        for (const int64_t id : ids) {
            if (const Ref<IMissionPakage> mission = FindMission(id); mission && mission->m_Type == category) {
                return mission;
            }
            RemoveNewCompMission(category, id);
        }
    }
    return nullptr;
}

std::vector<Ref<IMissionPakage>> MissionServerApi::TakeNewCompMissions() {
    std::vector<Ref<IMissionPakage>> reached;
    // Empties each category as it goes, beginners' included, so news is handed out once and
    // outdated ids vanish with the rest.
    for (auto& [category, ids] : m_NewCompList) {
        for (const int64_t id : ids) {
            if (const Ref<IMissionPakage> mission = FindMission(id); mission && mission->m_Type == category) {
                reached.push_back(mission);
            }
        }
        ids.Clear();
    }
    return reached;
}

void MissionServerApi::RemoveNewCompMission(eMissionCategory category, int64_t missionManageID) {
    RemoveNewCompList(category, missionManageID);
}

// Makes a mission at its target one whose reward waits. Without `isNews` it is counted but gets no
// pop-up.
void MissionServerApi::Reach(IMissionPakage& mission, bool isNews) {
    mission.m_State = PreComp;
    AddPreCompList(mission.m_Type, mission.m_KeyManageID);
    if (isNews) {
        AddNewCompList(mission.m_Type, mission.m_KeyManageID);
    }
}

void MissionServerApi::GetMissionLogList() {
    m_Step = eStep::ComUp;
    NetworkQueueManager::Request(MISSIONRequest::GetAll({}, Bind(this, &MissionServerApi::CommonGetAllCallback)));
}

void MissionServerApi::CommonGetAllCallback(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = MISSIONResponse::GetAll(wwwParam, DialogType::Retry);
    // After a failed answer the old lists stand and the step stays at ComUp, so Update starts
    // nothing meanwhile.
    if (!response) {
        return;
    }
    m_List.clear();
    m_ByManageID.clear();
    m_NewCompList.Clear();
    m_PreCompList.Clear();
    for (const Ref<WWWTypes::PlayerMissionLog>& record : WWWTypes::Present(response->missionLogs)) {
        // Missions already at their target in the first log are not news, so a login does not
        // bring a pop-up for each.
        if (IMissionPakage& mission = AddMission(*record); mission.m_State == PrePop) {
            Reach(mission, false);
        }
    }
    m_Step = eStep::Calc;
}

void MissionServerApi::RefreshMissionLogList() {
    m_Step = eStep::ComUp;
    NetworkQueueManager::Request(MISSIONRequest::GetAll({}, Bind(this, &MissionServerApi::CommonRefreshCallback)));
}

void MissionServerApi::CommonRefreshCallback(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = MISSIONResponse::GetAll(wwwParam, DialogType::Retry);
    if (!response) {
        return;
    }
    // Those that the answer still lists get their id back.
    for (const Ref<IMissionPakage>& mission : m_List) {
        mission->m_MissionID = -1;
    }
    // Merge fills this again through Reach. The new-comp ids are left alone, so news not yet shown
    // is not lost.
    m_PreCompList.Clear();
    // Looked up once for the whole answer rather than walked for each record.
    Unsent unsent{SetOf(m_SendSetList), SetOf(m_SendCompList)};
    // Progress still on its way counts as unsent, since this answer may have been made before it
    // arrived.
    unsent.progress.insert(m_SentSetList.begin(), m_SentSetList.end());
    // The receipt under way has already left m_SendCompList, and m_SentCompID has meaning only
    // while the flag is set.
    if (m_SendComFlagComp) {
        unsent.receipts.insert(m_SentCompID);
    }
    for (const Ref<WWWTypes::PlayerMissionLog>& record : WWWTypes::Present(response->missionLogs)) {
        Merge(*record, unsent);
    }
    // An id still at -1 was in no record, so the mission has left the server's log.
    std::erase_if(m_List, [](const Ref<IMissionPakage>& mission) { return mission->m_MissionID < 0; });
    // Rebuilt only now, because Merge finds the earlier missions through it.
    m_ByManageID.clear();
    for (const Ref<IMissionPakage>& mission : m_List) {
        m_ByManageID.emplace(mission->m_KeyManageID, mission);
    }
    m_NewListUpKey = true;
    QueuePopups();
    m_Step = eStep::Calc;
}

void MissionServerApi::Merge(const WWWTypes::PlayerMissionLog& record, const Unsent& unsent) {
    const Ref<IMissionPakage> found = FindMission(record.managedMissionId);
    // Read before Fill overwrites the state. A mission that is new or was at Non is news when it
    // reaches its target; one already at PreComp is counted again without a second pop-up.
    const bool wasInProgress = !found || found->m_State == Non;
    IMissionPakage* mission = found.Get();
    if (found) {
        const int earlierRate = found->m_Rate;
        Fill(*found, record);
        KeepWhatIsUnsent(*found, earlierRate, unsent);
    } else {
        mission = &AddMission(record);
    }
    if (mission->m_State == PrePop) {
        Reach(*mission, wasInProgress);
    }
}

/// An answer knows nothing of what has yet to reach the server.
void MissionServerApi::KeepWhatIsUnsent(IMissionPakage& mission, int earlierRate, const Unsent& unsent) const {
    const int64_t id = mission.m_KeyManageID;
    // If the answer says 4 of 5 and the player already stands at 5 here, the larger rate wins, the
    // state becomes PrePop and Merge passes the mission to Reach. One that the server calls
    // received is left so.
    if (mission.m_State != Comp && unsent.progress.contains(id)) {
        mission.m_Rate = std::max(mission.m_Rate, earlierRate);
        mission.m_State = StateByRate(mission);
    }
    // Comes after the rate, which would set the state open again. A reward already taken here is
    // thus not counted or offered once more.
    if (unsent.receipts.contains(id)) {
        mission.m_State = Comp;
    }
}

void MissionServerApi::UnlockAction(eXlsMissionSeg fcategory, int factionno,
                                    const CommonLogic::MissionConditionBase* condition) {
    if (fcategory != eXlsMissionSeg::Room) {
        return;
    }
    const MissionFuncRoom rules;
    for (const Ref<IMissionPakage>& mission : m_List) {
        // Segment and function type must both match, and a mission that has reached its goal
        // counts no further.
        if (mission->m_ActionCategory != fcategory || mission->m_ExtensionScriptID != factionno ||
            mission->m_State != Non) {
            continue;
        }
        rules.Update(*mission, m_List, condition);
        if (rules.CheckUnlock(*mission, m_List, condition)) {
            Reach(*mission, true);
        }
        // Progress is sent whether or not the goal was reached.
        CheckSendStateEntry(mission->m_KeyManageID);
    }
    QueuePopups();
}

void MissionServerApi::CheckSendStateEntry(int64_t fmanageid) {
    // The list holds ids, not values: ten reports before the next send leave one entry, and
    // ProgressOf reads the progress at that time.
    if (!Contains(m_SendSetList, fmanageid)) {
        m_SendSetList.push_back(fmanageid);
    }
}

void MissionServerApi::SendMissionSetList() {
    m_SendComFlagSet = true;
    // Reports that come while this request is under way gather in a fresh list, which waits until
    // the flag is cleared.
    m_SentSetList = std::exchange(m_SendSetList, {});
    std::vector<Ref<WWWTypes::PlayerMissionLog>> records;
    for (const int64_t id : m_SentSetList) {
        // An id whose mission has left the log since is skipped.
        if (const Ref<IMissionPakage> mission = FindMission(id)) {
            records.push_back(ProgressOf(*mission));
        }
    }
    NetworkQueueManager::Request(
        MISSIONRequest::Set({.missionLogs = records}, Bind(this, &MissionServerApi::CommonSetCallback)));
}

void MissionServerApi::CommonSetCallback(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = MISSIONResponse::Set(wwwParam, DialogType::Retry);
    // Without a response the flag and the sent ids stay, so no second request starts and a refresh
    // still keeps their progress.
    if (!response) {
        return;
    }
    m_SendComFlagSet = false;
    m_SentSetList.clear();
    // A failure here must not cancel a refresh that is already asked for.
    m_Refresh |= response->IsSuccess();
}

void MissionServerApi::CompleteMission(int64_t fcompmanageid) {
    if (const Ref<IMissionPakage> mission = FindMission(fcompmanageid)) {
        // Received at once on this side, before the server has answered, and taken out of the news
        // so that no pop-up follows.
        mission->m_State = Comp;
        RemoveNewCompMission(mission->m_Type, fcompmanageid);
        m_SendCompList.push_back(fcompmanageid);
    }
}

void MissionServerApi::SendMissionCompList() {
    m_SendComFlagComp = true;
    // Each request carries one id, oldest first: of 7 and 9, 7 goes out and 9 waits for the
    // answer.
    m_SentCompID = m_SendCompList.front();
    m_SendCompList.erase(m_SendCompList.begin());
    APIUtility::RequestWithIndicator(MISSIONRequest::Complete({.managedMissionId = m_SentCompID},
                                                              Bind(this, &MissionServerApi::CommonCompCallback)));
}

void MissionServerApi::CommonCompCallback(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = MISSIONResponse::Complete(wwwParam);
    // Cleared before the checks, so a failed receipt does not hold up those behind it.
    m_SendComFlagComp = false;
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    UserDataManager& player = UserDataManager::Current();
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    // An answer without the list says nothing of the box, so the badge keeps its count rather than dropping to 0
    // while presents still wait; an empty list does clear it.
    if (response->presents) {
        player.SetNoticePresentCount(Count(response->presents));
    }
    // The refresh rebuilds the pre-comp ids, so the received mission leaves the count then at the
    // latest.
    m_Refresh = true;
}
