#pragma once

#include "town/scene/TownComCommands.h"
#include "town/world/TownEventQue.h"

class TownMain;
class UserTownData;
class UserTownObjectData;

/// The town's world view: prepares the town in stages, repairs the player's town records before anything shows, and
/// then runs the town's frame. It never sends a request itself; what the player did goes to the scene as commands
/// through `OnEventSend`.
class TownBuilder : public Component {
    COMPONENT(TownBuilder, Component);

public:
    enum class eMode {
        None = -1,
        Prepare_First,
        Prepare_VeriryBuildObjects,
        Prepare_VeriryBuildObjects_Wait,
        Prepare_FieldObject,
        Prepare_BuildObjects_Wait,
        Prepare_CharaObject_Wait,
        Prepare_Final,
        Main,
        RebuildMode,
        MenuMode,
        FreeBufSelect,
        BufSelect,
        FreeAreaSelect,
        AreaSelect,
        Num
    };

    /// A key that holds back the characters' re-binding until a moved building stands again.
    struct SyncResult {
        /// The key.
        int m_UID = 0;
        /// Whether it has been synced.
        bool m_Sync = false;
    };

    /// What the facility repair found: management ids to take off the town, and ids whose place changed.
    class CheckTownFacilitiesList {
    public:
        void AddChangeList(int64_t id);
        void AddRemoveList(int64_t id);
        void RemoveChangeList(int64_t id);
        void RemoveRemoveList(int64_t id);
        void ClearRemoveList() { m_RemoveList.clear(); }
        void ClearChangeList() { m_ChangeList.clear(); }
        void Clear() { ClearRemoveList(), ClearChangeList(); }
        int GetRemoveListNum() const { return Count(m_RemoveList); }
        int64_t GetRemoveListAt(int index) const { return m_RemoveList.at(index); }
        int GetChangeListNum() const { return Count(m_ChangeList); }
        int64_t GetChangeListAt(int index) const { return m_ChangeList.at(index); }
        bool IsExistData() const { return !m_RemoveList.empty() || !m_ChangeList.empty(); }

    private:
        /// Management ids of facilities parked off the town.
        std::vector<int64_t> m_RemoveList;
        /// Management ids of facilities that took another place.
        std::vector<int64_t> m_ChangeList;
    };

    /// Repairs the player's facilities and layout in place; none when all was in order.
    static std::optional<CheckTownFacilitiesList> CheckTownFacilities(std::vector<Ref<UserTownObjectData>>& objects,
                                                                      UserTownData& layout);
    /// 0 by day, 1 by night, for an hour of the game's clock.
    static uint8_t TimeCategoryOfHour(int hour) { return hour < 6 || hour >= 18 ? 1 : 0; }

    /// Makes the pools of the town's objects.
    void Initialize();
    void SetOwner(Handle<TownMain> owner) { m_Owner = std::move(owner); }
    Event<Ref<IMainComCommand>>& OnEventSend() { return m_OnEventSend; }
    /// Starts the preparation; false, changing nothing, unless the builder is new.
    bool Prepare();
    bool IsPreparing() const;
    bool IsSetUpRebuild() const { return m_Mode == eMode::Main; }
    void Destroy();
    eMode Mode() const { return m_Mode; }
    uint8_t TimeCategory() const { return m_TimeCategory; }

    /// Queue a command; dropped when the 60 slots are full.
    void BuildRequest(Ref<ITownEventCommand> command);
    void EventRequest(Ref<ITownEventCommand> command) { BuildRequest(std::move(command)); }
    /// One step of every command queued before the flush began; then the finished ones leave.
    void FlushEventRequest();
    const std::optional<TownEventQue>& EventQue() const { return m_EventQue; }
    /// Posts a command to the scene at once; always true.
    bool StackEventQue(Ref<IMainComCommand> command);
    /// The scene's mode, as `TownMain::eMode`.
    void SetMainMode(int mode);
    int GetMode() const { return m_BackMode; }
    /// The town screen's menu is open: touches on the town are ignored.
    void SetMenuActive(bool active) { m_MenuActive = active; }
    bool IsMenuActive() const { return m_MenuActive; }

    int CreateSyncKey(int uid);
    bool SetActiveSyncKey(int uid);
    bool IsActiveSyncKey(int uid) const;
    void DelSyncKey(int uid);
    void SetEventActeiveKey(int key, bool active);
    bool IsEventActiveKey(int key);
    /// How far the town has grown: the story's progress or the town's level, whichever is further.
    static int GetSceneLevel();

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void UpdatePrepareFirst();
    void UpdateVerifyBuildObjects();
    void UpdatePrepareFieldObject();
    void UpdateBuildObjectsWait();

    std::vector<SyncResult> m_SyncResult;
    /// The last key made; 0 at start.
    int m_SyncUID = 0;
    /// The time of day that the models are built for: 0 day, 1 night.
    uint8_t m_TimeCategory = 0;
    /// The hour of the last day and night check.
    int m_TimeCheckHour = 0;
    Handle<TownMain> m_Owner;
    eMode m_Mode = eMode::None;
    Event<Ref<IMainComCommand>> m_OnEventSend;
    /// The last main mode given by the scene: None 0, Home 1, Town 2.
    int m_BackMode = 0;
    bool m_MenuActive = false;
    /// Keys of actions that wait to run.
    std::vector<int> m_ActionKey;
    static constexpr int EVENT_SLOTS = 60;
    /// The town's event commands, from the first preparation on.
    std::optional<TownEventQue> m_EventQue;
};
