#pragma once

#include "room/RoomEnums.h"
#include "room/scene/IRoomScene.h"
#include "room/ui/RoomGreet.h"
#include "ui/framework/MenuUIBase.h"

class ADVButton;
class AnimUIPlayer;
class CustomButton;
class RoomBuilder;
class RoomFriendInfo;
class RoomFriendListWindow;
class RoomGreet;
class RoomMain;
class RoomMainWindow;
class RoomObjBuyWindow;
class RoomObjCancelSendStockWindow;
class RoomObjConfirmWindow;
class RoomObjInfoWindow;
class RoomObjSelectWindow;
class RoomShopListUI;
class ScheduleWindow;
class SlideMenu;
class SpecialTweet;
class UIGroup;
class UIRaycastChecker;
class UIStateController;
class Text;

/// The room screen over the room: the main buttons, the greeting bubble, the bar of the selected piece and the
/// windows about a piece, the schedule window, the friend's header in a friend's room, and the mode in which the
/// interface steps aside. It decides nothing about the room: the room scene drives it and reads back what the player
/// chose.
class RoomUI : public MenuUIBase, public IRoomUI {
    COMPONENT(RoomUI, MenuUIBase);

public:
    enum class eUIState { Hide, In, Out, End, Main, Select, Window, Greet, Schedule, ObjSelect, UIHide, Num };
    enum class eRoomTutorialStep { None, OpenSlide, OpenShop };

    /// One greeting waiting to be shown, for one or more characters.
    struct GreetRequest {
        /// Seconds a greeting may wait.
        static constexpr float LIFE = 600;
        std::vector<int64_t> m_CharaMngIDs;
        RoomGreet::eCategory m_Category = RoomGreet::eCategory::None;
        float m_StockTime = 0;
    };

    /// `playerID` is -1 for the player's own room.
    void Setup(Handle<RoomMain> owner, Handle<RoomShopListUI> shopUI, int64_t playerID);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return UIState() == eUIState::End; }
    void Destroy() override;
    eUIState UIState() const;
    bool IsPlayerRoom() const { return m_IsPlayerRoom; }

    void OpenMainWindow();
    /// Off puts the invisible blocker over the room, so that its objects take no touch.
    void SetEnableObjInput(bool flg);
    void SetEnableGreet(bool flg) { m_IsEnableOpenGreet = flg; }
    void RequestGreet(int64_t charaMngID, RoomGreet::eCategory category);
    void OpenGreet();
    const std::vector<GreetRequest>& Greetings() const { return m_GreetStack; }

    void OpenSelectWindowInfo(eRoomObjectCategory category, int objID);
    void OpenSelectWindowEdit(eRoomObjectCategory category, int objID, bool isMove, int editingObjMax);
    void OpenSelectWindowBuy(eRoomObjectCategory category, int objID, int editingObjMax);
    void OpenSelectWindowMission();
    void CloseSelectWindow();
    void SetEditingNumSuffix(int idx, int max);
    void SetEnablePlacementButton(bool flg);
    void OpenObjInfoWindow(eRoomObjectCategory category, int roomObjID);
    bool IsObjInfoWindowEnd() const;
    /// A confirmation that offers to place another piece only when the player can afford one more at the shop's price.
    void OpenObjConfirmWindow(eRoomObjectCategory category, int roomObjID, int mode, Callback<int> onClose);
    /// The store confirmation: the answer's footer button goes to `onClose` (0 yes).
    void OpenObjConfirmWindow2(eRoomObjectCategory category, int roomObjID, int mode, Callback<int> onClose);
    void OpenScheduleWindow(int roomIdx, const std::vector<int64_t>& liveCharaMngIDs,
                            const Handle<RoomBuilder>& builder);
    void DecideScheduleCharaChange();
    /// The panel from which the player picks a bed.
    void OpenObjSelectGroup();
    void CloseObjSelectGroup();
    /// Plays one of the character's tweets on the overlay.
    void OpenSpecial(int64_t mngID, int tweetID);

    const Handle<RoomObjSelectWindow>& GetRoomObjSelectWindow() const { return m_SelectWindow; }
    const Handle<RoomObjCancelSendStockWindow>& GetRoomObjCancelSendStockWindow() const {
        return m_RoomObjCancelSendStockWindow;
    }
    Handle<UIGroup> GetObjConfirmWindow() const;
    Handle<UIGroup> GetObjInfoWindow() const;
    const Handle<RoomObjBuyWindow>& GetObjBuyWindow() const { return m_ObjBuyWindow; }
    /// The room screen offers no story: there is no such button.
    Handle<ADVButton> GetADVButton() const { return {}; }

    bool IsUIHide() const { return UIState() == eUIState::UIHide; }
    /// Whether the back key cancels something of the room now, or already did in this frame: the header's back then
    /// leaves the room alone, whichever of the two saw the key first.
    bool OwnsBackKey() const;
    bool IsOpenScheduleWindow() const override { return UIState() == eUIState::Schedule; }
    bool CheckRaycast() const override;
    void StartUIHide() override;
    void EndUIHide(bool forceEnd) override;
    void RefreshTutorialStep();
    void SetInteractableAllButton(bool flg);
    static std::string GetEditNumberSuffix(int idx, int max);

    // Buttons of the layout.
    void OnClickMoveButtonCallBack() { OnClickMoveButton(); }
    void OnClickInfoButtonCallBack() { OnClickInfoButton(); }
    void OnClickPutAwayButtonCallBack() { OnClickPutAwayButton(); }
    void OnClickPlaceButtonCallBack() { OnClickPlacementButton(); }
    void OnClickBuyButtonCallBack() { OnClickBuyButton(); }
    void OnClickFlipButtonCallBack() { OnClickFlipButton(); }
    void OnClickPlaceCancelButtonCallBack() { OnClickPlaceCancelButton(); }
    void OnClickCancelObjSelect();
    /// Leaving the placement of a piece from the storage, or of one from the shop: back to the list.
    void OnClickBackButtonCallBack_StoreEdit();
    void OnClickBackButtonCallBack_ShopEdit();
    void OnClickHaveButtonCallBack();
    void OnClickShopButtonCallBack();
    void OnClickStoreAllButtonCallBack() { OnClickStoreAllButton(); }
    void OnClickScheduleButtonCallBack() { OnClickScheduleButton(); }
    void OnClickHideButtonCallBack();
    void OnClickRoomChangeButtonCallBack() { OnClickRoomChangeButton(); }
    void OnClickBackButtonCallBack_Main() { OnClickTownButton(); }
    void OnClickBackButtonCallBack_Selecting() { OnClickBackButton_Selecting(); }
    void OnReturnPlayerRoomButtonCallBack();
    void OpenFriendListWindow();
    /// Opens or closes the side menu of the player's own room.
    void ToggleSlideMenu();
    Handle<SlideMenu> GetSlideMenu() const;
    eRoomTutorialStep TutorialStep() const { return m_TutorialStep; }

    Event<> OnClickTownButton;
    Event<> OnClickBackButton_Selecting;
    Event<> OnCloseGreet;
    Event<> OnCancelSelectBed;
    Event<const std::vector<int64_t>&> OnDecideLiveCharas;
    Event<> OnClickScheduleButton;
    Event<> OnClosedScheduleWindow;
    Event<> OnClickStoreAllButton;
    Event<> OnClickRoomChangeButton;
    Event<> OnClickFriendRoomButton;
    Event<> OnOpenObjList;
    // Raised by the select bar's buttons; the room scene polls the bar's choice instead.
    Event<> OnClickMoveButton;
    Event<> OnClickInfoButton;
    Event<> OnClickPutAwayButton;
    Event<> OnClickPlacementButton;
    Event<> OnClickBuyButton;
    Event<> OnClickFlipButton;
    Event<> OnClickPlaceCancelButton;

private:
    void Update() override;
    void LateUpdate() override;
    bool ChangeUIState(eUIState state);
    void UpdateUIHide();
    /// While a piece is being placed, the back key cancels the placement.
    void UpdateSelectBackKey();
    void OnDecideLiveMember();
    void OnCloseScheduleCallBack();
    void OnRoomChangeCallBack();
    void OnCloseGreetCallBack();
    void OpenShopList(int mode);

    Handle<UIStateController> m_StateController;
    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    /// Left empty in our layout: nothing in the game writes a clock on this screen, and an empty label would only
    /// show a blank where a time belongs.
    Handle<Text> m_ClockTextObj;
    Handle<RoomMainWindow> m_MainWindow;
    /// The greeting bubble and its line.
    Handle<RoomGreet> m_Greet;
    Handle<RoomObjSelectWindow> m_SelectWindow;
    Handle<RoomObjInfoWindow> m_ObjInfoWindow;
    Handle<RoomObjConfirmWindow> m_ObjConfirmWindow;
    /// Left empty in our layout: every amount is asked by the shop list screen's own window, which the room opens for
    /// a purchase, a sale or a placing from the stock, and nothing reads this one; a second copy would never open.
    Handle<RoomObjBuyWindow> m_ObjBuyWindow;
    /// The panel from which a bed is picked.
    Handle<UIGroup> m_ObjSelectGroup;
    Handle<ScheduleWindow> m_ScheduleWindow;
    Handle<UIGroup> m_UIHideGroup;
    Handle<RoomFriendInfo> m_FriendInfo;
    Handle<RoomFriendListWindow> m_FriendListWindow;
    Handle<CustomButton> m_HideButton;
    Handle<CustomButton> m_RoomChangeButton;
    Handle<Node> m_ReturnButton;
    Handle<Node> m_SlideMenu;
    Handle<Node> m_Invisible;
    Handle<SpecialTweet> m_SpecialTweet;
    Handle<CustomButton> m_SlideButton;
    Handle<CustomButton> m_ShopButton;
    Handle<UIRaycastChecker> m_RaycastCheck;
    Handle<RoomObjCancelSendStockWindow> m_RoomObjCancelSendStockWindow;
    bool m_IsPlayerRoom = true;
    std::vector<GreetRequest> m_GreetStack;
    bool m_IsEnableOpenGreet = false;
    Handle<RoomMain> m_Owner;
    bool m_IsUIHideSelf = false;
    /// The frame in which the back key last cancelled something here.
    int64_t m_BackKeyFrame = -1;
    float m_UIHideCount = 0;
    Handle<RoomShopListUI> m_ShopUI;
    eRoomTutorialStep m_TutorialStep = eRoomTutorialStep::None;
    /// The tutorial's arrow is to be put on its button late in the frame.
    bool m_IsDirtyTutorialUI = false;
};
