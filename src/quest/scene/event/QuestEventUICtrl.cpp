/*
 * Decides which buttons, point totals and stamina badge appear over the quest lists for an event
 * group, and runs the help page and the point rewards. Setup stores the callbacks and listens for
 * the overlays closing; ApplyEventUI then keeps the group that later clicks read back. Receiving
 * rewards is a chain: the click sends a request, its response opens the reward overlay, and
 * closing that overlay fetches the points anew and redraws them.
 */
#include "quest/scene/event/QuestEventUICtrl.h"

#include "data/master/TextIds.h"
#include "data/save/LocalSaveData.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "shop/ChestUtility.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/reward/RewardSetDisplayGroup.h"
#include "ui/framework/overlays/web/WebViewGroup.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(QuestPointEventDisplay, m_TotalPoint, m_NextPoint, m_PlayerTotalPoint, m_ExistNextRewardObj,
       m_NoExistNextRewardObj, m_ReceiveButton);
REQUIRED(QuestPointEventDisplay, m_TotalPoint, m_NextPoint, m_PlayerTotalPoint, m_ExistNextRewardObj,
         m_NoExistNextRewardObj, m_ReceiveButton);
FIELDS(StaminaReductionIcon, m_SpanBG, m_SpanText);
REQUIRED(StaminaReductionIcon, m_SpanBG, m_SpanText);
FIELDS(QuestEventUICtrl, m_WebViewGroup, m_WebViewTitleEvent, m_WebViewTitleQuest, m_ReceiveGroup,
       m_HorizontalLayoutObj, m_ShopButton, m_ChestButton, m_HelpButton, m_ChapterButton, m_WriterHelpButton,
       m_ChestBadge, m_PointEventDisplay, m_StaminaReducitonIcon, m_ListScrollRect);
// The web view must be bound; the code below tests the other parts before use, so a layout may
// leave them out.
REQUIRED(QuestEventUICtrl, m_WebViewGroup);
METHODS(QuestEventUICtrl, OnClickChapterButtonCallBack, OnClickShopButtonCallBack, OnClickChestButtonCallBack,
        OnClickHelpButtonCallBack, OnClickReceivePointRewardButtonCallBack);

namespace {

/// Ten digits.
constexpr int64_t MAX_POINT = 9999999999;

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

template <class T>
void Show(const Handle<T>& part, bool isShown) {
    if (part) {
        part->GetNode()->SetActive(isShown);
    }
}

} // namespace

// Exactly one of the two reward nodes is shown. Values above MAX_POINT are held at it, so
// 12,000,000,000 is drawn as 9,999,999,999.
void QuestPointEventDisplay::Apply(const PointEventData& data) {
    m_ExistNextRewardObj->SetActive(data.m_IsExistNextReward);
    m_NoExistNextRewardObj->SetActive(!data.m_IsExistNextReward);
    m_TotalPoint->SetValue(std::min(data.m_TotalPoint, MAX_POINT));
    m_NextPoint->SetValue(std::min(data.m_NextRewardNeedTotalPoint, MAX_POINT));
    m_PlayerTotalPoint->SetValue(std::min(data.m_PlayerTotalPoint, MAX_POINT));
    m_ReceiveButton->SetInteractable(data.m_CanReceiveTotalReward);
}

// The time left is the end time less the server time at the moment of the call, so the text stands
// still until the next Apply. With no reduction the span is empty, which also hides its
// background.
void StaminaReductionIcon::Apply(const Ref<StaminaReduction>& reduction) {
    const std::string span =
        reduction ? UIUtility::GetSpanString(reduction->m_EndAt - GameSystem::Inst()->ServerTime()) : "";
    m_SpanText->SetText(span);
    m_SpanBG->SetActive(!span.empty());
}

// Must run before a chapter, shop or chest click can arrive, since those handlers invoke the
// stored callbacks without a test. It also adds handlers to the overlays' OnEnd, so it is meant to
// run once per component.
void QuestEventUICtrl::Setup(Callback<> onClickChapterButton, Callback<> onClickShopButton,
                             Callback<> onClickChestButton) {
    m_OnClickChapterButton = std::move(onClickChapterButton);
    m_OnClickShopButton = std::move(onClickShopButton);
    m_OnClickChestButton = std::move(onClickChestButton);
    m_WebViewGroup->OnEnd().Add(Bind(this, &QuestEventUICtrl::OnEndWebViewCallBack));
    if (m_ReceiveGroup) {
        m_ReceiveGroup->OnEnd().Add(Bind(this, &QuestEventUICtrl::OnEndReceiveGroupCallBack));
    }
}

void QuestEventUICtrl::Apply(bool isActiveChapter, bool isActiveWriterHelp, bool isActiveShop, bool isActiveChest,
                             bool isActiveHelp, bool isActivePointEvent,
                             const Ref<StaminaReduction>& staminaReduction) {
    Show(m_WriterHelpButton, isActiveWriterHelp);
    Show(m_ChapterButton, isActiveChapter);
    // The shop yields its place to the chest and the points when both are there.
    Show(m_ShopButton, isActiveShop && !(isActiveChest && isActivePointEvent));
    Show(m_ChestButton, isActiveChest);
    Show(m_HelpButton, isActiveHelp);
    // Must follow the Show calls, because the container is shown when at least one child is
    // switched on. IsActiveSelf reads the child's own switch, so the test also works while the
    // container itself is hidden.
    if (m_HorizontalLayoutObj) {
        const auto& children = m_HorizontalLayoutObj->Children();
        m_HorizontalLayoutObj->SetActive(
            std::ranges::any_of(children, [](const Handle<Node>& child) { return child->IsActiveSelf(); }));
    }
    if (m_PointEventDisplay) {
        m_PointEventDisplay->GetNode()->SetActive(isActivePointEvent);
        ShiftList(isActivePointEvent);
    }
    if (m_StaminaReducitonIcon) {
        m_StaminaReducitonIcon->GetNode()->SetActive(static_cast<bool>(staminaReduction));
        m_StaminaReducitonIcon->Apply(staminaReduction);
    }
}

// Shifting raises the list by half the height it loses. With a centred pivot, a list 600 high
// becomes 510 high and moves up 45, so its top edge stays put and its bottom edge rises 90.
// m_ListScrollShifted keeps a repeated call from moving it twice.
void QuestEventUICtrl::ShiftList(bool isShifted) {
    if (!m_ListScrollRect) {
        return;
    }
    constexpr float HALF = LIST_SIZEDELTA_Y_WITH_UNDER_UI / 2;
    Node& list = *m_ListScrollRect;
    // The height is recorded only while unshifted. Taken after a shift it would be 510 in that
    // example, and the list could not regain its 600.
    if (!m_ListScrollShifted) {
        m_ListScrollDefaultSizeDeltaY = list.SizeDelta().y;
    }
    if (isShifted && !m_ListScrollShifted) {
        list.SetAnchoredPosition(list.AnchoredPosition() + Vector2(0, HALF));
        list.SetSizeDelta({list.SizeDelta().x, m_ListScrollDefaultSizeDeltaY - LIST_SIZEDELTA_Y_WITH_UNDER_UI});
        m_ListScrollShifted = true;
    } else if (!isShifted && m_ListScrollShifted) {
        list.SetAnchoredPosition(list.AnchoredPosition() - Vector2(0, HALF));
        list.SetSizeDelta({list.SizeDelta().x, m_ListScrollDefaultSizeDeltaY});
        m_ListScrollShifted = false;
    }
}

// Passing no group clears the buttons and points but still applies the stamina reduction. An ID of
// -1 means no chest or no shop, and an empty address hides both help buttons.
void QuestEventUICtrl::ApplyEventUI(const Ref<EventGroupData>& groupData, bool useGroupURL,
                                    const Ref<StaminaReduction>& staminaReduction) {
    m_EventGroupData = groupData;
    m_IsUseGroupURL = useGroupURL;
    if (!groupData) {
        Apply(false, false, false, false, false, false, staminaReduction);
        return;
    }
    const bool hasChest = groupData->m_ChestID != -1;
    if (hasChest && m_ChestBadge) {
        m_ChestBadge->Apply(ChestUtility::GetDrawableCount(groupData->m_ChestCostItemID, groupData->m_ChestCostAmount));
    }
    std::string url = useGroupURL ? QuestUtility::GetHelpURLFromGroupID(groupData->m_GroupID) : "";
    // A group without its own page falls back to the page of the event type. The flag is lowered
    // too, so that HelpURL opens this same page and closing it is recorded under the type rather
    // than the group.
    if (url.empty()) {
        m_IsUseGroupURL = false;
        url = QuestUtility::GetHelpURL(groupData->m_EventType);
    }
    const bool isWriter = groupData->m_EventType == QuestDefine::WRITER_EVENT_TYPE;
    bool hasPoints = false;
    if (m_PointEventDisplay) {
        // Filled before Apply shows it. Without point data hasPoints stays false, which hides the
        // display, gives the list its full height and lets the shop button stand beside the chest.
        if (const Ref<PointEventData> points = Quests().GetPointEventData(PointEventIDOfGroup())) {
            m_PointEventDisplay->Apply(*points);
            hasPoints = true;
        }
    }
    Apply(false, !url.empty() && isWriter, groupData->m_TradeGroupID != -1, hasChest, !url.empty() && !isWriter,
          hasPoints, staminaReduction);
}

int64_t QuestEventUICtrl::PointEventIDOfGroup() const {
    return m_EventGroupData ? QuestUtility::GetPointEventID(m_EventGroupData->m_EventType) : -1;
}

std::string QuestEventUICtrl::HelpURL() const {
    if (!m_EventGroupData) {
        return "";
    }
    return m_IsUseGroupURL ? QuestUtility::GetHelpURLFromGroupID(m_EventGroupData->m_GroupID)
                           : QuestUtility::GetHelpURL(m_EventGroupData->m_EventType);
}

// A nonempty address implies a group, since HelpURL answers empty without one, so the group is
// read below without another test.
void QuestEventUICtrl::OnClickHelpButtonCallBack() {
    const std::string url = HelpURL();
    if (url.empty()) {
        return;
    }
    if (m_WebViewTitleEvent && m_WebViewTitleQuest) {
        const bool isWriter = m_EventGroupData->m_EventType == QuestDefine::WRITER_EVENT_TYPE;
        m_WebViewTitleQuest->SetActive(isWriter);
        m_WebViewTitleEvent->SetActive(!isWriter);
    }
    m_WebViewGroup->Open(url);
}

// The seen mark goes to the same key that gave the address: the group's ID when its own page was
// used, otherwise the event type.
void QuestEventUICtrl::OnEndWebViewCallBack() {
    if (!m_EventGroupData || m_EventGroupData->m_EventType == QuestDefine::NOT_EVENT_TYPE) {
        return;
    }
    // Once seen, the page no longer opens by itself.
    LocalSaveData& settings = *LocalSaveData::Inst();
    if (m_IsUseGroupURL) {
        settings.AddOccurredEventGroup(m_EventGroupData->m_GroupID);
    } else {
        settings.AddOccurredEventType(m_EventGroupData->m_EventType);
    }
    settings.Save();
}

// The points are looked up again at click time, so nothing is sent unless a reward can be received
// at that moment.
void QuestEventUICtrl::OnClickReceivePointRewardButtonCallBack() {
    const int64_t pointEventID = PointEventIDOfGroup();
    const Ref<PointEventData> points = Quests().GetPointEventData(pointEventID);
    if (pointEventID == -1 || !points || !points->m_CanReceiveTotalReward) {
        return;
    }
    Quests().Request_PointEventReward(pointEventID, Bind(this, &QuestEventUICtrl::OnResponse_PointEventReward));
}

void QuestEventUICtrl::OnResponse_PointEventReward() {
    const int64_t pointEventID = PointEventIDOfGroup();
    const Ref<PointEventData> points = Quests().GetPointEventData(pointEventID);
    if (!points || !points->m_GainTotalRewardSets || points->m_GainTotalRewardSets->empty()) {
        GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                                                 eText_MessageDB::QuestPointEventReceiveErrTitle,
                                                 eText_MessageDB::QuestPointEventReceiveErrMessage);
        return;
    }
    // Stored before the overlay opens, because its end handler fetches by this ID and the shown
    // group may have changed by then.
    m_ReceivePointEventID = pointEventID;
    if (m_ReceiveGroup) {
        m_ReceiveGroup->Open(*points->m_GainTotalRewardSets);
    }
}

// An ID of -1 means that no receipt has taken place yet. The display is redrawn in the callback,
// once the fetch has answered, and left alone if the event has no data.
void QuestEventUICtrl::OnEndReceiveGroupCallBack() {
    if (m_ReceivePointEventID == -1) {
        return;
    }
    Quests().Request_PointEventGet(m_ReceivePointEventID, Bind(this, [this] {
                                       if (const Ref<PointEventData> points =
                                               Quests().GetPointEventData(m_ReceivePointEventID)) {
                                           if (m_PointEventDisplay) {
                                               m_PointEventDisplay->Apply(*points);
                                           }
                                       }
                                   }));
}
