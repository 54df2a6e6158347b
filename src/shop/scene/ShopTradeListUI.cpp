/*
 * Sorts a shop's trades into tabs, lists those of the selected tab and leads from a tapped entry
 * through the confirm panel to a trade request. Setup must run first: it keeps the trade list,
 * fills the tabs and wires the events, after which a tab change rebuilds the scroll entries and
 * the strip of owned payment items from that list. Tapping an entry swaps the main group for the
 * confirm panel and takes over the header's back button, and CloseConfirm undoes both. The trade
 * is not carried out here; trade id, source index and count go out through one event. Refresh then
 * takes in a new list while keeping the tab and scroll position.
 */
#include "shop/scene/ShopTradeListUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shop/scene/ShopScreenAnims.h"
#include "shop/scene/ShopTradeConfirmGroup.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/VariableIcon.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/list/UIItemSortUtility.h"
#include "ui/widgets/marks/Badge.h"
#include "ui/widgets/pictures/BannerPictures.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(ShopTradeListUI, m_TabGroup, m_Scroll, m_ConfirmGroup, m_TradeNumSelectGroup, m_HaveItemCanvasGroup,
       m_HaveItemParent, m_HaveItems, m_MPText, m_QuestButton, m_ChestButton, m_ChestBadge);
// m_TradeNumSelectGroup and m_HaveItems are fields but not required. Each use of the count panel
// is therefore guarded by a null check, and with no item slots the strip simply stays hidden.
REQUIRED(ShopTradeListUI, m_TabGroup, m_Scroll, m_ConfirmGroup, m_HaveItemCanvasGroup, m_HaveItemParent, m_MPText,
         m_QuestButton, m_ChestButton, m_ChestBadge);
METHODS(ShopTradeListUI, OnClickChestButtonCallBack, OnClickQuestButtonCallBack);
ENUM(ShopTradeListUI::eDispState, None, In, Idle, Out);
ENUM(ShopTradeListUI::eButton, None, Chest, Quest);
ENUM(ShopTradeListUI::eTab, Feature, Summon, Upgrade, LimitBreak, Evolution, Weapon, Etc, Num);
FIELDS(ShopTradeListItem, m_DstVariableIconWithFrameCloner, m_ImgLabel, m_NameText, m_LimitText, m_DeadlineText,
       m_SrcObj, m_SrcVariableIconCloners, m_SrcAmountTexts, m_HaveNumTextObj, m_HaveNumText, m_CantExecCG);
// The label and the three source lists may be missing from a cell layout, so ApplyData checks the
// label for null and bounds its source loop by the shortest list.
REQUIRED(ShopTradeListItem, m_DstVariableIconWithFrameCloner, m_NameText, m_LimitText, m_DeadlineText, m_HaveNumTextObj,
         m_HaveNumText, m_CantExecCG);

namespace {

using eTab = ShopTradeListUI::eTab;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

const ItemListDB_Param& ItemOf(int itemID) {
    return ItemListDB_Ext::GetParam(Db().GetItemListDB(), itemID);
}

bool IsGem(ePresentType type) {
    return type == ePresentType::UnlimitedGem || type == ePresentType::LimitedGem;
}

int OwnedWeaponsOf(int weaponID) {
    // Each owned weapon is a record of its own, not a stacked amount, so the number owned has to
    // be counted by weapon ID.
    return static_cast<int>(
        std::ranges::count_if(UserDataManager::Current().UserWeaponDatas(),
                              [&](const auto& weapon) { return weapon->Param()->WeaponID() == weaponID; }));
}

} // namespace

// The entry.

ShopTradeListItemData::ShopTradeListItemData(Ref<TradeData> tradeData) : m_TradeData(std::move(tradeData)) {
    // Without a trade the name stays empty, and the per-source accessors below answer null, false
    // or an empty string.
    if (!m_TradeData) {
        return;
    }
    m_TradeName = m_TradeData->GetDstName();
    // An amount of 1 is left unsaid; from 2 upwards the formatted amount follows the name after an
    // "x".
    if (m_TradeData->m_DstAmount > 1) {
        m_TradeName +=
            "x" + UIUtility::GetPresentValueToString(m_TradeData->m_DstType, m_TradeData->m_DstAmount, false);
    }
}

// The one bounds check for sources: a missing trade, a negative index or one past the end gives
// null, and the accessors below build on that. The pointer leads into the trade's own list, so it
// must not outlive the trade.
const TradeSrcData* ShopTradeListItemData::GetSrcData(int index) const {
    return m_TradeData && index >= 0 && index < m_TradeData->HowManySrcDatas() ? &m_TradeData->m_SrcDatas[index]
                                                                               : nullptr;
}

bool ShopTradeListItemData::IsActiveSrc(int index) const {
    const TradeSrcData* src = GetSrcData(index);
    return src && src->IsActiveSrc();
}

std::string ShopTradeListItemData::GetSrcAmountString(int index) const {
    const TradeSrcData* src = GetSrcData(index);
    return src ? src->GetSrcAmountString() : "";
}

bool ShopTradeListItemData::IsEnoughSrc(int index) const {
    const TradeSrcData* src = GetSrcData(index);
    return src && src->IsEnoughSrc();
}

// The cell.

void ShopTradeListItem::OnStart() {
    ScrollItemIcon::OnStart();
    // The full width is recorded once, before a label can narrow the name. ApplyData does the
    // same, so it does not matter which of the two runs first.
    if (!m_nameSize) {
        m_nameSize = m_NameText->GetNode()->SizeDelta();
    }
}

void ShopTradeListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    if (!m_nameSize) {
        m_nameSize = m_NameText->GetNode()->SizeDelta();
    }
    const auto& entry = *m_Data.As<ShopTradeListItemData>();
    const Ref<TradeData>& trade = entry.m_TradeData;
    const auto icon = m_DstVariableIconWithFrameCloner->GetInst<VariableIconWithFrame>();
    // Hidden first because the cell may have shown another trade before; only items and weapons
    // turn the owned number back on.
    m_HaveNumTextObj->SetActive(false);
    if (trade) {
        switch (trade->m_DstType) {
        case ePresentType::Chara: icon->ApplyChara(trade->m_DstID); break;
        case ePresentType::Item:
            icon->ApplyItem(trade->m_DstID);
            m_HaveNumTextObj->SetActive(true);
            m_HaveNumText->SetText(
                UIUtility::ItemHaveNumToString(UserDataManager::Current().GetItemNum(trade->m_DstID), true));
            break;
        case ePresentType::Weapon:
            icon->ApplyWeapon(trade->m_DstID);
            m_HaveNumTextObj->SetActive(true);
            m_HaveNumText->SetText(std::to_string(OwnedWeaponsOf(trade->m_DstID)));
            break;
        case ePresentType::MRLPoint: icon->ApplyMirelo(); break;
        case ePresentType::Gold: icon->ApplyGold(); break;
        case ePresentType::PackageItem: icon->ApplyPackageItem(trade->m_DstID); break;
        default: break;
        }
    }
    m_NameText->SetText(entry.m_TradeName);
    if (m_ImgLabel) {
        // Starts from the recorded width each time, never from the current one. With a width of
        // 300 and a label of 40 the name gets 260 however often the cell is filled, instead of
        // shrinking to 220 the next time.
        Vector2 nameSize = *m_nameSize;
        if (trade && trade->m_LabelID >= 1) {
            m_ImgLabel->GetNode()->SetActive(true);
            m_ImgLabel->Apply(trade->m_LabelID);
            nameSize.x -= m_ImgLabel->GetNode()->Size().x;
        } else {
            m_ImgLabel->Destroy();
            m_ImgLabel->GetNode()->SetActive(false);
        }
        m_NameText->GetNode()->SetSizeDelta(nameSize);
    }
    // A negative limit count stands for a trade without a limit, which shows a centred fixed text
    // instead of a right-aligned number.
    if (entry.GetLimitCount() >= 0) {
        m_LimitText->SetText(UIUtility::ItemHaveNumToString(entry.RemainNum(), false));
        m_LimitText->SetAlignment(Alignment::Right);
    } else {
        m_LimitText->SetText(Db().GetTextCommon(eText_CommonDB::CommonUnlimited02));
        m_LimitText->SetAlignment(Alignment::Center);
    }
    const std::optional<TimeSpan> span = entry.DeadLineSpan();
    m_DeadlineText->SetText(UIUtility::GetTradeLimitSpanString(span));
    m_DeadlineText->SetAlignment(span ? Alignment::Right : Alignment::Center);

    bool anyEnough = false;
    // The shortest of the four counts keeps every index below valid. A trade with 3 sources in a
    // cell with 2 rows shows 2, and only those 2 count towards anyEnough.
    const int shown =
        std::min({entry.HowManySrcDatas(), Count(m_SrcObj), Count(m_SrcVariableIconCloners), Count(m_SrcAmountTexts)});
    for (int i = 0; i < shown; ++i) {
        if (!entry.IsActiveSrc(i)) {
            m_SrcObj[i]->SetActive(false);
            continue;
        }
        m_SrcObj[i]->SetActive(true);
        // Safe to dereference, since IsActiveSrc is true only when GetSrcData found a source.
        const TradeSrcData& src = *entry.GetSrcData(i);
        const auto srcIcon = m_SrcVariableIconCloners[i]->GetInst<VariableIcon>();
        switch (src.m_SrcType) {
        case ePresentType::Item: srcIcon->ApplyItem(src.m_SrcID); break;
        case ePresentType::MRLPoint: srcIcon->ApplyMirelo(); break;
        case ePresentType::Gold: srcIcon->ApplyGold(); break;
        case ePresentType::UnlimitedGem:
        case ePresentType::LimitedGem: srcIcon->ApplyGem(); break;
        default: break;
        }
        m_SrcAmountTexts[i]->SetText(entry.GetSrcAmountString(i));
        // One affordable source is enough: the sources are alternative ways to pay, not parts of
        // one price.
        anyEnough = anyEnough || entry.IsEnoughSrc(i);
    }
    // Rows beyond the shown sources may still be on from a trade with more of them.
    for (int i = shown; i < Count(m_SrcObj); ++i) {
        m_SrcObj[i]->SetActive(false);
    }
    // A trade used up stays plain, only its button locks; one that cannot be made now is tinted and still opens.
    const bool cantExec = !(entry.IsAvailable() && anyEnough) && entry.RemainNum() != 0;
    // The tint is applied or reverted only when the state flips, so filling a cell again with the
    // same state leaves its colours alone.
    if (cantExec != m_CantExec) {
        m_CantExec = cantExec;
        if (cantExec) {
            m_CantExecCG->ChangeColor(UIDefine::CANT_COLOR, ColorGroup::eColorBlendMode::Mul, 1);
        } else {
            m_CantExecCG->RevertColor();
        }
    }
    if (m_Button) {
        m_Button->SetInteractable(entry.RemainNum() != 0);
    }
}

void ShopTradeListItem::Destroy() {
    if (m_ImgLabel) {
        m_ImgLabel->Destroy();
    }
}

// The screen.

void ShopTradeListUI::Setup(const TradeList& tradeList) {
    // Without an available game nothing is stored or wired, and the screen stays empty.
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    m_TradeList = tradeList;
    // Runs before the tab listener is added, so the first selection cannot reach ApplyTab while
    // the scroll view and the slot lists are still unprepared. The explicit ApplyTab further down
    // fills the first tab instead.
    SetupTab();
    m_TabGroup->OnChangeIdx().Add(Bind(this, [this](int index) { ApplyTab(index); }));
    m_Scroll->Setup();
    m_ConfirmGroup->OnClickMaterialButton().Add(Bind(this, &ShopTradeListUI::OnClickMaterialSelectMaterialButton));
    // The direct route to a trade, where the confirm panel supplies the trade ID and source index.
    // The count panel's event carries no arguments, so its overload reads both from the confirm
    // panel.
    m_ConfirmGroup->OnClickExecute().Add(
        Bind(this, [this](int recipeId, int idx) { OnClickExecuteButton(recipeId, idx); }));
    if (m_TradeNumSelectGroup) {
        m_TradeNumSelectGroup->evOnClickExecute().Add(Bind(this, [this] { OnClickExecuteButton(); }));
    }
    // Both lists run parallel to m_HaveItems, and ApplyHaveItemDisp uses one index for all three.
    // A slot lacking an icon or text still gets its null entry, which keeps the positions aligned.
    m_HaveIcons.clear();
    m_HaveItemNumText.clear();
    for (const auto& slot : m_HaveItems) {
        m_HaveIcons.push_back(slot->GetComponentInChildren<ItemIcon>(Inactive::Include));
        m_HaveItemNumText.push_back(slot->GetComponentInChildren<Text>(Inactive::Include));
    }
    m_HaveItemCanvasGroup->SetAlpha(1.0f);
    ApplyTab(m_TabGroup->SelectIdx());
    m_ConfirmGroup->Setup();
    m_ConfirmGroup->SetExecuteCallbackType(ShopTradeConfirmGroup::eExecuteCallbackType::Decide);
    if (m_TradeNumSelectGroup) {
        m_TradeNumSelectGroup->SetParent(Handle<ShopTradeListUI>(this));
        m_TradeNumSelectGroup->Setup();
    }
    m_SelectButton = eButton::None;
}

ShopTradeListUI::eTab ShopTradeListUI::GetTabFromTradeData(const TradeData& tradeData) {
    // The payment is looked at before the product: a trade whose first source is a gem goes to
    // Feature whatever it gives. Only the first source counts, so gold first and gems second is
    // sorted by product. The trade must have at least one source.
    if (IsGem(tradeData.m_SrcDatas[0].m_SrcType)) {
        return eTab::Feature;
    }
    switch (tradeData.m_DstType) {
    case ePresentType::Chara: return eTab::Summon;
    case ePresentType::Weapon: return eTab::Weapon;
    case ePresentType::Item: break;
    default: return eTab::Etc;
    }
    // Only items get this far; their master data type picks the tab. Items of the weapon type
    // share the tab of the weapons themselves.
    const ItemListDB_Param& item = ItemOf(tradeData.m_DstID);
    switch (item.m_Type) {
    case eItemType::Upgrade: return eTab::Upgrade;
    case eItemType::Evolution: return eTab::Evolution;
    case eItemType::LimitBreak: return eTab::LimitBreak;
    case eItemType::Weapon: return eTab::Weapon;
    case eItemType::GachaTicket:
        // A ticket without its type argument is read as 0, rather than reading past the list.
        return !item.m_TypeArgs.empty() && item.m_TypeArgs[0] != 0 ? eTab::Summon : eTab::Etc;
    default: return eTab::Etc;
    }
}

int ShopTradeListUI::NextHaveItemPage(int page, int itemCount) {
    // Moves on only if the next page would hold at least one item, otherwise wraps to the first.
    // With a row of 4, for example, 9 items give pages 0, 1, 2, 0, while 8 items give 0, 1, 0,
    // because 2 * 4 is not below 8.
    return (page + 1) * DISPHAVEITEM_ROWMAX < itemCount ? page + 1 : 0;
}

void ShopTradeListUI::SetupTab() {
    m_TabList.clear();
    for (const auto& trade : m_TradeList) {
        const eTab tab = GetTabFromTradeData(*trade);
        if (std::ranges::find(m_TabList, tab) == m_TabList.end()) {
            m_TabList.push_back(tab);
        }
    }
    // Enum order makes front() below the lowest tab in use, whatever order the trades came in.
    std::ranges::sort(m_TabList);
    // An empty shop still needs one tab that can be selected.
    if (m_TabList.empty()) {
        m_TabList.push_back(eTab::Etc);
    }
    std::vector<std::string> labels;
    // Relies on the tab texts having consecutive IDs in the order of eTab, starting at
    // ShopTradeTabFeature. A new tab value needs its text at the same offset.
    for (int i = 0; i < static_cast<int>(eTab::Num); ++i) {
        labels.push_back(
            Db().GetTextCommon(static_cast<eText_CommonDB>(static_cast<int>(eText_CommonDB::ShopTradeTabFeature) + i)));
    }
    m_TabGroup->Setup(labels, -1);
    for (int i = 0; i < static_cast<int>(eTab::Num); ++i) {
        // Every tab gets its label, but only those holding a trade can be pressed.
        m_TabGroup->SetIntaractable(std::ranges::find(m_TabList, static_cast<eTab>(i)) != m_TabList.end(), i);
    }
    const auto has = [&](eTab tab) { return std::ranges::find(m_TabList, tab) != m_TabList.end(); };
    // Feature comes first, then Etc, then the lowest tab in use. With Summon, Weapon and Etc
    // present the screen therefore opens on Etc.
    const eTab selected = has(eTab::Feature) ? eTab::Feature : has(eTab::Etc) ? eTab::Etc : m_TabList.front();
    m_TabGroup->SetSelectIdx(static_cast<int>(selected));
}

void ShopTradeListUI::ApplyTab(int tabIndex) {
    ApplyTab(static_cast<eTab>(tabIndex));
}

void ShopTradeListUI::ApplyTab(eTab tab) {
    m_Tab = tab;
    // The entries are rebuilt from nothing, which is why Refresh has to save the scroll position
    // around this call.
    m_Scroll->RemoveAllData();
    TradeList ofTab;
    for (const auto& trade : m_TradeList) {
        if (GetTabFromTradeData(*trade) != tab) {
            continue;
        }
        ofTab.push_back(trade);
        auto entry = MakeRef<ShopTradeListItemData>(trade);
        entry->OnClick.Add(Bind(this, &ShopTradeListUI::OnClickRecipeCallBack));
        m_Scroll->AddItem(entry);
    }
    // Gets only this tab's trades, so the strip shows what can be spent here and not in the whole
    // shop.
    SetupHaveItemDispList(ofTab, tab);
}

void ShopTradeListUI::SetupHaveItemDispList(const TradeList& list, eTab /*tab*/) {
    // Stops any page cycling left from the previous tab and returns to the first page before the
    // new items are gathered.
    m_HaveItemDispState = eDispState::None;
    m_HaveItemDispStateTime = 0.0f;
    m_DispHaveItemIDList.clear();
    m_EnableDispHaveMP = false;
    m_HaveItemCurrentIdx = 0;
    for (const auto& trade : list) {
        for (const TradeSrcData& src : trade->m_SrcDatas) {
            // Only items of the trade item type appear in the strip, each once however many trades
            // take it. MRL points are noted as a flag; gold, gems and other items are left out.
            if (src.m_SrcType == ePresentType::Item && ItemOf(src.m_SrcID).m_Type == eItemType::TradeItem) {
                if (std::ranges::find(m_DispHaveItemIDList, src.m_SrcID) == m_DispHaveItemIDList.end()) {
                    m_DispHaveItemIDList.push_back(src.m_SrcID);
                }
            } else if (src.m_SrcType == ePresentType::MRLPoint) {
                m_EnableDispHaveMP = true;
            }
        }
    }
    m_DispHaveItemIDList = UIItemSortUtility::Sort(m_DispHaveItemIDList);
    ApplyHaveItemDisp(0);
    // Cycling is needed only when the items do not fit on one page. Otherwise the state stays
    // None, which holds the strip at full opacity, even if the last tab was left in the middle of
    // a fade.
    if (Count(m_DispHaveItemIDList) > DISPHAVEITEM_ROWMAX) {
        m_HaveItemDispState = eDispState::Idle;
    }
}

void ShopTradeListUI::ApplyHaveItemDisp(int page) {
    // Everything is switched off first and only what has content is switched on again, so a last
    // page with fewer items shows no leftovers and an empty list hides the whole strip.
    m_HaveItemParent->SetActive(false);
    for (const auto& slot : m_HaveItems) {
        slot->SetActive(false);
    }
    if (m_MPText->GetNode()->Parent()) {
        m_MPText->GetNode()->Parent()->SetActive(false);
    }
    const int first = page * DISPHAVEITEM_ROWMAX;
    if (first < Count(m_DispHaveItemIDList)) {
        const UserDataManager& player = UserDataManager::Current();
        // Stops at the row size, at the slots present in the layout or at the end of the items,
        // whichever comes first. With a row of 4, page 1 would start at item 4.
        for (int i = 0; i < DISPHAVEITEM_ROWMAX && i < Count(m_HaveItems) && first + i < Count(m_DispHaveItemIDList);
             ++i) {
            const int itemID = m_DispHaveItemIDList[first + i];
            m_HaveItems[i]->SetActive(true);
            m_HaveItemParent->SetActive(true);
            if (m_HaveIcons[i]) {
                m_HaveIcons[i]->Apply(itemID);
            }
            if (m_HaveItemNumText[i]) {
                m_HaveItemNumText[i]->SetText(UIUtility::ItemHaveNumToStringTradeSrc(player.GetItemNum(itemID), true));
            }
        }
    }
    if (m_EnableDispHaveMP) {
        const UserMRLPoint& points = UserDataManager::Current().GetUserData()->MRLPoint();
        // The amount is capped at the limit: 1200 points under a limit of 1000 show as 1000. It
        // does not depend on the page, so it stays visible while the items cycle.
        m_MPText->SetText(UIUtility::MPValueToString(std::min(points.GetPoint(), points.GetLimit()), true));
        if (m_MPText->GetNode()->Parent()) {
            m_MPText->GetNode()->Parent()->SetActive(true);
        }
    }
}

// Advances the strip by one frame. With more than one page it runs Idle, Out, page change, In and
// back to Idle; with a single page it stays in None.
void ShopTradeListUI::UpdateHaveItemDisp() {
    const float delta = Time::Delta();
    switch (m_HaveItemDispState) {
    case eDispState::None: m_HaveItemCanvasGroup->SetAlpha(1.0f); break;
    case eDispState::In: {
        // DISPHAVEITEM_FADESEC is multiplied by the frame time, so it acts as a speed in opacity
        // per second: a value of 2 would make a fade last half a second.
        const float alpha = m_HaveItemCanvasGroup->Alpha() + delta * DISPHAVEITEM_FADESEC;
        m_HaveItemCanvasGroup->SetAlpha(alpha);
        if (alpha >= 1.0f) {
            m_HaveItemDispState = eDispState::Idle;
            m_HaveItemDispStateTime = 0.0f;
        }
        break;
    }
    case eDispState::Idle:
        m_HaveItemCanvasGroup->SetAlpha(1.0f);
        if (m_HaveItemDispStateTime > DISPHAVEITEM_DISPSEC) {
            m_HaveItemDispState = eDispState::Out;
            m_HaveItemDispStateTime = 0.0f;
        }
        m_HaveItemDispStateTime += delta;
        break;
    case eDispState::Out: {
        const float alpha = m_HaveItemCanvasGroup->Alpha() - delta * DISPHAVEITEM_FADESEC;
        m_HaveItemCanvasGroup->SetAlpha(alpha);
        // The page is swapped only once the strip is fully transparent, so the change of icons is
        // not seen.
        if (alpha <= 0.0f) {
            m_HaveItemCurrentIdx = NextHaveItemPage(m_HaveItemCurrentIdx, Count(m_DispHaveItemIDList));
            ApplyHaveItemDisp(m_HaveItemCurrentIdx);
            m_HaveItemDispState = eDispState::In;
        }
        break;
    }
    }
}

Handle<UIGroup> ShopTradeListUI::ConfirmPanel() const {
    return m_ConfirmGroup;
}

void ShopTradeListUI::Refresh(const TradeList& tradeList) {
    m_TradeList = tradeList;
    // ApplyTab empties the scroll view, so the position is read before it and put back after it.
    // The tab bar itself stays as Setup left it.
    const float scroll = m_Scroll->GetScrollValue();
    ApplyTab(m_Tab);
    m_Scroll->SetScrollValue(scroll);
    m_ConfirmGroup->Refresh();
    // Null until a trade has been opened. If the shown trade has none left, the player is taken
    // back to the list.
    const Ref<TradeData>& shown = m_ConfirmGroup->GetCurrentTradeData();
    if (shown && shown->RemainNum() < 1) {
        CloseConfirm();
    }
}

void ShopTradeListUI::SetEnableChestButton(bool flag) {
    m_ChestButton->GetNode()->SetActive(flag);
}

void ShopTradeListUI::SetChestBadgeValue(int value) {
    m_ChestBadge->Apply(value);
}

void ShopTradeListUI::SetEnableQuestButton(bool flag) {
    m_QuestButton->GetNode()->SetActive(flag);
}

const Ref<TradeData>& ShopTradeListUI::GetCurentTradeData() const {
    return m_ConfirmGroup->GetCurrentTradeData();
}

bool ShopTradeListUI::isSendToPresentAfterTrade() const {
    const Ref<TradeData>& trade = GetCurentTradeData();
    // True for characters, packages and any trade with a label; without a current trade the answer
    // is false.
    return trade && (trade->m_DstType == ePresentType::Chara || trade->m_DstType == ePresentType::PackageItem ||
                     trade->m_LabelID > 0);
}

Handle<Text> ShopTradeListUI::GetSelectingSrcName() const {
    return m_ConfirmGroup->GetSelectingSrcName();
}

int ShopTradeListUI::GetTradeNum() const {
    // Gives -1 when the layout has no count panel. That value is passed on with the trade event,
    // so its listeners must be ready for it.
    return m_TradeNumSelectGroup ? m_TradeNumSelectGroup->GetNum() : -1;
}

void ShopTradeListUI::OnClickChestButtonCallBack() {
    // Set before the event is raised, so that listeners already find the pressed button recorded.
    m_SelectButton = eButton::Chest;
    m_OnClickChestButton();
}

void ShopTradeListUI::OnClickQuestButtonCallBack() {
    m_SelectButton = eButton::Quest;
    m_OnClickQuestButton();
}

void ShopTradeListUI::OnClickRecipeCallBack(const Ref<TradeData>& tradeData) {
    m_MainGroup->Close();
    // The entry is kept for removal later, and its presence also tells CloseConfirm that the
    // confirm panel has taken over the header.
    m_SceneInfo = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::TradeConfirm);
    m_ConfirmGroup->Open(tradeData);
    // Must be read before the next line replaces it. Afterwards it would be this screen's own
    // handler, and the shortcut path of OnBackConfirmCallBack would call itself without end.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &ShopTradeListUI::OnBackConfirmCallBack));
}

void ShopTradeListUI::OnClickMaterialSelectMaterialButton() {
    // Without a count panel the click has no effect.
    if (!m_TradeNumSelectGroup) {
        return;
    }
    m_TradeNumSelectGroup->Open();
    // The count panel is filled for the trade and the source index currently held by the confirm
    // panel.
    m_TradeNumSelectGroup->Apply(m_ConfirmGroup->GetCurrentTradeData(), m_ConfirmGroup->GetSelectIdx());
}

void ShopTradeListUI::OnClickExecuteButton() {
    // Reached from the count panel; with no current trade no request goes out.
    const Ref<TradeData>& trade = m_ConfirmGroup->GetCurrentTradeData();
    if (trade) {
        m_OnClickExecuteTradeButton(trade->m_ID, m_ConfirmGroup->GetSelectIdx(), GetTradeNum());
    }
}

void ShopTradeListUI::OnClickExecuteButton(int recipeId, int idx) {
    m_OnClickExecuteTradeButton(recipeId, idx, GetTradeNum());
}

void ShopTradeListUI::CloseConfirm() {
    // Called after the result of every trade as well: once the title entry is gone, there is nothing to remove.
    if (m_SceneInfo) {
        Header()->RemoveSceneInfoStack(m_SceneInfo);
        // Cleared so that a second call neither removes the title entry twice nor puts back an
        // outdated back button callback. The steps after this block run on every call, whether or
        // not the confirm panel was open.
        m_SceneInfo = nullptr;
        Header()->SetBackButtonCallBack(m_SavedBackButtonCallBack);
    }
    m_MainGroup->Open();
    if (m_TradeNumSelectGroup && m_TradeNumSelectGroup->IsOpen()) {
        m_TradeNumSelectGroup->Close();
    }
    m_ConfirmGroup->Close();
}

void ShopTradeListUI::OnBackConfirmCallBack(bool shortcut) {
    // An ordinary back press returns to the list, even from the count panel, closing both panels
    // at once.
    if (!shortcut) {
        CloseConfirm();
        return;
    }
    // With a shortcut the panels are closed but the main group is not reopened, because the saved
    // callback takes over and is told that this was a shortcut.
    if (m_TradeNumSelectGroup && m_TradeNumSelectGroup->IsOpen()) {
        m_TradeNumSelectGroup->Close();
    }
    m_ConfirmGroup->Close();
    m_SavedBackButtonCallBack(true);
}
