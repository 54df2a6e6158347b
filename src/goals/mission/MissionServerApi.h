#pragma once

#include "goals/mission/MissionConditions.h"
#include "goals/mission/MissionPakage.h"

#include <unordered_set>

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
    /// Management ids in the order of their arrival, each held once; asking for one costs no walk over the others.
    class IdSet {
    public:
        /// False, and nothing changes, when the id is held.
        bool Add(int64_t id);
        void Remove(int64_t id);
        bool Contains(int64_t id) const { return m_Members.contains(id); }
        void Clear();
        size_t size() const { return m_Ids.size(); }
        bool empty() const { return m_Ids.empty(); }
        auto begin() const { return m_Ids.begin(); }
        auto end() const { return m_Ids.end(); }

    private:
        std::vector<int64_t> m_Ids;
        std::unordered_set<int64_t> m_Members;
    };
    /// Management ids by category, both in the order of their arrival.
    using CompList = OrderedMap<eMissionCategory, IdSet>;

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
    int GetPreCompNum(eMissionCategory category) const {
        const IdSet* ids = m_PreCompList.Find(category);
        return ids ? static_cast<int>(ids->size()) : 0;
    }
    /// Of the missions that have reached their goal and have not been announced.
    bool IsExistNewComp(bool isFull) const;
    /// Empty when there is none. Ids that no longer name a mission of their category are dropped on the way.
    Ref<IMissionPakage> GetNewCompMission(bool isFull);
    /// Every newly-reached mission of every category, in the order that GetNewCompMission(true) would give them one
    /// by one, each taken out as RemoveNewCompMission would: the newly-reached sets are left empty.
    std::vector<Ref<IMissionPakage>> TakeNewCompMissions();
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
    /// The ids of the progress and receipts that have yet to reach the server.
    struct Unsent {
        std::unordered_set<int64_t> progress;
        std::unordered_set<int64_t> receipts;
    };
    void Merge(const WWWTypes::PlayerMissionLog& record, const Unsent& unsent);
    void KeepWhatIsUnsent(IMissionPakage& mission, int earlierRate, const Unsent& unsent) const;
    /// Appends to the log.
    IMissionPakage& AddMission(const WWWTypes::PlayerMissionLog& record);
    /// Its reward waits from now on.
    void Reach(IMissionPakage& mission, bool isNews);

    void CheckSendStateEntry(int64_t fmanageid);
    void SendMissionSetList();
    void CommonSetCallback(const Ref<CorvelwwwParam>& wwwParam);
    void SendMissionCompList();
    void CommonCompCallback(const Ref<CorvelwwwParam>& wwwParam);

    MissionList m_List;
    /// The first mission of the log with each management id.
    std::unordered_map<int64_t, Ref<IMissionPakage>> m_ByManageID;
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
