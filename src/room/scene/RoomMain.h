#pragma once

#include "room/RoomEnums.h"
#include "room/scene/IRoomScene.h"
#include "room/scene/IRoomServices.h"
#include "room/scene/RoomComManager.h"
#include "room/ui/RoomGreet.h"
#include "system/scene/GameStateMain.h"

class RoomBuilder;
class RoomEnvEffectManager;
class RoomGameCamera;
class RoomObjShopList;
class RoomShopListUI;
class RoomUI;

/// The room scene: the player's own room or a friend's. Its states load the screens and build the room; this
/// component holds the step that decides what the player may do at each moment (select, move, store, place from the
/// stock, buy and place, swap the bed, floor, wall or background, look at the schedules, change rooms), and carries
/// the room's commands and greetings to the screen.
class RoomMain : public GameStateMain, public IRoomScene, public IRoomServices {
    COMPONENT(RoomMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_MAIN = 1;
    /// Pieces that one floor of a room holds.
    static constexpr int FLOOR_OBJECT_LIMIT = 50;

    enum class ePlacementType { Invalid = -1, Buy, Stock, Move, Max };
    enum class eStep {
        Idle,
        Selecting,
        ObjectInfo,
        MovePlaceSelect,
        StoreConfirm,
        PutPlaceSelect,
        PutPlaceSelectCancel,
        BuyPlaceSelect,
        BuyStoreConfirm,
        BuyPlaceRequest,
        BuyCompleteConfirm,
        ObjList,
        BeddingBuyConfirm,
        SellConfirm,
        SellRequest,
        SellCompleteConfirm,
        SendStockConfirm,
        SendStock,
        SendStockOverCancelConfirm,
        SendStockOverCancel,
        BuyCancelConfirm,
        BuyCancel,
        LimitExtend,
        Schedule,
        StoreAllConfirm,
        Transit,
        ShopStart,
        ShopPrepareWait,
        DestroyBuilder,
        UnloadResources,
        FinishedUnload
    };
    /// A greeting that a character posted during the frame.
    struct GreetData {
        int64_t m_CharaMngID = -1;
        RoomGreet::eCategory m_Category = RoomGreet::eCategory::None;
    };

    /// One purchase of pieces, sent with the room's arrangement; the new ids go to the owned records and to the
    /// pieces that stand in the room under the placeholder id.
    class BuySetProcess;
    /// An offer to raise the stock limit by as many extensions as a deficit needs, for gems.
    class LimitExtendProcess;

    RoomMain();
    ~RoomMain() override;

    const Handle<RoomBuilder>& Builder() const { return m_Builder; }
    const Handle<class RoomUI>& GetRoomUI() const { return m_UI; }
    const Handle<RoomShopListUI>& ShopUI() const { return m_ShopUI; }
    eSceneID NextSceneID() const { return m_NextSceneID; }
    int64_t PlayerID() const { return m_PlayerID; }
    void SetPlayerID(int64_t id) { m_PlayerID = id; }
    eStep Step() const { return m_Step; }
    ePlacementType PlacementType() const { return m_PlacementType; }
    const RoomComManager& Commands() const { return *m_ComEvent; }

    // What the builder asks of its scene.
    bool IsIdleStep() const override { return m_Step == eStep::Idle; }
    IRoomUI* RoomUI() const override;
    bool IsBuyStep() const override { return m_PlacementType == ePlacementType::Buy; }
    int editingObjNum() const override { return m_EditingObjNum; }
    int editingObjMax() const override { return m_EditingObjMax; }
    void AddEditingObjNum() override;
    void OnResultBuy() override;
    void MarkShopRefresh() override;
    void RequestBuySet(eRoomObjectCategory category, int objID, int amount, BuyResult callback,
                       RoomBuilder& builder) override;

    // The network runner, the field map, the residents' tables and the event commands, for the builder.
    void SetUpNetwork(const Handle<Node>& node, int64_t playerId) override;
    bool IsNetworkSetUp() const override;
    void SendRoomCommand(int64_t manageID, eRoomCmd cmd, int64_t key, Callback<> done) override;
    void CheckWakeUpObject(const Handle<Node>& node) override;
    bool IsFieldSetUp() const override;
    void ReleaseFieldStore() override;
    void StartCharaTables() override;
    bool IsCharaTablesSetUp() const override;
    void ReleaseCharaTables() override;

    RoomObjShopList& GetShopObjList() const { return *m_RoomObjShopList; }
    void OnComEvent(const Ref<IMainComCommand>& command);
    void RefreshTutorialStep();
    void ExecuteStoreAll();
    void InitializeBuilder();
    /// False while a screen's root is not yet found.
    bool InitializeUI();
    void SetupUIOnRoomStart();
    void ChangeStep(eStep step);
    /// Whether the placed piece may be swapped out without going over what may be held unplaced.
    bool CheckSwap(int64_t objMngID) const;
    /// The same, for a piece of the room of that management id.
    static bool CheckSwap(int64_t objMngID, int64_t roomMngID);
    /// The way back to the player's own room from a friend's, and a room change.
    void ExecuteRoomChange();
    void OnClickFriendRoomCallBack() { ExecuteRoomChange(); }

    void Destroy() override;
    bool IsCompleteDestroy() override;

protected:
    Ref<GameStateBase> ChangeState(int stateID) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

private:
    // One method for each step's polling.
    void UpdateStep();
    void UpdateSelecting(int button);
    void UpdateMovePlaceSelect(int button);
    void UpdatePutPlaceSelect(int button);
    void UpdateBuyPlaceSelect(int button);
    void UpdateObjList();
    void UpdateSendStockConfirm();
    void UpdateBuyCancelConfirm();
    void UpdateShopPrepareWait();
    void UpdateDestroy();

    void FlushCommand();
    void OnComUI(const class RoomComUI& command);
    void StopCamera();
    void SetCameraControllable(bool on);
    void EnterStep(eStep step);
    void EnterBuyCompleteConfirm();
    void EnterSendStockOverCancel();
    void EnterBuyCancel();
    void BuyPlacedAmount(int amount);
    void ShopStart();
    /// Buys pieces a shop hand-over names, or places stored ones.
    void TakeHandOver(bool isBuy);
    void ObjPlacement();
    void SwapBedding();
    void SwapWallModel(bool buy, Callback<> callback);
    void SwapFloorModel(bool buy, Callback<> callback);
    void SwapBackground(bool buy, Callback<> callback);
    void ShowSwapHaveNumOver(const std::string& name);
    /// The piece of a floor, wall or background category that the room has now; -1 when none.
    int64_t CurrentPartMngID(eRoomObjectCategory category) const;

    // The builder's reports.
    void OnSelectObject(const Handle<class IRoomObjectControll>& obj, bool menuFlag);
    void OnUnSelectObject();
    void OnSelectingObjectCanPlacement();
    void OnSelectingObjectCanNotPlacement();
    void OnObjectDragStart();
    void OnObjectDragEnd();

    // The room screen's reports.
    void OnClickTownButton();
    void OnClickBackButton_Selecting();
    void OnDecideLiveChara(const std::vector<int64_t>& ids);
    void OnCloseSchedule();
    void OnClickRoomChangeCallBack();
    void OnConfirmRoomChange(int btn);
    void OnClosedWindow_ConfirmPutAway(int btn);
    void OnConfirmStoreAll(int btn);
    void OnLimitExtend(bool isSuccess);

    int StockCount() const;
    int StockLimit() const;

    eStep m_Step = eStep::Idle;
    ePlacementType m_PlacementType = ePlacementType::Invalid;
    /// Scene objects.
    Handle<RoomGameCamera> m_GameCamera;
    Handle<RoomBuilder> m_Builder;
    Handle<RoomEnvEffectManager> m_EnvEffectManager;
    /// Found as the screens are initialised.
    Handle<class RoomUI> m_UI;
    Handle<RoomShopListUI> m_ShopUI;
    eSceneID m_NextSceneID = eSceneID::None;
    eRoomObjectCategory m_Category{};
    int m_ObjID = 0;
    int64_t m_ObjManageID = -1;
    /// Pieces of a purchase that places one.
    int m_ObjNum = 0;
    /// The ordinal of the piece being placed in a multi-piece placement, from 1.
    int m_EditingObjNum = 1;
    int m_EditingObjMax = 1;
    std::vector<GreetData> m_GreetDataStackList;
    /// -1 for the player's own room.
    int64_t m_PlayerID = -1;
    Ref<RoomObjShopList> m_RoomObjShopList;
    std::unique_ptr<RoomComManager> m_ComEvent;
    /// The send-to-stock window was opened and is waiting for its answer.
    bool m_IsWindowAnswerPending = false;
};
