// The select screen's data panel: the draw buttons, counts, period and info buttons of the current lottery, and the
// drags of its two scrolls.
#include "gacha/select/GachaSelectUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "gacha/Gacha.h"
#include "gacha/GachaLayoutParts.h"
#include "gacha/bonus/GachaBonusListWindow.h"
#include "gacha/scene/GachaState_Main.h"
#include "gacha/select/GachaButton.h"
#include "gacha/select/GachaDetailGroup.h"
#include "gacha/select/GachaDrawPointConfirmWindow.h"
#include "gacha/select/GachaDrawPointExchangedWindow.h"
#include "gacha/select/GachaDrawPointSelectWindow.h"
#include "gacha/select/GachaInfoBannerScrollView.h"
#include "gacha/select/GachaRateTicketWindow.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomButtonGroup.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/web/WebViewGroup.h"
#include "ui/widgets/icons/VariableIcon.h"
#include "ui/widgets/scroll/InfiniteScrollEx.h"

using GachaDefine::eFreeDrawType;

namespace {

using GachaLayoutParts::SetActive;
using GachaLayoutParts::SetText;

} // namespace

// Gives null when the list is empty or the scroll's index falls outside it, so callers check
// before use. The pointer leads into `m_GachaDataList` and holds only until that list is refilled.
const UIGachaData* GachaSelectUI::CurrentGachaData() const {
    const int index = m_GachaScroll->GetNowSelectDataIdx();
    return HasIndex(m_GachaDataList, index) ? &m_GachaDataList[index] : nullptr;
}

void GachaSelectUI::Refresh() {
    const UserData& wallet = *UserDataManager::Current().GetUserData();
    SetText(m_UnlimitedGemNumText, UIUtility::GemValueToString(wallet.UnlimitedGem(), true));
    SetText(m_LimitedGemNumText, UIUtility::GemValueToString(wallet.LimitedGem(), true));
}

void GachaSelectUI::SetStepupNumber(bool active, int current, int max) {
    SetActive(m_StepupObj, active);
    SetText(m_StepupValueCurrent, Format("{0}", current));
    SetText(m_StepupValueMax, Format("{0}", max));
}

void GachaSelectUI::ShowHaveNum(const Handle<Node>& obj, const Handle<Text>& text, const Handle<VariableIcon>& icon,
                                int itemID) {
    // An id of -1 means no item and counts as 0, so the whole part is hidden without asking the
    // player data.
    const int have = itemID == -1 ? 0 : UserDataManager::Current().GetItemNum(itemID);
    SetActive(obj, have >= 1);
    if (have < 1) {
        return;
    }
    if (icon) {
        icon->ApplyItem(itemID);
    }
    SetText(text, UIUtility::ItemHaveNumToString(have, true));
}

// Rewrites the whole panel from the entry under the banners. An empty list has its own branch,
// which hides or resets the parts a previous lottery may have filled.
void GachaSelectUI::UpdateButtonState() {
    const DatabaseManager& db = DatabaseManager::Current();
    if (m_GachaDataList.empty()) {
        for (const Handle<GachaButton>& button : {m_DayButton, m_SingleButton, m_MultiButton}) {
            button->GetNode()->SetActive(false);
        }
        for (const Handle<Node>& part : {m_InfoButtonsObj, m_BalloonObj, m_PeriodObj}) {
            SetActive(part, false);
        }
        SetActive(m_DrawPointWarningText ? m_DrawPointWarningText->GetNode() : Handle<Node>(), false);
        SetText(m_DrawPointNumText, db.GetTextCommon(eText_CommonDB::GachaPointInfo_DrawPoint_NoPt));
        // A default entry stands in for the lottery, so the button is still applied, with no draw
        // points behind it.
        m_DrawPtButton->ApplyDrawPoint(UIGachaData());
        SetActive(m_RetryKeyholderNumObj, false);
        SetStepupNumber(false, 0, 0);
        return;
    }
    const UIGachaData* current = CurrentGachaData();
    // The list has entries but the scroll points at none of them: the panel keeps what it showed
    // last.
    if (!current) {
        return;
    }
    const UIGachaData& data = *current;
    ShowPeriod(data);

    // Hidden first because the loop below only turns it on. Otherwise the ticket count of the
    // previous lottery would stay up beside one that takes no ticket.
    SetActive(m_TicketNumObj, false);
    const std::array buttons{m_DayButton, m_SingleButton, m_MultiButton};
    // The index is cast straight to `eCostPattern`, so the array's order has to follow the enum's
    // values: index 1 pairs `m_SingleButton` with the pattern of value 1. Reorder both or neither.
    for (int i = 0; i < Count(buttons); ++i) {
        const auto pattern = static_cast<eCostPattern>(i);
        const UIGachaData::UIGachaButtonData& slot = data.Slot(pattern);
        buttons[i]->Apply(pattern, &slot);
        // Only a ticket the player holds is counted here. A free single draw sets its slot's item
        // back to -1, so it shows no ticket count even when the lottery takes tickets.
        if (slot.m_ItemID != -1 && UserDataManager::Current().GetItemNum(slot.m_ItemID) >= 1) {
            ShowHaveNum(m_TicketNumObj, m_TicketHaveNumText, m_TicketHaveNumIcon, slot.m_ItemID);
        }
    }

    // One result drives both parts: true writes the player's points and hides the warning, false
    // shows the warning with the text for no points.
    const bool drawPoint = m_DrawPtButton->ApplyDrawPoint(data);
    SetActive(m_DrawPointWarningText ? m_DrawPointWarningText->GetNode() : Handle<Node>(), !drawPoint);
    SetText(m_DrawPointNumText, drawPoint
                                    ? db.GetTextCommon(eText_CommonDB::GachaPointInfo_DrawPoint,
                                                       UIUtility::DrawPointValueToString(data.m_PlayerDrawPoint, true))
                                    : db.GetTextCommon(eText_CommonDB::GachaPointInfo_DrawPoint_NoPt));

    // Without a model both item counts below stay hidden, since each is switched off before its
    // test.
    const Ref<GachaData> model = m_Gacha ? m_Gacha->GetGachaData(data.m_GachaID) : nullptr;
    SetActive(m_RateTicketNumObj, false);
    if (model && model->CanUseGachaRateTicket()) {
        ShowHaveNum(m_RateTicketNumObj, m_RateTicketHaveNumText, m_RateTicketHaveNumIcon, model->GachaRateTicketID());
    }
    SetActive(m_RetryKeyholderNumObj, false);
    if (model && model->CanUseReDrawItem()) {
        ShowHaveNum(m_RetryKeyholderNumObj, m_RetryKeyholderHaveNumText, m_RetryKeyholderHaveNumIcon,
                    model->GachaReDrawItemID());
    }
    ShowInfoButtons(data);
    ShowBalloon(data);
}

// Compares calendar days and drops the time. For a start on April 1 at 15:00 the limit is April 1
// of the next year: an end on March 31 at any hour is shown, one on April 1 is not.
bool GachaSelectUI::IsShowPeriod(const UIGachaData& data) {
    return data.m_HasPeriod && data.m_EndAt.Date() < data.m_StartAt.Date().AddMonths(12);
}

void GachaSelectUI::ShowPeriod(const UIGachaData& data) {
    const bool shown = IsShowPeriod(data);
    SetActive(m_PeriodObj, shown);
    if (!shown) {
        return;
    }
    const DateTime& from = data.m_StartAt;
    const DateTime& to = data.m_EndAt;
    // The text takes its ten values by position: month, day, weekday, hour and minute of the
    // start, then the same five of the end. The order has to match the text's placeholders.
    SetText(m_PeriodText, DatabaseManager::Current().GetTextCommon(
                              eText_CommonDB::GachaSelectPeriod, from.Month(), from.Day(),
                              UIUtility::GetDayOfWeek(from.GetDayOfWeek()), from.Hour(), from.Minute(), to.Month(),
                              to.Day(), UIUtility::GetDayOfWeek(to.GetDayOfWeek()), to.Hour(), to.Minute()));
}

void GachaSelectUI::ShowInfoButtons(const UIGachaData& data) {
    const Ref<GachaData> model = m_Gacha ? m_Gacha->GetGachaData(data.m_GachaID) : nullptr;
    // Tested before the type, so a step-up lottery gets all three buttons and its step count even
    // if its type is `Selection`.
    if (data.m_IsStep) {
        SetActive(m_InfoButtonsObj, true);
        SetActive(m_InfoButtonsRate, true);
        SetActive(m_InfoButtonsList, true);
        SetActive(m_InfoButtonsBonus, true);
        if (m_InfoButtonsLayoutGroup) {
            m_InfoButtonsLayoutGroup->SetAlignment(Alignment::TopRight);
            m_InfoButtonsLayoutGroup->SetSpacing(INFO_BUTTON_SPACING_TABLE[1]);
        }
        SetStepupNumber(true, data.m_CurrentStep, data.m_MaxStep);
        return;
    }
    SetStepupNumber(false, 0, 0);
    if (model && model->m_Type == eGachaType::Selection) {
        // Hiding the parent is enough: the other two branches set each child again when the
        // banners move on.
        SetActive(m_InfoButtonsObj, false);
        return;
    }
    SetActive(m_InfoButtonsObj, true);
    SetActive(m_InfoButtonsRate, true);
    SetActive(m_InfoButtonsList, true);
    SetActive(m_InfoButtonsBonus, false);
    if (m_InfoButtonsLayoutGroup) {
        m_InfoButtonsLayoutGroup->SetAlignment(Alignment::Top);
        m_InfoButtonsLayoutGroup->SetSpacing(INFO_BUTTON_SPACING_TABLE[0]);
    }
}

// At most one of the three balloons is lit, and a free draw wins. With `Free10` and a variable
// draw together only `m_BalloonFree10` shows; the variable one needs a free type of `None`.
void GachaSelectUI::ShowBalloon(const UIGachaData& data) {
    const bool variable = data.ContainUnlimitedGemVariable();
    SetActive(m_BalloonObj, data.m_FreeType != eFreeDrawType::None || variable);
    SetActive(m_BalloonFree1, data.m_FreeType == eFreeDrawType::Free1);
    SetActive(m_BalloonFree10, data.m_FreeType == eFreeDrawType::Free10);
    SetActive(m_BalloonVariable, data.m_FreeType == eFreeDrawType::None && variable);
}

// --- Buttons ---

void GachaSelectUI::OnClickButtonCallback(int costPattern) {
    const UIGachaData* data = CurrentGachaData();
    if (!data) {
        return;
    }
    const auto pattern = static_cast<eCostPattern>(costPattern);
    switch (pattern) {
    case eCostPattern::Day:
    case eCostPattern::Multi: m_OnClickDecideButton(data->m_GachaID, data->Slot(pattern).m_PlayType); break;
    // Only the single button has a step-up event. The day and multi buttons raise the ordinary one
    // even for a step-up lottery.
    case eCostPattern::Single:
        if (data->m_IsStep) {
            m_OnClickDecideStepButton(data->m_GachaID, data->Slot(pattern).m_PlayType);
        } else {
            m_OnClickDecideButton(data->m_GachaID, data->Slot(pattern).m_PlayType);
        }
        break;
    case eCostPattern::DrawPoint: OpenDrawPointSelect(); break;
    default: break;
    }
}

// The drag is let go before the banners are moved, so it does not pull against the move. From then
// on `CanBeginDrag` refuses new drags until `m_ReserveCancelDrag` is cleared.
void GachaSelectUI::HoldStill(int gachaID) {
    ReleaseDrag();
    AdjustGachaBanner(gachaID);
    m_ReserveCancelDrag = true;
}

void GachaSelectUI::OnClickURLCallBack() {
    const UIGachaData* data = CurrentGachaData();
    if (!data || !m_WebviewGroup) {
        return;
    }
    m_WebviewGroup->Open(Format(URL_WITH_PARAM, data->m_Url, data->m_GachaID));
    m_WebviewGroup->OnEnd().Add(Bind(this, &GachaSelectUI::OnEndWebviewGroup));
    HoldStill(data->m_GachaID);
}

void GachaSelectUI::OnClickOpenGachaDetailButton() {
    const UIGachaData* data = CurrentGachaData();
    if (!data) {
        return;
    }
    // Copied before the event is raised: its handlers run at once, and `data` points into a list
    // that they could refill.
    const int gachaID = data->m_GachaID;
    // No end event is bound here, unlike for the web view and the bonus list, so the hold lasts
    // until the flag is cleared through `SetReserveCancelDrag`.
    m_OnClickDecideGachaBoxButton(gachaID);
    HoldStill(gachaID);
}

void GachaSelectUI::OnClickBonusListButton() {
    const UIGachaData* data = CurrentGachaData();
    // A model is looked up only when there is a current entry, so past the check below `data` is
    // known to be set as well.
    const Ref<GachaData> gacha = data && m_Gacha ? m_Gacha->GetGachaData(data->m_GachaID) : nullptr;
    if (!gacha || !m_BonusListWindow) {
        return;
    }
    m_BonusListWindow->Open(*gacha);
    m_BonusListWindow->OnEnd().Add(Bind(this, &GachaSelectUI::OnEndBonusListButton));
    HoldStill(data->m_GachaID);
}

void GachaSelectUI::OnClickUpArrow() {
    // The row list decides: when it cannot step back the banners stay too, which keeps the two
    // scrolls on the same lottery.
    if (m_GachaInfoBannerScroll->Prev()) {
        m_GachaScroll->OnClickLeftButtonCallBack();
    }
}

void GachaSelectUI::OnClickDownArrow() {
    if (m_GachaInfoBannerScroll->Next()) {
        m_GachaScroll->OnClickRightButtonCallBack();
    }
}

void GachaSelectUI::OpenGachaDrawPointExchangedWindow(int num) {
    m_GachaDrawPointExchangedWindow->Setup(num, num);
    m_GachaDrawPointExchangedWindow->Open();
}

// Starts the exchange of draw points: the select window calls `OnDecideDrawPointCharacter`, whose
// confirm window calls `ExecuteDrawPointGacha`, which raises the event. Each step reads the
// current entry anew instead of keeping a pointer while a window is up.
void GachaSelectUI::OpenDrawPointSelect() {
    const UIGachaData* data = CurrentGachaData();
    if (!data) {
        return;
    }
    m_GachaDrawPointSelectWindow->SetupParam(*data, data->m_PlayerDrawPoint,
                                             Bind(this, &GachaSelectUI::OnDecideDrawPointCharacter));
    m_GachaDrawPointSelectWindow->Open();
}

void GachaSelectUI::OnDecideDrawPointCharacter() {
    const UIGachaData* data = CurrentGachaData();
    if (!data) {
        return;
    }
    m_GachaDrawPointConfirmWindow->Setup(m_GachaDrawPointSelectWindow->SelectChara(), data->m_PlayerDrawPoint,
                                         Bind(this, &GachaSelectUI::ExecuteDrawPointGacha));
    m_GachaDrawPointConfirmWindow->Open();
}

void GachaSelectUI::ExecuteDrawPointGacha() {
    const UIGachaData* data = CurrentGachaData();
    if (!data) {
        return;
    }
    const int charaID = m_GachaDrawPointConfirmWindow->SelectCharaID();
    m_GachaDrawPointSelectWindow->Close();
    // Cleared before the event, so its handlers already find the owner's flag off.
    if (m_OwnerState) {
        m_OwnerState->SetFromPointSelectWindowFlag(false);
    }
    m_OnClickDecidePointGachaButton(data->m_GachaID, charaID);
}

// Sets the flag that closing the select window or carrying out the exchange clears again.
void GachaSelectUI::OnHoldPointSelectChara() {
    if (m_OwnerState) {
        m_OwnerState->SetFromPointSelectWindowFlag(true);
    }
}

void GachaSelectUI::OnClickPointSelectCharaCloseButton() {
    if (m_OwnerState) {
        m_OwnerState->SetFromPointSelectWindowFlag(false);
    }
}

void GachaSelectUI::OnClickPointToPointCloseButton() {
    m_OnClickPointToItemCloseCallBack();
}

// Reads the box's ids from `m_Gacha` as they stand, so they must be those of the wanted lottery
// before this is called.
void GachaSelectUI::OpenGachaBox() {
    m_GachaDetailGroup->SetLineUpCharacterIds(m_Gacha->GetBoxPickupCharaIDs(), m_Gacha->GetBoxCharaIDs());
    m_GachaDetailGroup->Open();
}

void GachaSelectUI::OpenGachaRateTicketWindow(const std::string& title, const std::string& message,
                                              const std::string& itemName, int itemHaveNum, int itemUseNum,
                                              bool isHighRarity, Callback<int> confirmGachaPlay,
                                              Callback<bool> useGachaRateTicket) {
    GachaRateTicketWindow& window = *m_GachaRateTicketWindow;
    window.Setup(title, message, itemName, itemHaveNum, itemUseNum, isHighRarity);
    window.ConfirmGachaPlay = std::move(confirmGachaPlay);
    window.UseGachaRateTicket = std::move(useGachaRateTicket);
    // The window's rate button shares the handler of the info button, so it opens the same page
    // and holds the banners still in the same way.
    window.OpenRateWindow = Bind(this, &GachaSelectUI::OnClickURLCallBack);
    window.Open();
}

// --- The two scrolls ---

void GachaSelectUI::ReleaseDrag() {
    m_GachaScroll->ReleaseDrag();
}

// An id that is not in the list moves nothing. The index found is passed to the scroll as it is,
// so the scroll's data must be in the order of `m_GachaDataList`.
void GachaSelectUI::AdjustGachaBanner(int gachaID) {
    const int index = FindIndex(m_GachaDataList, [&](const UIGachaData& d) { return d.m_GachaID == gachaID; });
    if (index >= 0) {
        SetCurrentGacha(index);
    }
}

void GachaSelectUI::SetCurrentGacha(int index) {
    m_GachaScroll->SetSelectIdx(index, true);
}

void GachaSelectUI::LockGachaList(bool isLock) {
    m_GachaInfoBannerScroll->Lock(isLock);
    // The arrows move the banners as well as the rows, so they are locked along with the list.
    for (const Handle<CustomButton>& arrow : {m_GachaInfoBannerArrowUp, m_GachaInfoBannerArrowDown}) {
        if (arrow) {
            arrow->SetInteractable(!isLock);
        }
    }
}

void GachaSelectUI::LockGachaBanner(bool isLock) {
    m_GachaScroll->Lock(isLock);
}

// Refuses while the other scroll is dragged, a common window is up, a draw button is held down, or
// an info window has reserved the hold. A missing owner or button group does not block the drag.
bool GachaSelectUI::CanBeginDrag() const {
    const Handle<CustomButtonGroup> buttons = m_GachaDataAnim->GetCustomButtonGroup();
    return m_DraggingObject.first == eScrollObjIndex::None && !(m_OwnerState && m_OwnerState->ExistCommonWindow()) &&
           !(buttons && buttons->ExistHoldButton()) && !m_ReserveCancelDrag;
}

void GachaSelectUI::OnBeginDragCallback_GachaBanner(Handle<Node> object, bool& accept) {
    accept = CanBeginDrag();
    if (accept) {
        m_DraggingObject = {eScrollObjIndex::GachaBanner, object};
    }
}

void GachaSelectUI::OnBeginDragCallback_GachaList(Handle<Node> object, bool& accept) {
    accept = CanBeginDrag();
    if (accept) {
        m_DraggingObject = {eScrollObjIndex::GachaList, object};
    }
}

void GachaSelectUI::OnEndDragCallback(Handle<Node> object) {
    // Only the node that owns the drag ends it. If a drag of the list was refused while the
    // banners were being dragged, its end leaves the banners' record in place.
    if (m_DraggingObject.second == object) {
        m_DraggingObject = {eScrollObjIndex::None, nullptr};
    }
}

void GachaSelectUI::OnScrollCallBack() {
    if (m_GachaDataAnim->IsOpenOrIn()) {
        m_GachaDataAnim->Close();
    }
    // Set back on each scroll callback, so the wait starts over as long as the banners keep
    // moving.
    m_ButtonAppearWait = BUTTON_APPEAR_WAIT;
    // Moves made by the arrows or by `SetCurrentGacha` do not lock the list; only a finger on the
    // banners does.
    if (m_DraggingObject.first == eScrollObjIndex::GachaBanner) {
        LockGachaList(true);
    }
}

void GachaSelectUI::OnScrollCallBackBannerList() {
    // Rows also move when `OnChangeCurrent` selects one. Such moves must not lock the banners that
    // caused them.
    if (m_DraggingObject.first != eScrollObjIndex::GachaList) {
        return;
    }
    m_BannerListLockState = eBannerListLockState::Lock;
    m_GachaScroll->Lock(true);
}

void GachaSelectUI::OnChangeCurrent() {
    const int index = m_GachaScroll->GetNowSelectDataIdx();
    if (m_GachaInfoBannerScroll->SetSelectIndex(index)) {
        // Eases the rows only when the newly selected one lies outside the viewport; a visible row
        // needs no scrolling.
        m_GachaInfoBannerScroll->SetExecEasing(m_GachaInfoBannerScroll->IsOutsideViewport(index));
        // The buttons still show the previous lottery, while a press would act on the new index.
        // Taking input away keeps the two from being mixed.
        m_GachaDataAnim->SetEnableInput(false);
    }
}
