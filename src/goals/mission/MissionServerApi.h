#pragma once

#include "goals/mission/MissionConditions.h"
#include "goals/mission/MissionPakage.h"

class CorvelwwwParam;

namespace WWWTypes {
struct PlayerMissionLog;
}

/// The game's copy of the player's mission log, on the root object. It fetches the log, counts the actions of the
/// room, and sends progress and receipts of rewards back. Only MissionManager uses it.
///
/// With `isFull` a query covers every category; without, the tabs of the mission window.
class MissionServerApi : public Component {
    COMPONENT(MissionServerApi, Component);

public:
    /// Management ids by category, both in the order of their arrival.
    using CompList = OrderedMap<eMissionCategory, std::vector<int64_t>>;

    /// The log is fetched as soon as the player's id is known.
    static Handle<MissionServerApi> CreateServer();
    static void DestroyServer();

    /// Fetched, and no fetch is under way.
    bool IsAvailable() const { return m_Step > eStep::ComUp; }
    bool IsListUp() const { return IsAvailable(); }
    bool IsSending() const { return m_SendComFlagSet || m_SendComFlagComp; }
    bool IsFinishedRequestCompAll() const { return !IsSending() && m_SendCompList.empty(); }
    bool IsFetchPending() const { return m_Refresh || m_Step == eStep::ComUp || m_NewListUpKey; }

    const MissionList& GetMissionList() const { return m_List; }
    Ref<IMissionPakage> FindMission(int64_t manageID) const;
    /// The rewards that wait.
    int GetPreCompNum(bool isFull) const;
    int GetPreCompNum(eMissionCategory category) const { return Count(m_PreCompList.ValueOr(category)); }
    /// Of the missions that have reached their goal and have not been announced.
    bool IsExistNewComp(bool isFull) const;
    /// Empty when there is none. Ids that no longer name a mission of their category are dropped on the way.
    Ref<IMissionPakage> GetNewCompMission(bool isFull);
    void RemoveNewCompMission(eMissionCategory category, int64_t missionManageID);
    void AddNewCompList(eMissionCategory category, int64_t managedID) {
        AddCompList(m_NewCompList, category, managedID);
    }
    void RemoveNewCompList(eMissionCategory category, int64_t managedID) {
        RemoveCompList(m_NewCompList, category, managedID);
    }
    void AddPreCompList(eMissionCategory category, int64_t managedID) {
        AddCompList(m_PreCompList, category, managedID);
    }
    void RemovePreCompList(eMissionCategory category, int64_t managedID) {
        RemoveCompList(m_PreCompList, category, managedID);
    }
    /// An id is held once in its category.
    static void AddCompList(CompList& targetDict, eMissionCategory category, int64_t managedID);
    static void RemoveCompList(CompList& targetDict, eMissionCategory category, int64_t managedID);

    void UnlockAction(eXlsMissionSeg fcategory, int factionno, const CommonLogic::MissionConditionBase* condition);
    void CompleteMission(int64_t fcompmanageid);
    /// Merges a new fetch into the log. It may be called at any time.
    void RefreshMissionLogList();
    /// Runs once, in the frame after the next merge.
    void EntryRefreshCallback(Callback<> pcallback) { m_Callback = std::move(pcallback); }
    void ReleaseRefreshCallback() { m_Callback = {}; }

private:
    enum class eStep { None = -1, Init, ComUp, Calc, End };

    static CompList MakeCompatibleDictionary(const CompList& srcDict, bool isFull);

    void Update() override;
    void _CreateServer();
    /// Back to before the first fetch; the refresh callback stays.
    void _DestroyServer();

    void GetMissionLogList();
    void CommonGetAllCallback(const Ref<CorvelwwwParam>& wwwParam);
    void CommonRefreshCallback(const Ref<CorvelwwwParam>& wwwParam);
    void Merge(const WWWTypes::PlayerMissionLog& record);
    void KeepWhatIsUnsent(IMissionPakage& mission, int earlierRate) const;
    /// Its reward waits from now on.
    void Reach(IMissionPakage& mission, bool isNews);

    void CheckSendStateEntry(int64_t fmanageid);
    void SendMissionSetList();
    void CommonSetCallback(const Ref<CorvelwwwParam>& wwwParam);
    void SendMissionCompList();
    void CommonCompCallback(const Ref<CorvelwwwParam>& wwwParam);

    MissionList m_List;
    CompList m_NewCompList;
    CompList m_PreCompList;
    // Progress and receipts to send, and those that are under way.
    std::vector<int64_t> m_SendSetList;
    std::vector<int64_t> m_SendCompList;
    std::vector<int64_t> m_SentSetList;
    int64_t m_SentCompID = -1;
    bool m_SendComFlagSet = false;
    bool m_SendComFlagComp = false;
    Callback<> m_Callback;
    /// A fetch is wanted.
    bool m_Refresh = false;
    /// m_Callback has not heard of the last merge.
    bool m_NewListUpKey = false;
    eStep m_Step = eStep::None;
};
