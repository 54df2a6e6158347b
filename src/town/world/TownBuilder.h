#pragma once

#include "data/save/LocalSaveData.h"
#include "town/TownDefine.h"
#include "town/UserFieldCharaData.h"
#include "town/field/map/FieldSceneLinks.h"
#include "town/scene/TownComCommands.h"
#include "town/world/TownCacheObjectData.h"
#include "town/world/TownEventQue.h"
#include "town/world/TownResourceObjectData.h"

class BindTownCharaMap;
class Camera;
class ITownHandleAction;
class ITownObjectHandler;
class TownBuildLinkPoint;
class TownBuildTree;
class TownBuildUpAreaParam;
class TownCamera;
class TownCharaManager;
class TownEffectManager;
class TownResourceDownload;
class TownBuildUpBufParam;
class TownMain;
class TownHudMessageControll;
class UserTownData;
class UserTownObjectData;

/// The town's effects, by number.
enum class eTownEffect { BuildMoney, BuildItem, TouchMRL, BuildLevelUp, AreaCreate, ContentChange };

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

    /// The built town.
    struct ActiveBuildPakage {
        ActiveBuildPakage();
        ~ActiveBuildPakage();
        /// The nodes of every build point.
        std::unique_ptr<TownBuildTree> m_BuildTrees;
        /// The field's handler, once it is usable.
        Handle<ITownObjectHandler> m_TownField;
        /// One a building that shows character icons.
        std::vector<Ref<BindTownCharaMap>> m_CharaBuildBind;
    };

    TownBuilder();
    ~TownBuilder() override;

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

    /// Queue a command; dropped, and false, when the 60 slots are full.
    bool BuildRequest(Ref<ITownEventCommand> command);
    bool EventRequest(Ref<ITownEventCommand> command) { return BuildRequest(std::move(command)); }
    /// One step of every command queued before the flush began; then the finished ones leave.
    void FlushEventRequest();
    const std::optional<TownEventQue>& EventQue() const { return m_EventQue; }
    /// Posts a command to the scene at once; always true.
    bool StackEventQue(Ref<IMainComCommand> command);
    /// The scene's mode, as `TownMain::eMode`.
    void SetMainMode(int mode);
    int GetMode() const { return m_BackMode; }
    /// The town screen's menu is open: touches on the town are ignored, and for two frames after it opens.
    void SetMenuActive(bool active);
    bool IsMenuActive() const { return m_MenuActive; }

    // Touches and the picking of build points.
    enum class eSelectType { FreeArea, MaskArea, FreeBufPoint, MaskBufPoint, Close };
    void UpdateMain();
    void UpdateBufSelect();
    void UpdateAreaSelect();
    /// On: the menu mode, with no selection; off: the main mode.
    void SetUIMode(bool flag);
    void SetBuildPointsEnable(eSelectType select, int buildID, int64_t manageID, int maskPoint);
    void ClearSelectUI();
    void CancelSelectObject();
    void ObjectSelectEventCmd(const Handle<ITownObjectHandler>& handler);
    void CloseUIEventObject();
    void CloseSelectAreaMarker(int select, int target);
    bool IsEnableTouchInHomeStep(const Handle<ITownObjectHandler>& handler) const;
    bool IsHomeStep() const;
    static bool IsSelectableBufFacility(int64_t manageID);
    void DecideBuildAreaPoint(const Handle<ITownObjectHandler>& point);
    void DecideSwapAreaPoint(const Handle<ITownObjectHandler>& point);
    void DecideBuildBufPoint(const Handle<ITownObjectHandler>& point);
    void DecideSwapBufPoint(const Handle<ITownObjectHandler>& point);
    const Handle<ITownObjectHandler>& SelectingObj() const { return m_SelectingObj; }
    const Handle<ITownObjectHandler>& BackSelectingObj() const { return m_BackSelectingObj; }

    /// Places the building of the command on its point's node; false while the point has none.
    bool BuildToPoint(const TownBuildUpBufParam& param, bool initUp);
    /// Places an area on its point's node; false while the point has none.
    bool BuildToArea(const TownBuildUpAreaParam& param);
    /// A handler with that management id stands usable on its point.
    bool IsBuildMngIDToBuildUp(int64_t manageID) const;
    void SetFieldMap(Handle<ITownObjectHandler> field);
    /// The handler on the point of the object with that management id.
    Handle<ITownObjectHandler> GetBuildMngIDToHandle(int64_t manageID) const;
    const Handle<ITownObjectHandler>& GetTownField() const;
    /// None before the town is restored and while it is rebuilt.
    TownBuildTree* GetBuildTree() const;
    /// The field model's reports of placed and changed objects.
    void CallbackBuildUp(int point, int objID, int64_t manageID);
    void CallbackChangePoint(int point, int objID, int64_t manageID);
    /// The models go; the town is built again for the time of day.
    void ModelDestory();
    void RebuildObject();
    /// On a new hour of another time of day: the music of the hour, and the cross fade to the other models. A new hour
    /// waits while the town is covered.
    void CheckTimeBuilding();
    /// The models of the town for the time of day go into the cache.
    void PreLoadResource();
    bool IsEndPreLoadResource() const;
    /// The camera that draws the town.
    Handle<Camera> TownCameraView() const { return m_Camera; }
    /// One event to the handler of the object with that management id; nothing for -1 or an id without a node.
    void SendHandleAction(const Ref<ITownHandleAction>& action, int64_t manageID) const;
    /// The field shows the areas that the town's level has reached.
    void ResetBuildPoint();

    void UpdateBuildLvInfo();
    void SetBuildLvViewFlg(bool flag);
    void UpdateBuildLvViewFlgFromOutside();
    LocalSaveData::eTownBuildLvInfoState buffLvInfoState() const { return m_buffLvInfoState; }
    void buffLvInfoState(LocalSaveData::eTownBuildLvInfoState state) { m_buffLvInfoState = state; }
    bool IsBuildLvInfoVisible() const { return m_MenuBuildLvInfo && m_MenuBuildLvInfoOutside; }

    /// The character icons of the building; made when it has none and `create` asks for it.
    Ref<BindTownCharaMap> GetCharaBind(int64_t manageID, bool create = true);
    /// An instance of the town's template of that kind; none before the templates have arrived.
    Handle<Node> GetGeneralObj(eTownObjectType type);
    void ReleaseCharaMarker(const Handle<Node>& object);
    /// A selection marker from the marker cache, and its return.
    /// A speech hud; the one handed out before it ends.
    Handle<Node> GetCharaHudObj();
    void ReleaseCharaHudObj(const Handle<Node>& object);
    Handle<Node> GetMakerGauge() { return m_MarkerCache.GetNextObjectInCache(); }
    void ReleaseMakerGauge(const Handle<Node>& object) { m_MarkerCache.FreeObjectInCache(object); }
    const TownResourceObjectData& GeneralPool() const { return m_CharaCache; }
    /// The training icon template, the same for every kind of menu.
    Handle<Node> GetMenuIcon(eTownMenuType type) const;
    /// How far the town camera is drawn back, 0 to 1.
    float CameraSizePer() const;
    /// The town camera draws back to its widest over that many seconds.
    void CameraZoomOut(float seconds);
    void PlayTownEffect(eTownEffect effect, Vector3 position, int sortingOrder, Vector3 scale);
    void SetEnableInputTownUI(bool enable);
    /// What the field model may ask of the builder: its input lock and its level labels.
    TownBuilderLink MakeLink();
    /// The characters shown in the town; none before the town has first stood.
    TownCharaManager* CharaManager() const { return m_CharaManager.get(); }
    /// The town's characters follow the field's members, and stand again at their buildings.
    void RefreshIcon(const std::vector<UserFieldCharaData::UpFieldCharaData>* table);
    bool IsEnableInputTownUI() const { return m_InputTownUI; }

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
    /// The layout's entries go into the queue as it has room for them.
    void FeedRestoreList();
    /// The field stands, and every shown point's handler is usable; entries that wait for a point that never
    /// comes up keep their records and no longer hold the town back.
    bool IsTownStanding() const;
    /// Nothing covers the town.
    bool IsTownUncovered() const;
    /// An up-build whose point has no node.
    bool IsUnplaceable(const ITownEventCommand& command) const;
    /// The handler whose collider is drawn in front under the screen position, of those that `takes` accepts (any
    /// collider when it is empty; an empty handler for one of no handler); none when no such collider is there.
    std::optional<Handle<ITownObjectHandler>>
    HitHandler(Vector2 position, const std::function<bool(const ITownObjectHandler&)>& takes = {}) const;
    bool IsCameraDragging() const;
    /// A press on a point that `accepts` takes, decided on its release.
    void UpdatePointSelect(const std::function<bool(TownUtility::eResCategory)>& accepts,
                           void (TownBuilder::*decide)(const Handle<ITownObjectHandler>&));
    /// Sends the action to the nodes that `pick` chooses; nodes without a handler are skipped.
    void SendToNodes(const Ref<ITownHandleAction>& action,
                     const std::function<bool(const TownBuildLinkPoint&)>& pick) const;

    std::vector<SyncResult> m_SyncResult;
    /// The pool of the town's general objects.
    TownResourceObjectData m_CharaCache;
    /// Keeps the one speech hud that may play.
    std::unique_ptr<TownHudMessageControll> m_HudMsgCtrl = std::make_unique<TownHudMessageControll>();
    /// The selection markers; their template and first size are settings of the scene.
    TownCacheObjectData m_MarkerCache;
    Handle<Node> m_MarkerTemplate;
    int m_MarkerCacheSize = 1;
    /// Never read.
    int64_t m_UserTownMngID = -1;
    std::unique_ptr<ActiveBuildPakage> m_ActPakage;
    /// Made once, when the town first stands; a rebuild keeps it.
    std::unique_ptr<TownCharaManager> m_CharaManager;
    bool m_MouseFirstTouch = false;
    int m_MenuTouchLock = 0;
    /// The menu asks for the buildings' level labels.
    bool m_MenuBuildLvInfo = false;
    /// No window covers the town.
    bool m_MenuBuildLvInfoOutside = false;
    LocalSaveData::eTownBuildLvInfoState m_buffLvInfoState = LocalSaveData::eTownBuildLvInfoState::Show;
    /// The training icon template; a setting of the scene.
    Handle<Node> m_TraningIcon;
    /// The scene's main camera, for touch rays.
    Handle<Camera> m_Camera;
    /// The town camera, read for its drag state and zoom; a setting of the scene.
    Handle<TownCamera> m_GameCamera;
    /// The town's effect service, from the town's preparation to its destruction.
    Handle<TownEffectManager> m_EffectMng;
    /// The town screen and the town's objects take touches.
    bool m_InputTownUI = true;
    Handle<ITownObjectHandler> m_SelectingObj;
    Handle<ITownObjectHandler> m_BackSelectingObj;
    int m_BuildBufID = 0;
    int m_MarkBuildPoint = -1;
    int64_t m_BuildManageID = -1;
    Handle<ITownObjectHandler> m_DownBuildPoint;
    /// Written only.
    bool m_IsPointOverUI = false;
    /// The pre-loader of a rebuild.
    Handle<TownResourceDownload> m_Preload;
    /// The layout's entries that wait for room in the queue, in layout order.
    std::deque<Ref<ITownEventCommand>> m_RestoreList;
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
