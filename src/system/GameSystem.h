/*
 * Declares the root component and the state that its other source files share. OnCreate makes the
 * frame, input and job services, OnStart makes the managers and sets m_PrepareStep to Start, and
 * from then on Update moves the preparation forward while LateUpdate starts requested asset
 * unloads. The Prepare and IsCompletePrepare methods meet in one flag per stage, so the title
 * scene and the root's own step sequence can drive the same work. Handles mostly refer to objects
 * that the root template wires, while Refs hold what the code makes itself.
 */
#pragma once

#include "system/GameDefine.h"
#include "system/SingletonComponent.h"

class AgeConfirmWindow;
class AspectScopeFilter;
class Camera;
class CharaQuestUnlock;
class CharaQuestUnlockWindow;
class CharaUnlockWindow;
class CharacterHandler;
class CommonMessageWindow;
class ConnectingUI;
class CorvelwwwParam;
class EffectManager;
class EventBannerLoader;
class FadeManager;
class FakeReflectionCtrlBank;
class GlobalUI;
class ItemDetailWindow;
class LoadingUI;
class NotificationController;
class OverlayUIPlayerManager;
class PushNotificationService;
class RoomObjListBackupParam;
class SaveAreaCamera;
class SceneLoader;
class SoundDLSizeCheck;
class TextAsset;
class TouchEffectManager;
class TutorialMessage;
class TutorialTipsUI;
class UIBackGroundManager;
class UIInputBlock;
class WeaponUnlock;
class WebViewWindow;
struct CommonResponse;

// The manager list is expanded three times in this header, for the forward declarations, the
// members and the getters, and once more in CreateManagers to make the objects. One entry in the
// list therefore adds a manager everywhere. Its place there also counts: managers are made in list
// order, and their members are destroyed in the reverse order.
#define MANAGER(Class, member, Getter, onReturnTitle) class Class;
#include "system/GameManagerList.inc"
#undef MANAGER

// A scoped enum declared without its values has int as its underlying type, so the full definition
// must keep int or the two will not compile together.
enum class eCharaNamedType;
namespace CorvelResource {
class Handler;
}

/// The root object: it lives from the title scene to the end of the process, owns every manager, holds the global
/// interface and drives them all once a frame.
class GameSystem : public SingletonComponent<GameSystem> {
    COMPONENT(GameSystem, SingletonComponent<GameSystem>);

public:
    /// A gacha's movie that waits to be shown on the home screen.
    struct UnplayedGachaAdvertise {
        // The period is turned into tick counts here, so it has to be compared with the Ticks() of
        // a DateTime and not with a DateTime itself.
        UnplayedGachaAdvertise(int id, std::string movieName, DateTime startAt, DateTime endAt)
            : m_ID(id), m_MovieName(std::move(movieName)), m_StartAt_Tick(startAt.Ticks()),
              m_EndAt_Tick(endAt.Ticks()) {}

        int m_ID;
        std::string m_MovieName;
        int64_t m_StartAt_Tick;
        int64_t m_EndAt_Tick;
    };

    // The managers, made in the first frame and never replaced, are at the end.
    const Ref<NotificationController>& NotificationCtrl() const { return m_NotificationCtrl; }
    // Like the notification controller and the room backup, this is made in OnCreate, so it
    // already exists while the managers, made in OnStart, are still null.
    const Ref<EventBannerLoader>& EventBannerLoad() const { return m_EventBannerLoader; }
    const Ref<RoomObjListBackupParam>& GetRoomObjListBackupParam() const { return m_RoomObjListBackupParam; }
    // Both unlock getters go through the unlock manager and give null until CreateManagers has
    // made it, so code that can run that early must check the result.
    Ref<WeaponUnlock> GetWeaponUnlock() const;
    Ref<CharaQuestUnlock> GetCharaQuestUnlock() const;

    // The objects under the root.
    const Handle<EffectManager>& EffectMng() const { return m_EffectManager; }
    // Null until PrepareDeferredSetupObject has copied the interface from its template, unlike the
    // windows below, which the root template wires directly.
    const Handle<GlobalUI>& GetGlobalUI() const { return m_GlobalUI; }
    const Handle<FadeManager>& FadeMng() const { return m_FadeManager; }
    const Handle<LoadingUI>& GetLoadingUI() const { return m_LoadingUI; }
    const Handle<TutorialTipsUI>& GetTutorialTipsUI() const { return m_TutorialTipsUI; }
    const Handle<CommonMessageWindow>& CmnMsgWindow() const { return m_CommonMessageWindow; }
    const Handle<ItemDetailWindow>& GetItemDetailWindow() const { return m_ItemDetailWindow; }
    const Handle<CharaUnlockWindow>& GetCharaUnlockWindow() const { return m_CharaUnlockWindow; }
    const Handle<CharaQuestUnlockWindow>& GetCharaQuestUnlockWindow() const { return m_CharaQuestUnlockWindow; }
    const Handle<AgeConfirmWindow>& GetAgeConfirmWindow() const { return m_AgeConfirmWindow; }
    const Handle<ConnectingUI>& ConnectingIcon() const { return m_ConnectingUI; }
    const Handle<WebViewWindow>& WebView() const { return m_WebViewWindow; }
    const Handle<UIBackGroundManager>& BackGroundManager() const { return m_BGManager; }
    const Handle<TutorialMessage>& GetTutorialMessage() const { return m_TutorialMessage; }
    const Handle<UIInputBlock>& InputBlock() const { return m_UIInputBlock; }
    const Handle<OverlayUIPlayerManager>& OverlayUIMng() const { return m_OverlayUIManager; }
    const Handle<SceneLoader>& GetSceneLoader() const { return m_SceneLoader; }
    const Handle<Camera>& UICamera() const { return m_UICamera; }
    const Handle<Camera>& FullUICamera() const { return m_FullUICamera; }
    const Handle<Camera>& SystemUICamera() const { return m_SystemUICamera; }
    const Handle<Camera>& GetSaveAreaCamera() const { return m_SaveAreaCamera; }
    const Handle<SaveAreaCamera>& SaveAreaCameraCtrl() const { return m_SaveAreaCameraCtrl; }
    const Handle<AspectScopeFilter>& GetAspectScopeFilter() const { return m_AspectScopeFilter; }
    const Handle<TouchEffectManager>& TouchEffectMng() const { return m_TouchEffectManager; }
    const Handle<FakeReflectionCtrlBank>& GetFakeReflectionCtrlBank() const { return m_FakeReflectionCtrlBank; }
    // Null while no menu character is held: before the first PrepareCharaHndlForMenu and after
    // DestroyCharaHndlForMenu. A later prepare call replaces the character, so a handle kept from
    // an earlier call goes stale.
    const Handle<CharacterHandler>& CharaHndlForMenu() const { return m_CharaHndlForMenu; }
    // Replaces the filter that the template wired. SetCineScoImagesm works on whichever filter was
    // set last.
    void SetAspectScopeFilter(Handle<AspectScopeFilter> filter) { m_AspectScopeFilter = std::move(filter); }
    void SetTouchEffectMng(Handle<TouchEffectManager> manager) { m_TouchEffectManager = std::move(manager); }
    // Has an effect on the managers only when called before OnStart, because CreateManagers passes
    // the list to the database manager once. An empty list counts as no list: CreateManagers then
    // loads the table folder itself.
    void SetOfflinesDBList(std::vector<Ref<Asset>> tables) { offlinesDBList = std::move(tables); }

    // The server's clock: set by every answer, and run on between them.
    DateTime ServerTime() const { return m_ServerTime; }
    // Sets the running clock and the record of the last answer to the same value, so whatever the
    // clock had run on to since the previous answer is dropped.
    void SetServerTime(DateTime time) { m_ServerTime = m_LastServerTime = time; }
    // Both ends belong to the range: for a period from 10:00 to 12:00, a server time of exactly
    // 12:00 is still inside. A start later than the end matches nothing.
    bool IsInRangeServerTime(DateTime start, DateTime end) const {
        return start <= m_ServerTime && m_ServerTime <= end;
    }
    DateTime LastAddMemberServerTime() const { return m_LastAddMemberServerTime; }
    void SetLastAddMemberServerTime(DateTime time) { m_LastAddMemberServerTime = time; }
    void Request_ResumeGet();
    // OnPause calls this pair, and m_IsSuspended ties them together. A resume with no suspend
    // before it sends nothing, and two suspends followed by one resume send a single
    // Request_ResumeGet.
    void OnSuspend();
    void OnResume();

    // Only raises a flag, which the next LateUpdate turns into one unload. Several requests within
    // a frame are therefore served by the same unload.
    void RequesetUnloadUnusedAssets(bool isGCCollect = true) { m_IsRequestedUnloadUnusedAsync = true; }
    // Both parts are needed: the flag covers the time until LateUpdate starts the unload, and the
    // list covers the unload while it runs. Finished unloads leave the list in Update, so the
    // answer turns true there and not at the moment the work ends. With nothing requested it is
    // true at once.
    bool IsCompleteUnloadUnusedAssets() const {
        return !m_IsRequestedUnloadUnusedAsync && m_UnloadUnusedAsyncOps.empty();
    }

    int GetUnplayedGachaAdvertiseNum() const { return Count(m_UnplayedGachaAdvertiseList); }
    Ref<UnplayedGachaAdvertise> GetUnplayedGachaAdvertiseAt(int index) const;
    void AddUnplayedGachaAdvertise(const Ref<UnplayedGachaAdvertise>& advertise);
    void RemoveUnplayedGachaAdvertise(int index);
    void ClearUnplayedGachaAdvertise() { m_UnplayedGachaAdvertiseList.clear(); }

    Handle<CharacterHandler> PrepareCharaHndlForMenu(int viewCharaID, const Handle<Node>& parent);
    void DestroyCharaHndlForMenu();
    void SuspendCharaHndlForMenu();
    void ResumeCharaHndlForMenu();

    void SetCineScoImagesm(bool enabled);
    void SetRoomActionScriptPlaySoundFlg(int soundID, bool flag);
    void RegisterPushNotificationService(Callback<> onComplete);

    Ref<SoundDLSizeCheck> CheckSoundDLSize(GameDefine::eDLScene scene);
    Ref<SoundDLSizeCheck> CheckSoundDLSizeForCueSheet(const std::vector<std::string>& cueSheets);

    Ref<SoundDLSizeCheck>
    CheckSoundDLSizeForFileList(const std::vector<std::pair<std::string, uint32_t>>& filesAndVersions);

    // Who calls the game's name on the title screen; -1 for nobody.
    int GetTitleCallCharacterCueSheetIndex() const;
    int GetTitleCallCharacterIdForSelector(eCharaNamedType namedType) const;
    int GetNamedListIndex() const;

    // Boot preparation: each Prepare starts work, and its IsComplete is polled until it is true.
    /// Holds the game, in a window that says why, while its saves cannot be used.
    void PrepareVersionGet();
    bool IsCompletePrepareVersionGet() const { return m_IsCompletePrepareVersionGet; }
    void PrepareNetwork(bool isRetry);
    bool IsCompletePrepareNetowrk(bool& isError);
    void PrepareAssetBundles();
    bool IsCompletePrepareAssetBundles();
    void PrepareDatabase();
    bool IsCompletePrepareDatabase();
    void PrepareDeferredSetupObject();
    bool IsCompletePrepareDeferredSetupObject() const { return m_IsCompletePrepareDeferredSetupObject; }
    void PrepareSound(bool isRegisterInstalledScf);
    bool IsCompletePrepareSound();
    // Also true before OnStart, when the step is still None. When the game begins at the title,
    // the first Update sets End, so this turns false even though the title has yet to run the
    // Prepare calls; IsAvailable asks the managers as well.
    bool IsPreparing() const { return m_PrepareStep != ePrepareStep::End; }
    bool IsAvailable() const;
    /// Reads the master tables on a worker before the root object is made, so that making it takes a frame less work.
    static Ref<AsyncOperation> PrefetchMasterTables();

private:
    // OnCreate compares this with the name of the active scene, and the result decides whether the
    // root prepares itself or leaves that to the title.
    static constexpr const char* STARTUP_SCENE = "Title";

    /// Between Start and End only when the game does not begin at the title, which otherwise drives the preparation.
    enum class ePrepareStep {
        // The order of the values is part of the logic. UpdatePrepare treats everything below
        // AutoLogin as work before the login, and UpdatePrepareBeforeLogin moves on by adding one,
        // so each step must stand directly before the one that follows it. For example,
        // PreLogin_NonStartup_SoundWait is 11 and AutoLogin is 12, which is how the first half
        // runs into the second.
        None = -1,
        Start,
        PreLogin_NonStartup_VersionGet,
        PreLogin_NonStartup_VersionGetWait,
        PreLogin_NonStartup_PrepareNetwork,
        PreLogin_NonStartup_PrepareNetworkWait,
        PreLogin_NonStartup_AB,
        PreLogin_NonStartup_ABWait,
        PreLogin_NonStartup_Database,
        PreLogin_NonStartup_DatabaseWait,
        PreLogin_NonStartup_PrepareDeferredObject,
        PreLogin_NonStartup_Sound,
        PreLogin_NonStartup_SoundWait,
        // From here on the next step is set by name, in UpdatePrepareLogin or in a response
        // handler, so the order no longer decides what follows.
        AutoLogin,
        AutoLogin_Wait,
        PostAutoLogin_QuestGetAll,
        PostAutoLogin_QuestGetAllWait,
        PostAutoLogin_Mission,
        PostAutoLogin_MissionWait,
        PostAutoLogin_End,
        // Listed after the login steps but run before they can finish: it is entered when there is
        // no account to log in with, and a successful sign-up goes back to AutoLogin.
        AutoSignup,
        AutoSignup_Wait,
        End
    };

    int ExecutionOrder() const override;
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void CreateManagers();
    void UpdateManagers();
    void UpdateServerClock();
    void UpdatePrepare();
    void UpdatePrepareBeforeLogin();
    void UpdatePrepareLogin();
    void OnResponse_Login(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response);
    void OnResponse_GetAll(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response);
    void OnResponse_QuestGetAll();
    // Answers the chapter request that OnResponse_QuestGetAll sends. Both requests are covered by
    // PostAutoLogin_QuestGetAllWait, which has no code of its own and ends only here.
    void OnResponse_QuestChapterGetAll() { m_PrepareStep = ePrepareStep::PostAutoLogin_Mission; }
    void OnResponse_Signup(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response);
    void OnResponse_ResumeGet(const Ref<CorvelwwwParam>& request);

    DateTime m_ServerTime;
    DateTime m_LastServerTime;
    DateTime m_LastAddMemberServerTime;
    TimeSpan m_LastCheckedTimeWithThreshold = TimeSpan::FromHours(1);

    Ref<NotificationController> m_NotificationCtrl;
    Ref<EventBannerLoader> m_EventBannerLoader;
    Ref<RoomObjListBackupParam> m_RoomObjListBackupParam;

    Handle<EffectManager> m_EffectManager;
    Handle<GlobalUI> m_GlobalUI;
    Handle<FadeManager> m_FadeManager;
    Handle<LoadingUI> m_LoadingUI;
    Handle<TutorialTipsUI> m_TutorialTipsUI;
    Handle<CommonMessageWindow> m_CommonMessageWindow;
    Handle<ItemDetailWindow> m_ItemDetailWindow;
    Handle<CharaUnlockWindow> m_CharaUnlockWindow;
    Handle<CharaQuestUnlockWindow> m_CharaQuestUnlockWindow;
    Handle<AgeConfirmWindow> m_AgeConfirmWindow;
    Handle<ConnectingUI> m_ConnectingUI;
    Handle<WebViewWindow> m_WebViewWindow;
    Handle<UIBackGroundManager> m_BGManager;
    Handle<TutorialMessage> m_TutorialMessage;
    Handle<UIInputBlock> m_UIInputBlock;
    Handle<OverlayUIPlayerManager> m_OverlayUIManager;
    Handle<SceneLoader> m_SceneLoader;
    Handle<Camera> m_UICamera;
    Handle<Camera> m_FullUICamera;
    Handle<Camera> m_SystemUICamera;
    Handle<Camera> m_SaveAreaCamera;
    Handle<SaveAreaCamera> m_SaveAreaCameraCtrl;
    Handle<AspectScopeFilter> m_AspectScopeFilter;
    Handle<TouchEffectManager> m_TouchEffectManager;
    Handle<FakeReflectionCtrlBank> m_FakeReflectionCtrlBank;
    Handle<CharacterHandler> m_CharaHndlForMenu;
    // Stays as it is: PrepareDeferredSetupObject copies the GlobalUI found under it and gives the
    // copy this node's name.
    Handle<Node> m_GlobalUITemplate;
    Handle<PushNotificationService> m_PushNotificationService;
    std::vector<Ref<Asset>> offlinesDBList;
    Ref<TextAsset> manifestForAndroid;

    // Null until PrepareAssetBundles asks for the pack, and the completion check reads null as not
    // finished. It is kept after the load, so the handler lives on with the root.
    Ref<CorvelResource::Handler> m_ResidentShaderPackResourceHandler;
    std::vector<Ref<AsyncOperation>> m_UnloadUnusedAsyncOps;
    std::vector<Ref<UnplayedGachaAdvertise>> m_UnplayedGachaAdvertiseList;
    // Written by the step methods and also by the response handlers of the login, so it can change
    // between two updates.
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    bool m_IsRegisteredPushNotificationService = false;
    bool m_IsRequestedUnloadUnusedAsync = false;
    bool m_IsAwakeFromStartup = false;
    bool m_IsSuspended = false;
    // Each of these flags but the last is cleared when its Prepare starts, so a stage can be run
    // again and then polled afresh.
    bool m_IsCompletePrepareVersionGet = false;
    bool m_IsCompletePrepareNetwork = false;
    bool m_IsCompletePrepareAssetBundles = false;
    bool m_IsCompletePrepareDatabase = false;
    bool m_IsCompletePrepareSound = false;
    bool m_IsCompletePrepareDeferredSetupObject = false;
#define MANAGER(Class, member, Getter, onReturnTitle) Ref<Class> member;
#include "system/GameManagerList.inc"
#undef MANAGER

public:
    // The managers, made in the first frame and never replaced.
    // clang-format off
#define MANAGER(Class, member, Getter, onReturnTitle) const Ref<Class>& Getter() const { return member; }
#include "system/GameManagerList.inc"
#undef MANAGER
    // clang-format on
};
