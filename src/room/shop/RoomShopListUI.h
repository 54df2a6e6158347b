#pragma once

// The RoomShopListUI family: the room shop list screen and what it shows:
//   RoomShopListUI        the screen: the list, then the shop's confirmation, the amount, the stock-limit offer and
//                         the sale, ending back where it came from or in the room with a piece to place
//   RoomObjListWindow     the list of stored pieces, of stored beds, or of the shop's offer
//   RoomObjListItem       one cell of the list
//   RoomShopConfirmGroup  a piece of the shop, with the buttons to store it or place it

#include "room/RoomEnums.h"
#include "room/RoomObjListBackupParam.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"

class AnimUIPlayer;
class CustomButton;
class RoomBuilder;
class RoomObjBuyWindow;
class RoomObjHaveList;
class RoomObjInfo;
class RoomObjShopList;
class RoomObjectIcon;
class Text;
struct RoomShopObjData;

class RoomObjListItem : public Component {
    COMPONENT(RoomObjListItem, Component);

public:
    enum class eMode { Have, Shop };
    enum class eChoice { Placement, Sell, Buy };

    void Apply(eMode mode, eRoomObjectCategory category, int objID, int cost, bool isSale, bool isPickup,
               bool swapBedding);
    /// The cell's choice, with its piece.
    Callback<eChoice, eRoomObjectCategory, int> OnChoose;
    eRoomObjectCategory Category() const { return m_Category; }
    int ObjID() const { return m_ObjID; }

    void OnPlacementButtonCallBack();
    void OnSellButtonCallBack();
    void OnBuyButtonCallBack();

private:
    Handle<RoomObjectIcon> m_Icon;
    Handle<Text> m_NameTextObj;
    Handle<Text> m_HaveNumTextObj;
    Handle<Text> m_CostTextObj;
    Handle<Text> m_SalePriceTextObj;
    Handle<Node> m_HaveObj;
    Handle<Node> m_ShopObj;
    Handle<CustomButton> m_PlacementButton;
    Handle<CustomButton> m_BuyButton;
    Handle<CustomButton> m_SellButton;
    Handle<Node> m_SaleIconObj;
    Handle<Node> m_PickupIconObj;
    eRoomObjectCategory m_Category{};
    int m_ObjID = -1;
};

class RoomObjListWindow : public UIGroup {
    COMPONENT(RoomObjListWindow, UIGroup);

public:
    using eMode = RoomObjListBackupParam::eMode;
    enum class eButton { None, Placement, Sell, Buy };
    /// The most cells the list shows at once.
    static constexpr int CELL_MAX = 48;

    RoomObjListWindow();
    ~RoomObjListWindow() override;

    void Setup(Ref<RoomObjShopList> shopList);
    using UIGroup::Open;
    void Open(eMode mode);
    void Close() override;
    void Apply();
    void ChangeCategory(int tabIdx);
    /// Tab 0 shows every category; tab i the category i - 1.
    static int CategoryToTabIdx(eRoomObjectCategory category) { return ToInt(category) + 1; }

    eButton SelectButton() const { return m_SelectButton; }
    int SelectObjID() const { return m_SelectObjID; }
    eRoomObjectCategory SelectObjCategory() const { return m_SelectObjCategory; }
    eMode Mode() const { return m_Mode; }
    /// Closed by a choice or by its close button since the last Open; a list still loading is not.
    bool IsClosed() const { return m_IsClosed && IsHideOrOut(); }
    /// The cells shown, for the journeys.
    const std::vector<Handle<RoomObjListItem>>& Cells() const { return m_Cells; }

    void OnCloseButtonCallBack();
    /// Opens the list once its entries are at hand; its screen calls it each frame, as a hidden group sleeps.
    void UpdatePrepare();

private:
    void ApplyScroll();
    void OnChoose(eButton button, eRoomObjectCategory category, int objID);

    eMode m_Mode = eMode::Have;
    eButton m_SelectButton = eButton::None;
    int m_SelectObjID = -1;
    eRoomObjectCategory m_SelectObjCategory{};
    std::unique_ptr<RoomObjHaveList> m_HaveList;
    Ref<RoomObjShopList> m_ShopList;
    Handle<Text> m_TitleText;
    Handle<Text> m_PlacementNumText;
    Handle<Text> m_StoreNumText;
    Handle<Text> m_HaveGoldText;
    /// Where the cells go, and the cell that each is made from.
    Handle<Node> m_Grid;
    Handle<Node> m_CellTemplate;
    std::vector<Handle<RoomObjListItem>> m_Cells;
    int m_TabIdx = 0;
    bool m_IsDonePrepare = false;
    bool m_IsClosed = false;
};

class RoomShopConfirmGroup : public UIGroup {
    COMPONENT(RoomShopConfirmGroup, UIGroup);

public:
    using UIGroup::Open;
    enum class eButton { None, Close, Store, Place };

    void Open(const RoomShopObjData& entry, Callback<> onClose);
    void Open(eRoomObjectCategory category, int objID, int64_t amount, Callback<> onClose);
    eButton SelectButton() const { return m_SelectButton; }

    void OnClickStoreButtonCallBack();
    void OnClickPlaceButtonCallBack();
    void OnClickCloseButtonCallBack();

protected:
    void OnFinishFinalize() override;

private:
    Handle<RoomObjInfo> m_RoomObjInfo;
    Handle<CustomButton> m_PlacementButton;
    Handle<CustomButton> m_StoreButton;
    eButton m_SelectButton = eButton::None;
    Callback<> m_CloseAction;
};

class RoomShopListUI : public MenuUIBase {
    COMPONENT(RoomShopListUI, MenuUIBase);

public:
    enum class eStep {
        Hide,
        In,
        Idle,
        Confirm,
        NumSelect,
        NumSelectStock,
        LimitExtend,
        LimitExtendFail,
        BuyResponseWait,
        Sale,
        SaleResponseWait,
        Out,
        End
    };
    enum class eTransit { None, Back, Room };

    /// Without a builder (the shop scene) purchases send no room.
    void Setup(Ref<RoomObjShopList> shopList, Handle<RoomBuilder> builder);
    void SetMode(RoomObjListWindow::eMode mode) { m_Mode = mode; }
    RoomObjListWindow::eMode GetMode() const { return m_Mode; }
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    bool IsOpen() const { return m_Step != eStep::Hide && m_Step != eStep::End; }
    eTransit Transit() const { return m_Transit; }
    eStep Step() const { return m_Step; }
    bool CheckSwap(int64_t objMngID) const;
    int selectNum() const { return m_SelectNum; }

    void OnCloseBuyWindow();
    void OnResponseBuy(const std::optional<std::vector<int64_t>>& mngIDs);
    void OnResponseSale();

private:
    void Update() override;
    void ChangeStep(eStep step);
    void UpdateIdle();
    void UpdateConfirm();
    void UpdateNumSelect();
    void UpdateNumSelectStock();
    void UpdateSale();
    void EnterNumSelectStock();
    void StartBuy();
    void HandOver(bool isBuy);
    void OnLimitExtend(bool isSuccess);
    bool IsBuyWindowDone() const;

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<RoomObjListWindow> m_ObjListGroup;
    Handle<RoomObjBuyWindow> m_BuyWindow;
    int m_SelectNum = 0;
    /// -1 while the amount window has not answered.
    int m_SelectBuyWindowButton = -1;
    Handle<RoomShopConfirmGroup> m_ConfirmGroup;
    RoomObjListWindow::eMode m_Mode = RoomObjListWindow::eMode::Shop;
    Handle<RoomBuilder> m_builder;
    eTransit m_Transit = eTransit::None;
    Ref<RoomObjShopList> m_ShopList;
    /// No amount window was opened: the choice stands as if it had answered yes.
    bool m_IsBuyWindowSkipped = false;
};
