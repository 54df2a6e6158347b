#pragma once

// The QuestEventUICtrl family: QuestEventUICtrl, QuestPointEventDisplay and StaminaReductionIcon, the event controls
// over the event group and quest lists.
//   QuestEventUICtrl       the chapter, shop, chest and help buttons, the help page, and the point rewards
//   QuestPointEventDisplay the points of the event, and the button that receives its rewards
//   StaminaReductionIcon   the time left of a running stamina reduction

class ChestBadge;
class CustomButton;
class ImageNumbers;
class RewardSetDisplayGroup;
class Text;
class WebViewGroup;
struct EventGroupData;
struct PointEventData;
struct StaminaReduction;

class QuestPointEventDisplay : public Component {
    COMPONENT(QuestPointEventDisplay, Component);

public:
    void Apply(const PointEventData& pointEventData);

private:
    Handle<ImageNumbers> m_TotalPoint;
    Handle<ImageNumbers> m_NextPoint;
    Handle<ImageNumbers> m_PlayerTotalPoint;
    Handle<Node> m_ExistNextRewardObj;
    Handle<Node> m_NoExistNextRewardObj;
    Handle<CustomButton> m_ReceiveButton;
};

class StaminaReductionIcon : public Component {
    COMPONENT(StaminaReductionIcon, Component);

public:
    /// Empty for none.
    void Apply(const Ref<StaminaReduction>& reduction);

private:
    Handle<Node> m_SpanBG;
    Handle<Text> m_SpanText;
};

class QuestEventUICtrl : public Component {
    COMPONENT(QuestEventUICtrl, Component);

public:
    /// The height that the quest list gives up to the points.
    static constexpr float LIST_SIZEDELTA_Y_WITH_UNDER_UI = 90.0f;

    void Setup(Callback<> onClickChapterButton, Callback<> onClickShopButton, Callback<> onClickChestButton);
    void Apply(bool isActiveChapter, bool isActiveWriterHelp, bool isActiveShop, bool isActiveChest, bool isActiveHelp,
               bool isActivePointEvent, const Ref<StaminaReduction>& staminaReduction);
    void ApplyEmpty() { Apply(false, false, false, false, false, false, nullptr); }
    void ApplyChapterUI(const Ref<StaminaReduction>& staminaReduction) {
        Apply(true, false, false, false, false, false, staminaReduction);
    }
    void ApplyEventUI(const Ref<EventGroupData>& groupData, bool useGroupURL,
                      const Ref<StaminaReduction>& staminaReduction);
    const Handle<WebViewGroup>& WebviewGroup() const { return m_WebViewGroup; }

    void OnClickChapterButtonCallBack() { m_OnClickChapterButton(); }
    void OnClickShopButtonCallBack() { m_OnClickShopButton(); }
    void OnClickChestButtonCallBack() { m_OnClickChestButton(); }
    void OnClickHelpButtonCallBack();
    void OnClickReceivePointRewardButtonCallBack();

private:
    std::string HelpURL() const;
    int64_t PointEventIDOfGroup() const;
    void OnEndWebViewCallBack();
    void OnEndReceiveGroupCallBack();
    void OnResponse_PointEventReward();
    void ShiftList(bool isShifted);

    Handle<WebViewGroup> m_WebViewGroup;
    Handle<Node> m_WebViewTitleEvent;
    Handle<Node> m_WebViewTitleQuest;
    Handle<RewardSetDisplayGroup> m_ReceiveGroup;
    Handle<Node> m_HorizontalLayoutObj;
    Handle<CustomButton> m_ShopButton;
    Handle<CustomButton> m_ChestButton;
    Handle<CustomButton> m_HelpButton;
    Handle<CustomButton> m_ChapterButton;
    Handle<CustomButton> m_WriterHelpButton;
    Handle<ChestBadge> m_ChestBadge;
    Handle<QuestPointEventDisplay> m_PointEventDisplay;
    Handle<StaminaReductionIcon> m_StaminaReducitonIcon;
    Handle<Node> m_ListScrollRect;
    Ref<EventGroupData> m_EventGroupData;
    bool m_IsUseGroupURL = false;
    bool m_ListScrollShifted = false;
    float m_ListScrollDefaultSizeDeltaY = 0;
    int64_t m_ReceivePointEventID = -1;
    Callback<> m_OnClickChapterButton;
    Callback<> m_OnClickShopButton;
    Callback<> m_OnClickChestButton;
};
