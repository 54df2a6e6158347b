#pragma once

#include "gacha/select/UIGachaData.h"
#include "ui/framework/MenuUIBase.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class AnimUIPlayer;
class CustomButton;
class Gacha;
class GachaBannerItemData;
class GachaBonusListWindow;
class GachaButton;
class GachaDetailGroup;
class GachaDrawPointConfirmWindow;
class GachaDrawPointExchangedWindow;
class GachaDrawPointSelectWindow;
class GachaInfoBannerScrollView;
class GachaRateTicketWindow;
class GachaState_Main;
class Image;
class RowLayout;
class InfiniteScrollEx;
class Sprite;
class SpriteHandler;
class Text;
class UIGroup;
class VariableIcon;
class WebViewGroup;

/// The first screen of the gacha: every lottery as a large looping banner and as a row of the list beside it, and
/// the draw buttons, prices, period and counts of the current one. A pressed button only names a lottery and a way
/// of drawing it; the scene's state checks and sends the draw.
class GachaSelectUI : public MenuUIBase {
    COMPONENT(GachaSelectUI, MenuUIBase);

public:
    using UIGachaData = ::UIGachaData;
    using eCostPattern = ::eCostPattern;

    enum class eStep { Hide, Prepare, In, Idle, Out, Clean, End };
    enum class eBannerListLockState { None, Unlock, Lock };
    /// Which of the two scrolls is being dragged.
    enum class eScrollObjIndex { None, GachaBanner, GachaList };

    /// The value to which the data panel's wait before it opens again is reset, in seconds.
    static constexpr float BUTTON_APPEAR_WAIT = 0.0f;
    static constexpr const char* URL_WITH_PARAM = "{0}?gachaID={1}";
    static constexpr const char* GACHA_LIST_PATH = "texture/gachaList.cuast";
    static constexpr const char* GACHA_LIST_BASE_NAME = "GachaList_";
    /// The spacing of the info buttons: a normal lottery, a step-up lottery.
    static constexpr std::array<float, 2> INFO_BUTTON_SPACING_TABLE{2.0f, 0.0f};

    void SetOwnerState(Handle<GachaState_Main> owner) { m_OwnerState = std::move(owner); }
    void Setup(Gacha& gacha);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;

    Event<int, GachaDefine::ePlayType>& OnClickDecideButton() { return m_OnClickDecideButton; }
    Event<int, GachaDefine::ePlayType>& OnClickDecideStepButton() { return m_OnClickDecideStepButton; }
    Event<int>& OnClickDecideGachaBoxButton() { return m_OnClickDecideGachaBoxButton; }
    Event<int, int>& OnClickDecidePointGachaButton() { return m_OnClickDecidePointGachaButton; }
    Event<>& OnClickPointToItemCloseCallBack() { return m_OnClickPointToItemCloseCallBack; }

    // What the owner calls while the screen is shown.
    void OpenGachaDrawPointExchangedWindow(int num);
    /// Writes the gem counts again.
    void Refresh();
    void ReleaseDrag();
    /// Moves the banners to that lottery.
    void AdjustGachaBanner(int gachaID);
    /// Left loaded by the next play-out, for a play-in that follows.
    void SetKeepResource(bool keep) { m_KeepResource = keep; }
    void SetReserveCancelDrag(bool reserve) { m_ReserveCancelDrag = reserve; }
    void OpenGachaBox();
    void OpenGachaRateTicketWindow(const std::string& title, const std::string& message, const std::string& itemName,
                                   int itemHaveNum, int itemUseNum, bool isHighRarity, Callback<int> confirmGachaPlay,
                                   Callback<bool> useGachaRateTicket);

    /// Moves the banners to the lottery at that index of the display order.
    void SetCurrentGacha(int index);
    /// A picture of the banner list's bundle; none when it lacks it.
    Ref<Sprite> GetBannerListSprite(const std::string& name) const;
    void LockGachaList(bool isLock);
    void LockGachaBanner(bool isLock);
    void SetStepupNumber(bool active, int current, int max);
    void UpdateButtonState();
    /// By `m_Sort`, then by id.
    static bool SortComp(const UIGachaData& a, const UIGachaData& b);
    /// The entry that the banners select first: the one played last, else the first with a free draw.
    static int ChooseFirstIndex(const std::vector<UIGachaData>& list, int playedID, bool playedStep);
    /// Whether the period is told: a display period of a year or more is a lottery for good.
    static bool IsShowPeriod(const UIGachaData& data);
    const std::vector<UIGachaData>& GetGachaDataList() const { return m_GachaDataList; }
    const UIGachaData* CurrentGachaData() const;
    eStep Step() const { return m_Step; }

    // What the layout binds.
    void OnClickButtonCallback(int costPattern);
    void OnClickURLCallBack();
    void OnClickOpenGachaDetailButton();
    void OnClickBonusListButton();
    void OnClickUpArrow();
    void OnClickDownArrow();

private:
    void Update() override;
    void OnDestroy() override;
    void ChangeStep(eStep step);
    void ExecutePlayIn();
    void UpdatePrepare();
    void UpdateIn();
    void UpdateIdle();
    void UpdateOut();
    void LoadBanner();
    void LoadBannerList();
    void UpdateLoaderBannerList();
    void RetryErrLoad();
    void OnConfirmRetry(int answer);
    void ReleaseBanners();
    bool IsAnimating() const;
    void ShowHaveNum(const Handle<Node>& obj, const Handle<Text>& text, const Handle<VariableIcon>& icon, int itemID);
    void ShowPeriod(const UIGachaData& data);
    void ShowInfoButtons(const UIGachaData& data);
    void ShowBalloon(const UIGachaData& data);
    // The draw points' windows.
    void OpenDrawPointSelect();
    void OnDecideDrawPointCharacter();
    void ExecuteDrawPointGacha();
    void OnHoldPointSelectChara();
    void OnClickPointSelectCharaCloseButton();
    void OnClickPointToPointCloseButton();
    void OnEndWebviewGroup() { m_ReserveCancelDrag = false; }
    void OnEndBonusListButton() { m_ReserveCancelDrag = false; }
    /// Releases the drag and moves to the current lottery, while a window of the info buttons is up.
    void HoldStill(int gachaID);

    // The drags of the two scrolls: one at a time, and none while a window is up.
    void OnBeginDragCallback_GachaBanner(Handle<Node> object, bool& accept);
    void OnBeginDragCallback_GachaList(Handle<Node> object, bool& accept);
    bool CanBeginDrag() const;
    void OnEndDragCallback(Handle<Node> object);
    void OnScrollCallBack();
    void OnScrollCallBackBannerList();
    void OnChangeCurrent();

    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<UIGroup> m_MainGroup;
    Handle<GachaDetailGroup> m_GachaDetailGroup;
    Handle<GachaRateTicketWindow> m_GachaRateTicketWindow;
    Handle<GachaDrawPointSelectWindow> m_GachaDrawPointSelectWindow;
    Handle<GachaDrawPointConfirmWindow> m_GachaDrawPointConfirmWindow;
    Handle<GachaDrawPointExchangedWindow> m_GachaDrawPointExchangedWindow;
    Handle<WebViewGroup> m_WebviewGroup;
    Handle<InfiniteScrollEx> m_GachaScroll;
    Handle<GachaInfoBannerScrollView> m_GachaInfoBannerScroll;
    Handle<Node> m_GachaInfoBannerObj;
    Handle<CustomButton> m_GachaInfoBannerArrowUp, m_GachaInfoBannerArrowDown;
    /// Carries the draw buttons and what is told of the current lottery.
    Handle<UIGroup> m_GachaDataAnim;
    Handle<GachaButton> m_DrawPtButton, m_DayButton, m_SingleButton, m_MultiButton;
    Handle<Node> m_InfoButtonsObj, m_InfoButtonsRate, m_InfoButtonsList, m_InfoButtonsBonus;
    Handle<RowLayout> m_InfoButtonsLayoutGroup;
    Handle<Node> m_StepupObj;
    Handle<Text> m_StepupValueCurrent, m_StepupValueMax;
    Handle<Node> m_BalloonObj, m_BalloonFree1, m_BalloonFree10, m_BalloonVariable;
    Handle<Text> m_DrawPointText, m_DrawPointNumText, m_DrawPointWarningText, m_UnlimitedGemNumText,
        m_LimitedGemNumText;
    Handle<Node> m_TicketNumObj;
    Handle<Text> m_TicketHaveNumText;
    Handle<VariableIcon> m_TicketHaveNumIcon;
    Handle<Node> m_RateTicketNumObj;
    Handle<Text> m_RateTicketHaveNumText;
    Handle<VariableIcon> m_RateTicketHaveNumIcon;
    Handle<Node> m_RetryKeyholderNumObj;
    Handle<Text> m_RetryKeyholderHaveNumText;
    Handle<VariableIcon> m_RetryKeyholderHaveNumIcon;
    Handle<Text> m_PeriodText;
    Handle<Node> m_PeriodObj;
    Handle<Node> m_NoGachaObj;
    Handle<Image> m_NoGachaImage;
    Handle<GachaBonusListWindow> m_BonusListWindow;

    std::vector<Ref<GachaBannerItemData>> m_GachaBannerDataList;
    float m_ButtonAppearWait = BUTTON_APPEAR_WAIT;
    eBannerListLockState m_BannerListLockState = eBannerListLockState::None;
    eStep m_Step = eStep::Hide;
    Handle<GachaState_Main> m_OwnerState;
    /// One a large banner.
    std::vector<Ref<SpriteHandler>> m_Hndls;
    Ref<ABResourceLoader> m_BannerListLoader;
    Ref<ABResourceObjectHandler> m_BannerListHandle;
    bool m_IsDonePrepare = false;
    bool m_IsDoneLoadBanner = false;
    bool m_IsDoneLoadBannerList = false;
    bool m_ExecBannerList = false;
    bool m_KeepResource = false;
    bool m_ReserveCancelDrag = false;
    std::pair<eScrollObjIndex, Handle<Node>> m_DraggingObject{eScrollObjIndex::None, nullptr};
    /// Lives for the whole run.
    Gacha* m_Gacha = nullptr;
    std::vector<Ref<Sprite>> m_BannerListList;
    Event<int, GachaDefine::ePlayType> m_OnClickDecideButton;
    Event<int, GachaDefine::ePlayType> m_OnClickDecideStepButton;
    Event<int> m_OnClickDecideGachaBoxButton;
    Event<int, int> m_OnClickDecidePointGachaButton;
    Event<> m_OnClickPointToItemCloseCallBack;
    std::vector<UIGachaData> m_GachaDataList;
};
