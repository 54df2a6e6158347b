#pragma once

// The RoomObjWindows family: the windows about one room object, opened by the room screen and by the room shop list
// screen, and the room screen's friend windows:
//   RoomObjSelectWindow           the bar of the selected piece, with the buttons of what may be done to it
//   RoomObjInfo, RoomObjInfoWindow  a piece's information, and the window that shows it
//   RoomObjBuyWindow              how many pieces to buy, sell or place, with the gold before and after
//   RoomObjConfirmWindow          yes or no about one piece (store it), or a notice about a purchase
//   RoomObjCancelSendStockWindow  whether bought pieces go to the stock, or a purchase stops
//   RoomFriendInfo                the header of a friend's room
//   RoomFriendListWindow          the friends and guests whose rooms may be visited

#include "menu/friends/MenuFriendListItem.h"
#include "room/RoomEnums.h"
#include "ui/framework/UIGroup.h"

class TutorialTarget;

class AnimUIPlayer;
class CustomButton;
class ImageNumbers;
class NumberSelect;
class RoomObjectIcon;
class ScrollViewBase;
class TemplateCloner;
class Text;

class RoomObjSelectWindow : public UIGroup {
    COMPONENT(RoomObjSelectWindow, UIGroup);

public:
    enum class eMode { Info, Edit, Buy };
    enum class eButton { None, Info, Move, PutAway, Placement, Buy, Flip, Cancel, SendStock };

    void OpenInfo(eRoomObjectCategory category, int objID);
    void OpenEdit(eRoomObjectCategory category, int objID, const std::string& nameSuffix, bool canFlip);
    void OpenBuy(eRoomObjectCategory category, int objID, const std::string& nameSuffix, bool canFlip);
    void OpenMission();
    void Close() override;
    void ChangeNameSuffix(const std::string& suffix);
    /// The builder reports whether the piece fits where it stands.
    void SetPlaceButtonEnable(bool flg);
    /// In a friend's room nothing may be changed.
    void SetFriendmode(bool flg);

    eButton SelectButton() const { return m_SelectButton; }
    void ResetSelectButton() { m_SelectButton = eButton::None; }

    void OnClickInfoButton() { m_SelectButton = eButton::Info; }
    void OnClickMoveButton() { m_SelectButton = eButton::Move; }
    void OnClickPutAwayButton() { m_SelectButton = eButton::PutAway; }
    void OnClickPlacementButton() { m_SelectButton = eButton::Placement; }
    void OnClickBuyButton() { m_SelectButton = eButton::Buy; }
    void OnClickFlipButton() { m_SelectButton = eButton::Flip; }
    void OnClickCancelButton() { m_SelectButton = eButton::Cancel; }
    void OnClickSendStockButton() { m_SelectButton = eButton::SendStock; }
    const Handle<CustomButton>& GetEditCancelButton() const { return m_EditCancelButton; }
    const Handle<CustomButton>& GetSendStockButton() const { return m_SendStockButton; }

    /// The bar and its name and button sets have all come in; have all gone.
    bool CheckInEnd() override;
    bool CheckOutEnd() override;

private:
    /// Closes the global header, keeping its back-button callback until `Close`; once however often it is reopened.
    void HideHeader();
    /// Brings in the name and one button set (or none), and takes the other sets away.
    void Show(const Handle<AnimUIPlayer>& buttons, const std::string& name);
    void SetFlip(const Handle<AnimUIPlayer>& buttons, const Handle<CustomButton>& flip, eRoomObjectCategory category,
                 int objID, bool canFlip);

    eButton m_SelectButton = eButton::None;
    Handle<Text> m_ObjName;
    Handle<CustomButton> m_PlacementButton;
    Handle<CustomButton> m_BuyButton;
    Handle<CustomButton> m_FlipButton;
    Handle<CustomButton> m_EditCancelButton;
    Handle<CustomButton> m_BuyFlipButton;
    Handle<CustomButton> m_BuyCancelButton;
    Handle<CustomButton> m_SendStockButton;
    Handle<AnimUIPlayer> m_TextAnim;
    Handle<AnimUIPlayer> m_InfoButtonsAnim;
    Handle<AnimUIPlayer> m_EditButtonsAnim;
    Handle<AnimUIPlayer> m_BuyButtonsAnim;
    std::vector<Handle<CustomButton>> m_FriendInvalidButtons;
    /// The header's back while the bar hides the header; none otherwise.
    std::optional<Event<bool>> m_SavedBackButtonCallBack;
    std::string m_EditingObjName;
};

/// A piece's name, picture, description, owned count, size and prices.
class RoomObjInfo : public Component {
    COMPONENT(RoomObjInfo, Component);

public:
    void Apply(eRoomObjectCategory category, int objID, int64_t buyPrice);
    void Destroy();

private:
    Handle<Text> m_NameText;
    Handle<Text> m_Descript;
    Handle<Text> m_HaveNumText;
    Handle<Text> m_SizeText;
    Handle<Text> m_BuyPriceText;
    Handle<Text> m_SalePriceText;
    Handle<RoomObjectIcon> m_Icon;
};

class RoomObjInfoWindow : public UIGroup {
    COMPONENT(RoomObjInfoWindow, UIGroup);

public:
    using UIGroup::Open;
    void Open(eRoomObjectCategory category, int objID);
    void OnClickCloseButtonCallBack() { Close(); }

private:
    Handle<RoomObjInfo> m_ObjInfo;
};

class RoomObjBuyWindow : public UIGroup {
    COMPONENT(RoomObjBuyWindow, UIGroup);

public:
    using UIGroup::Open;
    enum class eMode { BuySendStockNumSelect, BuyPlaceNumSelect, SellNumSelect, PlaceNumSelect };
    enum class eButton { Invalid = -1, Yes, No };

    /// `amount` is the unit price offered.
    void Open(eRoomObjectCategory category, int objID, int64_t amount, eMode mode, Callback<> onClose);
    int GetSelectNum() const;
    eButton SelectButton() const { return m_SelectButton; }
    void ApplyUseGold(int64_t priceChange);
    /// The most that may be chosen in that mode, before the selector's own cap.
    static int MaxSelectable(eRoomObjectCategory category, int objID, int64_t unitPrice, eMode mode);

    void OnChangeCurrentNumCallBack();
    void OnClickYesButtonCallBack();
    void OnClickNoButtonCallBack();

protected:
    void OnFinishFinalize() override;
    void Update() override;

private:
    Handle<RoomObjectIcon> m_RoomObjectIcon;
    Handle<Text> m_ObjNameTextObj;
    Handle<Text> m_BeforeGoldObj;
    Handle<Text> m_AfterGoldObj;
    Handle<Text> m_TitleText;
    Handle<Text> m_ConfirmTextBuy;
    /// The placing question, where the layout gives it a label of its own.
    Handle<Text> m_ConfirmTextPlace;
    /// The panel of the number selector.
    Handle<Node> m_NumSelectObj;
    Handle<NumberSelect> m_NumSelect;
    Handle<CustomButton> m_YesButton;
    /// The gold of a purchase or a sale, and what only placing shows; either may be absent.
    Handle<Node> m_BuyObject;
    Handle<Node> m_PlaceObject;
    eMode m_Mode = eMode::BuySendStockNumSelect;
    int64_t m_Amount = 0;
    Callback<> m_CloseAction;
    eButton m_SelectButton = eButton::Invalid;
    /// On the Yes button: lifted over the room tutorial's cover.
    Handle<TutorialTarget> m_TutorialTarget;
    /// The tutorial's arrow goes to the Yes button in the next frame, once the window stands.
    bool m_IsReserveAttach = false;
};

class RoomObjConfirmWindow : public UIGroup {
    COMPONENT(RoomObjConfirmWindow, UIGroup);

public:
    using UIGroup::Open;
    enum class eMode { Store, BuyAndPlacement, BuyAndStock, Sell };
    /// The footer of a purchase placed: its close, and the way on to place another piece.
    static constexpr int FOOTER_NEXT_PLACEMENT = 1;

    /// `onClose` hears the footer button pressed: 0 for yes or close.
    void Open(eRoomObjectCategory category, int objID, eMode mode, bool enableNextPlacement, Callback<int> onClose);
    /// Any footer button closes the window.
    void OnClickFooterButtonCallBack();
    /// Whether the opener allowed another piece to be placed after this purchase.
    bool IsEnableNextPlacement() const { return m_IsEnableNextPlacement; }

protected:
    void OnFinishFinalize() override;

private:
    Handle<RoomObjectIcon> m_RoomObjectIcon;
    Handle<Text> m_ObjNameTextObj;
    Handle<Text> m_ConfirmText;
    Callback<int> m_CloseAction;
    int m_Answer = -1;
    bool m_IsEnableNextPlacement = false;
};

class RoomObjCancelSendStockWindow : public UIGroup {
    COMPONENT(RoomObjCancelSendStockWindow, UIGroup);

public:
    using UIGroup::Open;
    enum class eType { SendStock, CancelSendStock, CancelBuy };

    void Open(eType type, eRoomObjectCategory category, int objID, int amount, Callback<> onClose);
    /// Closed after an Open, its answer ready.
    bool IsClosed() const { return m_IsClosed; }
    /// The footer button pressed: 0 for yes (or the notice's close), 1 for no.
    int Answer() const { return m_Answer; }
    /// Any footer button closes the window.
    void OnClickFooterButtonCallBack();

protected:
    void OnFinishFinalize() override;

private:
    Handle<RoomObjectIcon> m_RoomObjectIcon;
    Handle<Text> m_ObjNameTextObj;
    Handle<Text> m_ConfirmText;
    Handle<Text> m_NumberText;
    Callback<> m_CloseAction;
    int m_Answer = -1;
    bool m_IsClosed = false;
};

/// The friend whose room is shown: the face of the friend's leader, the name and the level.
class RoomFriendInfo : public Component {
    COMPONENT(RoomFriendInfo, Component);

public:
    void Apply(int64_t playerID);

private:
    Handle<TemplateCloner> m_IconCloner;
    Handle<Text> m_NameText;
    Handle<ImageNumbers> m_Rank;
};

/// The friends, guests and friend requests of the player, each with the buttons of its relation and a visit to the
/// room. Fetched afresh on every opening.
class RoomFriendListWindow : public UIGroup {
    COMPONENT(RoomFriendListWindow, UIGroup);

public:
    using UIGroup::Open;
    /// Its argument changes nothing: the list is always fetched.
    void Open(bool request);
    void OnResponse_GetAll(bool isError);
    /// What an entry's button did: a visit changes the room, anything else rebuilds the list from the friend service.
    void OnActionResponse(MenuFriendListItem::eAction action);
    void OnCloseButtonCallBack() { Close(); }
    const Handle<ScrollViewBase>& Scroll() const { return m_Scroll; }
    /// Raised once a friend's room was chosen; the friend's player id is handed over already.
    Event<> OnRoomChange;

private:
    Handle<ScrollViewBase> m_Scroll;
    bool m_IsSoundHooked = false;
};
