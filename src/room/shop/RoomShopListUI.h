#pragma once

// The RoomShopListUI family: the room shop list screen and what it shows:
//   RoomShopListUI        the screen: the list, then the shop's confirmation, the amount, the stock-limit offer and
//                         the sale, ending back where it came from or in the room with a piece to place
//   RoomObjListWindow     the list of stored pieces, of stored beds, or of the shop's offer
//   RoomObjectItemData    one entry of the list
//   RoomObjListItem       one cell of the list
//   RoomObjScroll         the recycled grid of the cells
//   RoomShopConfirmGroup  a piece of the shop, with the buttons to store it or place it

#include "room/RoomEnums.h"
#include "room/RoomObjListBackupParam.h"
#include "room/ui/RoomObjWindows.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"
#include "ui/widgets/list/ScrollViewBase.h"

class AnimUIPlayer;
class CustomButton;
class RoomBuilder;
class RoomObjBuyWindow;
class RoomObjHaveList;
class RoomObjInfo;
class RoomObjShopList;
class RoomObjectIcon;
class ScrollViewBase;
class TabGroup;
class TutorialTarget;
class Text;
struct RoomShopObjData;

/// One entry of the furniture list: a kind of piece in the stock, or one that the shop sells.
class RoomObjectItemData : public ScrollItemData {
public:
    enum class eMode { Have, Shop };
    using Choice = Callback<eRoomObjectCategory, int>;

    eMode m_Mode = eMode::Have;
    eRoomObjectCategory m_ObjCategory = eRoomObjectCategory::Appliances;
    int m_ObjID = -1;
    /// Of one piece, with any bargain.
    int m_Cost = 0;
    bool m_IsSale = false;
    bool m_IsPickup = false;
    /// The stored bed is to take the place of the one in the room.
    bool m_SwapBedding = false;
    Choice OnPlacement;
    Choice OnSell;
    Choice OnBuy;

    void OnPlacementButtonCallBack() { Raise(OnPlacement); }
    void OnSellButtonCallBack() { Raise(OnSell); }
    void OnBuyButtonCallBack() { Raise(OnBuy); }

private:
    void Raise(const Choice& choice) const {
        if (choice) {
            choice(m_ObjCategory, m_ObjID);
        }
    }
};

class RoomObjListItem : public ScrollItemIcon {
    COMPONENT(RoomObjListItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;
    /// During the room tutorial: the arrow points at the cell's buy button, which stands above the cover.
    void SetAttachCanvas();
    eRoomObjectCategory Category() const;
    int ObjID() const;

    void OnPlacementButtonCallBack();
    void OnSellButtonCallBack();
    void OnBuyButtonCallBack();

private:
    Ref<RoomObjectItemData> Entry() const { return m_Data.As<RoomObjectItemData>(); }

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
    Handle<TutorialTarget> m_TutorialTarget;
};

/// The grid of the list: a plain recycled grid, one cell to a row unless its layout asks for more.
class RoomObjScroll : public ScrollViewBase {
    COMPONENT(RoomObjScroll, ScrollViewBase);
};

class RoomObjListWindow : public UIGroup {
    COMPONENT(RoomObjListWindow, UIGroup);

public:
    using eMode = RoomObjListBackupParam::eMode;
    enum class eButton { None, Placement, Sell, Buy };
    /// Tab 0 and one for each category up to the background; the message boards have none.
    static constexpr int TAB_NUM = 14;

    RoomObjListWindow();
    ~RoomObjListWindow() override;

    void Setup(Ref<RoomObjShopList> shopList);
    using UIGroup::Open;
    void Open(eMode mode);
    void Close() override;
    void Apply();
    void UpdateTabStatus();
    void ChangeCategory(int tabIdx);
    /// Where the player left this mode's list: its tab, and its scroll position for the next list made.
    void RestoreBackupScrollAndTabIdx();
    void BackupScroll();
    void BackupTabIdx();
    /// Tab 0 shows every category; tab i the category i - 1.
    static int CategoryToTabIdx(eRoomObjectCategory category) { return ToInt(category) + 1; }

    eButton SelectButton() const { return m_SelectButton; }
    int SelectObjID() const { return m_SelectObjID; }
    eRoomObjectCategory SelectObjCategory() const { return m_SelectObjCategory; }
    eMode Mode() const { return m_Mode; }
    /// Closed by a choice or by its close button since the last Open; a list still loading is not.
    bool IsClosed() const { return m_IsClosed && IsHideOrOut(); }
    /// The entries of the shown tab, in their order.
    const std::vector<Ref<ScrollItemData>>& Entries() const;
    const Handle<TabGroup>& Tabs() const { return m_TabGroup; }

    void OnCloseButtonCallBack();
    void OnClickTabCallBack(int tabIdx) { ChangeCategory(tabIdx); }
    void OnClickFilterButtonCallback();
    void OnExecuteFilter();
    /// Opens the list once its entries are at hand; its screen calls it each frame, as a hidden group sleeps.
    void UpdatePrepare();

private:
    void ApplyScroll();
    void OnChoose(eButton button, eRoomObjectCategory category, int objID);
    /// The saved filter of the shown list is narrowing it.
    bool IsFilterInUse() const;
    void UpdateTutorialArrow();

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
    Handle<ScrollViewBase> m_Scroll;
    Handle<TabGroup> m_TabGroup;
    Handle<CustomButton> m_CloseButton;
    Handle<CustomButton> m_FilterButton;
    bool m_IsDonePrepare = false;
    bool m_IsClosed = false;
    /// The tutorial's arrow was put on the first cell.
    bool m_IsOpenTutorial = false;
    /// A scroll position waiting for the entries; below 0 none.
    float m_BackupScrollRateReserve = -1;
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
    void LateUpdate() override;

private:
    Handle<RoomObjInfo> m_RoomObjInfo;
    Handle<CustomButton> m_PlacementButton;
    Handle<CustomButton> m_StoreButton;
    /// On the place button: lifted over the room tutorial's cover.
    Handle<TutorialTarget> m_TutorialTarget;
    eButton m_SelectButton = eButton::None;
    Callback<> m_CloseAction;
    /// The room tutorial has been led past the place button.
    bool m_AttachedCanvas = false;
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
    RoomObjBuyWindow::eButton selectBuyWindowButton = RoomObjBuyWindow::eButton::Invalid;
    Handle<RoomShopConfirmGroup> m_ConfirmGroup;
    RoomObjListWindow::eMode m_Mode = RoomObjListWindow::eMode::Shop;
    Handle<RoomBuilder> m_builder;
    eTransit m_Transit = eTransit::None;
    Ref<RoomObjShopList> m_ShopList;
    /// No amount window was opened: the choice stands as if it had answered yes.
    bool m_IsBuyWindowSkipped = false;
};
