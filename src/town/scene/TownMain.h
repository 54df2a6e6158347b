#pragma once

#include "net/CorvelwwwParam.h"
#include "platform/core/Property.h"
#include "system/scene/GameStateMain.h"
#include "town/scene/TownComCommands.h"

class AdvertiseMovePlayer;
class HomeUI;
class TownBuilder;
class TownCamera;
class TownUI;

/// The town scene: the home screen over a still view of the town, or the town itself to scroll and build in. Its
/// states choose the mode; this component holds the step that the screens and the town's commands act on.
class TownMain : public GameStateMain {
    COMPONENT(TownMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_MAIN = 1;
    static constexpr int STATE_HOME = 2;
    /// Seconds between the tutorial's looks for a finished building.
    static constexpr float TUTORIALBUILDWAIT = 3.0f;
    static constexpr const char* TUTORIAL_CONTENT_POINT = "LOC_AREA_00_3/Content2";
    static constexpr const char* TUTORIAL_WEAPON_POINT = "LOC_AREA_00_3/LOC_07";
    static constexpr const char* TUTORIAL_MONEY_POINT = "LOC_AREA_00_3/LOC_06";
    /// The build point of the tutorial's content area.
    static constexpr int TUTORIAL_CONTENT_IDX = 2;
    static constexpr int COMMAND_SLOTS = 256;

    enum class eMode { None, Home, Town };
    enum class eStep {
        Home,
        Idle,
        BuildPointSelect,
        BuildPointSelectDecide,
        BuildPointSelectCancel,
        BuildObjectSelect,
        BuildObjectSelectArea,
        BuildObjectSelectBuff,
        ExecuteBuild,
        ExecuteLevelUp,
        ExecuteQuick,
        ExecuteStore,
        ExecuteSell,
        MovePointSelect,
        MovePointDecide,
        MovePointCancel,
        ExecuteMoveObj,
        Mission,
        Transit,
        BeginnersMission,
        BeginnersMissionEndProduction
    };
    enum class eTransit {
        None,
        Home,
        Town,
        Quest,
        Edit,
        Room,
        Gacha,
        Shop,
        Training,
        ADV,
        Present,
        Movie,
        UserInfo,
        ContentRoom
    };

    /// The camera's place and size in the home view.
    struct StartUpTownInfo {
        /// World position of the view's centre.
        Vector2 m_Pos{-1.98f, 0.33f};
        /// Half the view's height, in world units.
        float m_Size = 1.75f;
        /// The camera is put there as the scene starts.
        bool m_Ena = false;
    };
    /// The object and point that the player works on.
    struct BuildRequestData {
        /// The facility's master id; -1 for none.
        int m_ObjID = -1;
        /// The build point; -1 for none.
        int m_BuildPoint = -1;
        /// The facility's management id; -1 for none.
        int64_t m_MngID = -1;
        void Clear() { *this = {}; }
    };
    /// An item reported during one flush.
    struct ItemStack {
        /// The result number.
        int m_ItemID = 0;
        /// The amount.
        int m_Num = 0;
    };

    PROPERTY(bool, IsDoneInfoAPI, false);
    PROPERTY(eTransit, Transit, eTransit::None);
    PROPERTY(BuildRequestData, BuildReqData);

    eMode NowMode() const { return m_NowMode; }
    eStep Step() const { return m_Step; }
    bool IsIdleStep() const { return m_Step == eStep::Idle; }
    bool IsHomeStep() const { return m_Step == eStep::Home; }
    const Handle<TownBuilder>& Builder() const { return m_Builder; }
    /// The full-screen player of the gacha's advertisement movies, which the home mode plays before its screen.
    const Handle<AdvertiseMovePlayer>& advertiseMoviePlayer() const { return m_AdvertiseMoviePlayer; }
    /// Whether the camera may be dragged and pinched now; the camera reads it.
    bool IsCameraControllable() const { return m_CameraControllable; }
    const StartUpTownInfo& StartUp() const { return m_StartUp; }
    float TownStartSize() const { return m_TownStartSize; }
    int MoveBaseBuildPoint() const { return m_MoveBaseBuildPoint; }
    int MoveTargetBuildPoint() const { return m_MoveTargetBuildPoint; }
    int64_t MoveTargetManageID() const { return m_MoveTargetManageID; }
    const TownComManager& Commands() const { return m_ComEvent; }
    bool IsReserveADVCheck() const { return m_IsReserveADVCheck; }
    /// The screen of the mode has played out.
    bool IsMenuEnd() const;
    const Handle<TownUI>& GetTownUI() const { return m_TownUI; }
    const Handle<HomeUI>& GetHomeUI() const { return m_HomeUI; }
    /// Raised as the step Transit is entered.
    Event<>& OnTransit() { return m_OnTransit; }

    void InitializeBuilder();
    /// True once both screens are found and wired.
    bool InitializeUI();
    void StartMode(eMode mode);
    void EndMode(bool changeMode);
    /// The work of a frame while a state runs its main step.
    void UpdateEditing();
    /// Replaces every transit handler by this one.
    void SetTransitCallBack(Callback<> action);
    void ReleaseInputBlock();
    /// Keeps the camera for the next visit.
    void DestroyReq();
    /// Where the town's objects post what happened; dropped when the table is full.
    void OnComEvent(Ref<IMainComCommand> command);
    void ChangeStep(eStep step);
    void RefreshTutorialStep();

    void ExecuteBuild() { ChangeStep(eStep::ExecuteBuild); }
    void ExecuteLevelUp() { ChangeStep(eStep::ExecuteLevelUp); }
    void ExecuteQuick() { ChangeStep(eStep::ExecuteQuick); }
    void ExecuteStore() { ChangeStep(eStep::ExecuteStore); }
    void ExecuteSell() { ChangeStep(eStep::ExecuteSell); }
    void ExecuteMoveObj() { ChangeStep(eStep::ExecuteMoveObj); }
    void OnClickBuildButton() { ChangeStep(eStep::BuildObjectSelect); }
    void OnClickBuildPointCancelButton() { ChangeStep(eStep::BuildPointSelectCancel); }
    void OnClickMovePointCancelButton() { ChangeStep(eStep::MovePointCancel); }
    /// The town shows the points that the request's facility may go to.
    void StartPointSelect();
    /// A touched free area point: the placement or build window, or first the question whether to open an area.
    void SelectFreeArea();
    /// A touched free plot: the placement or build window, or the build categories.
    void SelectFreeBuff();
    void OnConfirmBuildContentArea(int btn);
    void OnConfirmStore(int btn);
    void OnConfirmSwapArea(int btn);
    void OnConfirmMoveCallBack(int btn);
    /// The characters chosen to live in the facilities.
    void OnDecideLiveChara(const std::vector<int64_t>& charaMngIDs);
    /// Sells one facility of the stock.
    void Request_Sale(int64_t mngID, CorvelwwwParam::Callback callback);
    void OnResponse_Sale(const Ref<CorvelwwwParam>& wwwParam);
    void SetEnableInputObj(bool flg);
    void OnClosedCharaTweetWindow();
    void OnConfirmADVUnlock();

    // Each leaves for another scene: the step Transit first, the transit after, so that the state's handler sees
    // the transit before it.
    void OnClickRoomButtonCallBack() { LeaveFor(eTransit::Room); }
    void ChangeSceneShop() { LeaveFor(eTransit::Shop); }
    void ChangeSceneGacha() { LeaveFor(eTransit::Gacha); }
    void ChangeSceneTraining() { LeaveFor(eTransit::Training); }
    void ChangeSceneEdit() { LeaveFor(eTransit::Edit); }
    void ChangeSceneQuest() { LeaveFor(eTransit::Quest); }
    void ChangeSceneUserInfo() { LeaveFor(eTransit::UserInfo); }
    void OpenPresentWindow() { LeaveFor(eTransit::Present); }
    void OnClickGachaButtonCallBack() { LeaveFor(eTransit::Gacha); }
    void OnClickTownButtonCallBack() { LeaveFor(eTransit::Town); }
    void OnClickTrainingIcon() { LeaveFor(eTransit::Training); }
    void OnClickQuestButtonCallBack();
    void OnClickContentRoomButtonCallBack();
    void OpenMissionBoard() { ChangeStep(eStep::Mission); }
    /// One line an item, its name, "x" and the amount, in a message that opens after `delay` seconds.
    void ShowGetItems(const std::vector<ItemStack>& list, float delay);
    static std::string GetItemsText(const std::vector<ItemStack>& list);
    void OpenBeginnersMission() { ChangeStep(eStep::BeginnersMission); }

    void Destroy() override;

private:
    void OnStart() override;
    Ref<GameStateBase> ChangeState(int stateID) override;

    void LeaveFor(eTransit transit);
    void SetCameraControllable(bool flg);
    void SetCameraHomePosition(float time);
    void FlushCommand();
    void OnComUI(const TownComUI& command);
    /// Whether a touched free point may open its windows now; the tutorial takes only its own point.
    bool IsAcceptedFreePoint(const TownComUI& command, int point) const;
    void OnComComplete(const TownComComplete& command);
    /// A touched resident's special line, from the tweets of the person.
    void OpenSpecialTweet(const TownComCharaPopup& popup);
    void OnComAddBuildComEnd(const TownComAddBuildComEnd& command);
    void UpdateStep();
    void UpdateBeginnersMission();
    void BackToHomeStep();
    void EnableScreensInput();
    void SetScreensInput(bool flg);
    /// Once the town is uncovered, the notices of unlocked characters and stories due since a resident spoke.
    void UpdateUnlockCheck();
    void HideTutorialPrompt();
    /// The camera on the tutorial's pointed-at place, and the arrow over it.
    void FocusTutorialPoint();
    void UpdateTutorialWait();
    void BlockSceneInput(bool flag);
    bool IsTownTutorial() const;
    // The facility operations, each run as its step is entered.
    void BuildTownObject();
    void LevelUpTownObject();
    void QuickTownObject();
    void StoreTownObject();
    void SellTownObject();
    void AskMoveTownObject();
    void MoveTownObject();
    /// Whether the facility may be built at the point now.
    bool IsBuildPointFor(int point, int objID) const;
    void SetLvView(bool flg);
    void SetObjInput(bool flg);

    /// The town camera; a node of the scene.
    Handle<TownCamera> m_GameCamera;
    /// The town builder; a node of the scene.
    Handle<TownBuilder> m_Builder;
    /// A node of the scene, inactive until an advertisement plays.
    Handle<AdvertiseMovePlayer> m_AdvertiseMoviePlayer;
    /// The town screen; found as the screens are initialised.
    Handle<TownUI> m_TownUI;
    /// The home screen; found with the town screen.
    Handle<HomeUI> m_HomeUI;
    /// The home view of the town.
    StartUpTownInfo m_StartUp;
    /// Camera size, in world units, as the town mode starts.
    float m_TownStartSize = 2.5f;
    /// Seconds of the camera's move between the modes.
    float m_TownStartTransitTime = 0.2f;
    eMode m_NowMode = eMode::None;
    /// Both screens were found and wired.
    bool m_IsInitilalizedUI = false;
    eStep m_Step = eStep::Idle;
    /// The point that the moved object leaves.
    int m_MoveBaseBuildPoint = -1;
    /// The point that it goes to.
    int m_MoveTargetBuildPoint = -1;
    /// The object already at the target; -1 when the target is empty.
    int64_t m_MoveTargetManageID = -1;
    /// Items reported during one flush.
    std::vector<ItemStack> m_ItemStackList;
    /// Seconds gathered towards TUTORIALBUILDWAIT.
    float m_TutorialWaitBuildContent = 0;
    /// The scene object that the tutorial's arrow shows, until the camera has been brought to it; none otherwise.
    const char* m_TutorialFocus = nullptr;
    /// The command table, made with the scene.
    TownComManager m_ComEvent{COMMAND_SLOTS};
    /// A look for unlocked characters and stories is due.
    bool m_IsReserveADVCheck = false;
    /// The camera may be moved by the player.
    bool m_CameraControllable = false;
    /// The mode has been ended and its screen sent out.
    bool m_IsModeEnded = false;
    Event<> m_OnTransit;
};
