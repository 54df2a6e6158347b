/*
 * Fills and runs the offer point step of the battle result. SetTitle and SetIcon work as a pair
 * for each party member: the first SetTitle for a title claims the next free panel, a later one
 * moves on to that panel's next member place, and SetIcon fills the place. SetupPanels then moves
 * the claimed panels into title order, and SetOfferPopup queues a pop-up for titles whose points
 * have just reached their maximum. While the group is open, Update opens the queued pop-ups once
 * no count-up runs, and Tap skips the count-ups, steps through the pop-ups and at last closes the
 * group.
 */
#include "battle/result/ResultOfferPtReward.h"

#include "battle/BattleResult.h"
#include "character/CharacterParam.h"
#include "character/tables/eTitleTypeConverter.h"
#include "goals/offer/OfferTitleDataStatus.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(InnerIcon, NoExist, Exist);
FIELDS(ResultOfferPtPanelData, m_TitleObj, m_TitleLogo, m_GetOfferPtText, m_Icons, m_Exist, offerPtPanel);
// The two fields named here are used below without a check, while the title object, the logo and
// the status cloner are tested first.
REQUIRED(ResultOfferPtPanelData, m_GetOfferPtText, m_Exist);
FIELDS(ResultOfferPtReward, m_OfferPtPanels);

std::string BattleResultRules::OfferPointText(const OfferTitleData* before, const OfferTitleData* after) {
    if (!before || !after) {
        return "-";
    }
    using enum OfferDefine::eState;
    // The points grew within one running cycle, so the gain is the difference: 1,200 before and
    // 1,500 after give "+300".
    if (before->m_State == Nothing) {
        return "+" + ToText(after->m_Point - before->m_Point, "#,0");
    }
    if (after->m_State == Nothing) {
        // A new cycle began: its points were all gained here.
        return "+" + ToText(after->m_Point, "#,0");
    }
    return "-";
}

// Hides both pictures, unlike SetActive(false), which shows the empty place.
void InnerIcon::SetInvisible() {
    isExist = false;
    if (NoExist) {
        NoExist->GetNode()->SetActive(false);
    }
    if (Exist) {
        Exist->GetNode()->SetActive(false);
    }
}

void InnerIcon::SetActive(bool flag) {
    isExist = flag;
    if (NoExist) {
        NoExist->GetNode()->SetActive(!flag);
    }
    if (Exist) {
        Exist->GetNode()->SetActive(flag);
    }
}

// TitleOrder and the title data keep their old values here. Clearing m_IsExist is what stops
// PanelOfOrder from matching a stale order.
void ResultOfferPtPanelData::Setup() {
    m_IsExist = false;
    IsNowOccured = false;
    for (InnerIcon& icon : m_Icons) {
        icon.SetInvisible();
    }
}

// SetTitleOfferData has to come first, as this reads the stored before and after data. Without
// after data the panel still appears, but with "-" and no status widget.
void ResultOfferPtPanelData::SetTitle(eTitleType tt, int titleOrder) {
    if (m_TitleObj) {
        m_TitleObj->SetActive(true);
    }
    if (m_TitleLogo) {
        m_TitleLogo->Apply(tt);
    }
    TitleOrder = titleOrder;
    if (TitleAfterData) {
        SetOfferPt(TitleBeforeData, TitleAfterData);
        if (offerPtPanel) {
            OfferPtPanelData = offerPtPanel->GetInst<OfferTitleDataStatus>();
            // The widget starts from the state before the battle, so that ApplyCountup can later
            // run it up to the after data.
            OfferPtPanelData->Apply(TitleBeforeData);
        }
        // True only for the battle that filled the points: with a maximum of 1,000, going from 900
        // to 1,000 in state Nothing sets the flag, while a title already in another state before
        // the battle does not.
        if (TitleBeforeData && TitleBeforeData->m_State == OfferDefine::eState::Nothing &&
            TitleAfterData->m_Point >= TitleAfterData->m_MaxPoint) {
            IsNowOccured = true;
        }
    } else {
        m_GetOfferPtText->SetText("-");
    }
    m_IsExist = true;
    m_Exist->SetActive(true);
    // Each place starts as an empty one; SetIcon later switches the places that have a member.
    for (InnerIcon& icon : m_Icons) {
        icon.SetActive(false);
    }
}

void ResultOfferPtPanelData::SetOfferPt(const Ref<OfferTitleData>& before, const Ref<OfferTitleData>& after) {
    m_GetOfferPtText->SetText(BattleResultRules::OfferPointText(before.Get(), after.Get()));
}

void ResultOfferPtPanelData::SetIcon(int iconIndex, int64_t MngID, const CharacterParam& /*chParam*/) {
    if (iconIndex < 0 || iconIndex >= Count(m_Icons)) {
        return;
    }
    InnerIcon& icon = m_Icons[iconIndex];
    if (icon.Exist) {
        // The icon takes rarity and arousal from the character record itself, and shows no "new" mark here.
        icon.Exist->GetInst<CharaIconWithFrame>()->ApplyCharaMngID(MngID);
    }
    icon.SetActive(true);
}

void ResultOfferPtPanelData::SetTitleOfferData(Ref<OfferTitleData> before, Ref<OfferTitleData> after) {
    TitleBeforeData = std::move(before);
    TitleAfterData = std::move(after);
}

void ResultOfferPtPanelData::ApplyCountup() {
    if (OfferPtPanelData) {
        OfferPtPanelData->ApplyCountup(TitleAfterData);
    }
}

bool ResultOfferPtPanelData::IsCountup() const {
    return OfferPtPanelData && OfferPtPanelData->IsCountUp();
}

void ResultOfferPtPanelData::SkipCountup() {
    if (OfferPtPanelData) {
        OfferPtPanelData->Skip();
    }
}

void ResultOfferPtReward::Setup() {
    m_IconTitleOrders.clear();
    m_IconNextIndexs.clear();
    m_IconTitleNextIndex = 0;
    for (const auto& panel : m_OfferPtPanels) {
        panel->Setup();
        panel->SetPanelActive(false);
    }
    m_isPopup = false;
}

// Entry k of m_IconTitleOrders, entry k of m_IconNextIndexs and panel k belong together. With
// orders 5, 2, 5 the first call claims panel 0, the second claims panel 1, and the third only
// raises the index of order 5 to 1, so the next SetIcon fills the second place of panel 0.
void ResultOfferPtReward::SetTitle(const BattleResult& result, eTitleType tt, int titleOrder) {
    if (const auto found = std::ranges::find(m_IconTitleOrders, titleOrder); found != m_IconTitleOrders.end()) {
        ++m_IconNextIndexs[found - m_IconTitleOrders.begin()];
        return;
    }
    // With no panel left the order is not recorded either, so SetIcon finds nothing for it and
    // leaves the panels alone.
    if (m_IconTitleNextIndex >= Count(m_OfferPtPanels)) {
        return;
    }
    const auto& panel = m_OfferPtPanels[m_IconTitleNextIndex];
    panel->SetTitleOfferData(result.GetBeforeTitleData(tt), result.GetAfterTitleData(tt));
    panel->SetPanelActive(true);
    panel->SetTitle(tt, titleOrder);
    m_IconTitleOrders.push_back(titleOrder);
    m_IconNextIndexs.push_back(0);
    ++m_IconTitleNextIndex;
}

void ResultOfferPtReward::SetIcon(int titleOrder, int64_t MngID, const CharacterParam& chParam) {
    const auto found = std::ranges::find(m_IconTitleOrders, titleOrder);
    if (found == m_IconTitleOrders.end()) {
        return;
    }
    const auto index = found - m_IconTitleOrders.begin();
    m_OfferPtPanels[index]->SetIcon(m_IconNextIndexs[index], MngID, chParam);
}

Handle<ResultOfferPtPanelData> ResultOfferPtReward::PanelOfOrder(int titleOrder) const {
    for (const auto& panel : m_OfferPtPanels) {
        if (panel->IsExist() && panel->TitleOrder == titleOrder) {
            return panel;
        }
    }
    return {};
}

// Run this after the last SetTitle and SetIcon: sorting the orders breaks their pairing with
// m_IconNextIndexs and the panel list. If orders 5 and 2 hold panels 0 and 1, the sorted list is
// 2, 5, so panel 1 takes the height of panel 0 and panel 0 that of panel 1.
void ResultOfferPtReward::SetupPanels() {
    std::ranges::sort(m_IconTitleOrders);
    std::vector<std::pair<Handle<ResultOfferPtPanelData>, float>> moves;
    for (int k = 0; k < Count(m_IconTitleOrders) && k < Count(m_OfferPtPanels); ++k) {
        if (const auto panel = PanelOfOrder(m_IconTitleOrders[k])) {
            moves.emplace_back(panel, m_OfferPtPanels[k]->GetNode()->Position().y);
        }
    }
    // The heights are all read before any panel moves, as a panel may stand in another's slot.
    for (const auto& [panel, y] : moves) {
        Vector3 position = panel->GetNode()->Position();
        position.y = y;
        panel->GetNode()->SetPosition(position);
    }
}

// Looks panels up by order and not by index, so it also works after SetupPanels has sorted the
// orders. The pop-ups are only queued here.
void ResultOfferPtReward::SetOfferPopup(const eTitleTypeConverter& titleConv) {
    for (const int order : m_IconTitleOrders) {
        const auto panel = PanelOfOrder(order);
        if (!panel || !panel->IsNowOccured) {
            continue;
        }
        const bool isRepeat =
            panel->TitleAfterData && panel->TitleAfterData->m_Category == OfferDefine::eCategory::MainRepeat;
        GameSystem::Inst()->GetCharaUnlockWindow()->AddOfferPop(titleConv.ConvertFromOrderToTitleType(order),
                                                                titleConv.ConvertFromOrderToTitleName(order), isRepeat);
    }
}

void ResultOfferPtReward::ApplyCountup() {
    for (const auto& panel : m_OfferPtPanels) {
        if (panel->IsExist()) {
            panel->ApplyCountup();
        }
    }
}

bool ResultOfferPtReward::IsCountup() const {
    return std::ranges::any_of(m_OfferPtPanels,
                               [](const auto& panel) { return panel->IsExist() && panel->IsCountup(); });
}

void ResultOfferPtReward::Update() {
    UIGroup::Update();
    // m_isPopup limits this to one opening after each Setup; pop-ups after the first are opened by
    // Tap.
    if (IsOpen() && !IsCountup() && !m_isPopup) {
        GameSystem::Inst()->GetCharaUnlockWindow()->OpenOfferStackPop();
        m_isPopup = true;
    }
}

void ResultOfferPtReward::Tap() {
    for (const auto& panel : m_OfferPtPanels) {
        if (panel->IsExist()) {
            panel->SkipCountup();
        }
    }
    // An open window keeps the group waiting. Otherwise the tap asks for the next queued pop-up,
    // and the group closes when none was opened.
    const auto& window = GameSystem::Inst()->GetCharaUnlockWindow();
    if (window->IsOpen()) {
        return;
    }
    if (!window->OpenOfferStackPop()) {
        Close();
    }
}
