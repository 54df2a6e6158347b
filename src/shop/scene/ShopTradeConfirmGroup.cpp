/*
 * Shows one trade with its ways to pay, and asks the player to confirm it. ShopTradeConfirmGroup
 * fills in the goods and one ShopTradeSrc row for each price; a row's button comes back as an
 * index, which passes the checks for shortage and full storage before a question or an event
 * follows. ShopTradeNumSelectGroup works on one trade and one price index, with
 * ShopTradeNumController holding the range of the count. Apply stores the trade that later clicks
 * and updates read, so it has to come before them.
 */
#include "shop/scene/ShopTradeConfirmGroup.h"

#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "shop/scene/ShopTradeListUI.h"
#include "shop/store/PackageDetailDisplay.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/details/CharaDetailDisplay.h"
#include "ui/widgets/details/ItemDetailDisplay.h"
#include "ui/widgets/details/WeaponInfo.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/scroll/FixScrollRect.h"
#include "ui/widgets/select/RangeSelector.h"

FIELDS(ShopTradeSrc, m_VariableIconWithFrameCloner, m_NameText, m_HaveNum, m_UseNum, m_ExecButton);
// The button is left out here because a row can be for display only; UpdateDisp works without it.
REQUIRED(ShopTradeSrc, m_VariableIconWithFrameCloner, m_NameText, m_HaveNum, m_UseNum);
FIELDS(ShopTradeConfirmGroup, m_ItemDetailDisp, m_CharaDetailDisp, m_PackageDetailDisp, m_WeaponInfo, m_Srcs,
       m_LimitText, m_DeadLineText, m_WeaponHaveNumText, m_ItemHaveNumText, m_DetailScrolls);
REQUIRED(ShopTradeConfirmGroup, m_LimitText, m_DeadLineText);
METHODS(ShopTradeConfirmGroup, OnClickExecuteButtonCallBack);
ENUM(ShopTradeConfirmGroup::eExecuteCallbackType, Error, Execute, Decide);
ENUM(ShopTradeConfirmGroup::eReasonDisable, None, WeaponLimit, MRLPointLimit);
FIELDS(ShopTradeNumController, m_NumberSelectCloner);
FIELDS(ShopTradeNumSelectGroup, m_ItemDetailDisp, m_CharaDetailDisp, m_WeaponInfo, m_Src, m_WeaponHaveNumText,
       m_ItemHaveNumText, m_SrcHaveNumSrc, m_SelectingNumText, m_TradeNumController);
METHODS(ShopTradeNumSelectGroup, OnClickExecute);

namespace {

// Kept in 64 bits so that a total can be compared with it before it is narrowed to int.
constexpr int64_t INT_MAX_VALUE = std::numeric_limits<int>::max();

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

UserDataManager& Player() {
    return UserDataManager::Current();
}

const UserData& Profile() {
    return *Player().GetUserData();
}

// Weapons are held as one entry per copy, so the number owned is a count of entries with this ID:
// three copies give 3.
int OwnedWeaponsOf(int weaponID) {
    return static_cast<int>(std::ranges::count_if(
        Player().UserWeaponDatas(), [&](const auto& weapon) { return weapon->Param()->WeaponID() == weaponID; }));
}

/// What the player owns of a kind of price; 0 for a kind that is never a price.
int64_t OwnedOf(ePresentType type, int id) {
    switch (type) {
    case ePresentType::Item: return Player().GetItemNum(id);
    case ePresentType::MRLPoint: return Profile().MRLPoint().GetPoint();
    case ePresentType::Gold: return Profile().Gold();
    // Both kinds of gem are measured against the same Gem() value.
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: return Profile().Gem();
    default: return 0;
    }
}

/// The remaining count's text: "unlimited" centred, or the count at the right.
void ShowRemain(Text& text, const TradeData& trade) {
    // A negative limit count marks a trade without a limit. A trade that is used up is not
    // negative and still shows its count.
    if (trade.m_LimitCount < 0) {
        text.SetText(Db().GetTextCommon(eText_CommonDB::CommonUnlimited02));
        text.SetAlignment(Alignment::Center);
    } else {
        text.SetText(UIUtility::ItemHaveNumToString(trade.RemainNum(), false));
        text.SetAlignment(Alignment::Right);
    }
}

void ShowDeadline(Text& text, const TradeData& trade) {
    // A trade without a deadline also gets its text from GetTradeLimitSpanString; only the
    // alignment differs.
    const std::optional<TimeSpan> span = trade.DeadLineSpan();
    text.SetText(UIUtility::GetTradeLimitSpanString(span));
    text.SetAlignment(span ? Alignment::Right : Alignment::Center);
}

// Switches the label's parent, so that whatever else sits under that node appears and disappears
// with the number.
void SetActiveOf(const Handle<Text>& text, bool active) {
    if (text && text->GetNode()->Parent()) {
        text->GetNode()->Parent()->SetActive(active);
    }
}

void SetTextOf(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

/// "x" and the total, when there are two or more.
std::string AmountSuffix(ePresentType type, int64_t total) {
    return total >= 2 ? "x" + UIUtility::GetPresentValueToString(type, static_cast<int>(total), false) : "";
}

} // namespace

// A way to pay.

void ShopTradeSrc::Apply(ePresentType src, int id, int useNum, bool interactable) {
    // All four values are stored first, because UpdateDisp at the end works from them and not from
    // the arguments.
    m_SrcPresentType = src;
    m_SrcID = id;
    m_Use = useNum;
    m_Interactable = interactable;
    // A row without a price is hidden and keeps its old texts and icon, which the next Apply with
    // a price replaces.
    if (src == ePresentType::None) {
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    const auto icon = m_VariableIconWithFrameCloner->GetInst<VariableIconWithFrame>();
    switch (src) {
    case ePresentType::Item:
        icon->ApplyItem(id, false, true);
        m_NameText->SetText(ItemListDB_Ext::GetParam(Db().GetItemListDB(), id).m_Name);
        break;
    case ePresentType::MRLPoint:
        icon->ApplyMirelo();
        m_NameText->SetText(Db().GetTextCommon(eText_CommonDB::MireloPoint));
        break;
    case ePresentType::Gold:
        icon->ApplyGold();
        m_NameText->SetText(Db().GetTextCommon(eText_CommonDB::Gold));
        break;
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem:
        icon->ApplyGem();
        m_NameText->SetText(Db().GetTextCommon(eText_CommonDB::Gem));
        break;
    default: break;
    }
    // Forced, because the amount owned may be the same as for the price shown before. With 50 of
    // one item and then 50 of another, the unforced check would return early and leave the old
    // numbers.
    UpdateDisp(true);
}

// Reads the owned amount again and rebuilds both numbers, the enough flag and the button. Unless
// forced, it does so only when that amount has changed, so it is cheap to call repeatedly.
void ShopTradeSrc::UpdateDisp(bool forceUpdate) {
    bool enough = true;
    switch (m_SrcPresentType) {
    case ePresentType::Item:
    case ePresentType::MRLPoint:
    case ePresentType::Gold:
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: {
        const int64_t have = OwnedOf(m_SrcPresentType, m_SrcID);
        // The price and the lock change only through Apply, which forces the update, so an
        // unchanged amount leaves the button's state right as well.
        if (!forceUpdate && have == m_Have) {
            return;
        }
        m_Have = have;
        std::string haveText;
        std::string useText;
        switch (m_SrcPresentType) {
        case ePresentType::Item:
            // The item text takes an int, so the amount is capped before the cast.
            haveText = UIUtility::ItemHaveNumToStringTradeSrc(static_cast<int>(std::min(have, INT_MAX_VALUE)), true);
            useText = UIUtility::ItemHaveNumToString(m_Use, false);
            break;
        case ePresentType::MRLPoint:
            haveText = UIUtility::MPValueToString(have, true);
            useText = UIUtility::MPValueToString(m_Use, false);
            break;
        case ePresentType::Gold:
            haveText = UIUtility::GoldValueToString(have, true);
            useText = UIUtility::GoldValueToString(m_Use, false);
            break;
        default:
            haveText = UIUtility::GemValueToString(have, true);
            useText = UIUtility::GemValueToString(m_Use, false);
            break;
        }
        // Having exactly the price is enough: 30 owned pays for 30, while 29 gets the price marked
        // as not enough.
        enough = have >= m_Use;
        m_HaveNum->SetText(haveText);
        m_UseNum->SetText(enough ? useText : UIUtility::GetNotEnoughString(useText));
        break;
    }
    default: break;
    }
    // Stored even when there is no button, since the confirmation checks it on a click. A kind of
    // price not handled above counts as enough.
    SetIsEnoughSrc(enough);
    if (!m_ExecButton) {
        return;
    }
    // A gem price always answers, so that a shortage can lead to the gem shop.
    m_ExecButton->SetInteractable(IsUseGem() || (enough && m_Interactable));
}

// Takes the name from the label, so it is right only after Apply. A price of 3 adds "x" and the
// formatted 3; a price of 1 adds nothing.
std::string ShopTradeSrc::GetName(bool withUseNum) const {
    std::string name = m_NameText->GetText();
    if (withUseNum && m_Use >= 2) {
        name += "x" + UIUtility::GetPresentValueToString(m_SrcPresentType, m_Use, false);
    }
    return name;
}

// The confirmation.

void ShopTradeConfirmGroup::Setup() {
    // Puts the group into the mode that asks its own question. A Decide mode chosen before this
    // call would be lost.
    m_ExecuteCallbackType = eExecuteCallbackType::Execute;
    for (const auto& src : m_Srcs) {
        if (src) {
            src->Setup();
        }
    }
}

void ShopTradeConfirmGroup::Open(const Ref<TradeData>& tradeData) {
    // The contents are set before the group opens, so that the trade shown last does not appear
    // during the opening.
    Apply(tradeData);
    for (const auto& scroll : m_DetailScrolls) {
        if (scroll) {
            // 1 is the top of a vertical scroll, so each trade starts at the beginning of its
            // details and not where the last one was left.
            scroll->SetVerticalNormalizedPosition(1.0f);
        }
    }
    UIGroup::Open();
}

// Stores the trade, shows the one detail display that suits the goods, works out whether storage
// or points forbid the trade, and then fills the price rows. The rows come last because their lock
// depends on that reason.
void ShopTradeConfirmGroup::Apply(const Ref<TradeData>& tradeData) {
    m_TradeData = tradeData;
    // Null clears the stored trade, after which a click on an execute button does nothing.
    if (!tradeData) {
        return;
    }
    const TradeData& trade = *tradeData;
    ShowRemain(*m_LimitText, trade);
    ShowDeadline(*m_DeadLineText, trade);
    // Reset for every trade; a reason left from a full storage would otherwise lock the next trade
    // too.
    m_ReasonTrade = eReasonDisable::None;
    // Turns on the display passed in and turns off the others. A missing display is passed as
    // null, which equals none of those present, so they are all turned off.
    const auto show = [&](const Component* shown) {
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->SetActive(m_ItemDetailDisp.Get() == shown);
        }
        if (m_CharaDetailDisp) {
            m_CharaDetailDisp->SetActive(m_CharaDetailDisp.Get() == shown);
        }
        if (m_PackageDetailDisp) {
            m_PackageDetailDisp->SetActive(m_PackageDetailDisp.Get() == shown);
        }
        if (m_WeaponInfo) {
            m_WeaponInfo->SetActive(m_WeaponInfo.Get() == shown);
        }
    };
    const UserData& profile = Profile();
    switch (trade.m_DstType) {
    case ePresentType::Chara:
        show(m_CharaDetailDisp.Get());
        if (m_CharaDetailDisp) {
            m_CharaDetailDisp->Apply(trade.m_DstID);
        }
        break;
    case ePresentType::Item:
        show(m_ItemDetailDisp.Get());
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->ApplyItem(trade.m_DstID, trade.m_DstAmount);
        }
        SetTextOf(m_ItemHaveNumText, UIUtility::ItemHaveNumToString(Player().GetItemNum(trade.m_DstID), true));
        break;
    case ePresentType::Weapon:
        show(m_WeaponInfo.Get());
        if (m_WeaponInfo) {
            m_WeaponInfo->Apply(trade.m_DstID, trade.m_DstAmount, true);
        }
        SetTextOf(m_WeaponHaveNumText, std::to_string(OwnedWeaponsOf(trade.m_DstID)));
        // The index -1 is no price, so a shortage of money does not count here and is left to each
        // row's own check.
        if (ShopTradeNumController::HowManyTimesCanYouTrade(trade, -1) < 1) {
            m_ReasonTrade = eReasonDisable::WeaponLimit;
        }
        break;
    case ePresentType::MRLPoint: {
        show(m_ItemDetailDisp.Get());
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->ApplyMirelo(trade.m_DstAmount);
        }
        const UserMRLPoint& points = profile.MRLPoint();
        SetTextOf(m_ItemHaveNumText, UIUtility::MPValueToString(points.GetPoint(), true));
        // Reaching the limit exactly is allowed. With a limit of 1000 and 950 points held, a gain
        // of 50 passes and a gain of 51 is refused.
        if (points.GetLimit() < points.GetPoint() + trade.m_DstAmount) {
            m_ReasonTrade = eReasonDisable::MRLPointLimit;
        }
        break;
    }
    case ePresentType::Gold:
        show(m_ItemDetailDisp.Get());
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->ApplyGold(trade.m_DstAmount);
        }
        SetTextOf(m_ItemHaveNumText, UIUtility::GoldValueToString(profile.Gold(), true));
        break;
    case ePresentType::PackageItem:
        show(m_PackageDetailDisp.Get());
        if (m_PackageDetailDisp) {
            m_PackageDetailDisp->Apply(trade.m_DstID);
        }
        break;
    default: break;
    }
    // Bounded by both the trade's prices and the rows in the layout, since either may be the
    // shorter.
    for (int i = 0; i < trade.HowManySrcDatas() && i < Count(m_Srcs); ++i) {
        if (const Handle<ShopTradeSrc>& row = m_Srcs[i]) {
            const TradeSrcData& src = trade.m_SrcDatas[i];
            // A full storage or a point limit locks the row. A gem row stays live all the same (a shortage leads to
            // the gem shop), so the refusal's message is reached from gem rows only.
            row->Apply(src.m_SrcType, src.m_SrcID, src.m_SrcAmount, m_ReasonTrade == eReasonDisable::None);
        }
    }
}

// An index out of range gives an empty handle, which callers must check for; a row that is itself
// unset looks the same to them.
Handle<ShopTradeSrc> ShopTradeConfirmGroup::GetSrc(int index) const {
    return index >= 0 && index < Count(m_Srcs) ? m_Srcs[index] : Handle<ShopTradeSrc>();
}

Handle<Text> ShopTradeConfirmGroup::GetSrcName(int index) const {
    const Handle<ShopTradeSrc> src = GetSrc(index);
    return src ? src->GetNameText() : Handle<Text>();
}

// Decides what a press on a price row leads to. The checks run in order: gem shortage, other
// shortage, the reason found by Apply, and only then the question or the event. Each refusal
// returns, so m_ExecuteCallbackType matters only for a trade that can go through.
void ShopTradeConfirmGroup::OnClickExecuteButtonCallBack(int idx) {
    m_SelectIdx = idx;
    const Handle<ShopTradeSrc> src = GetSrc(idx);
    if (!src || !m_TradeData) {
        return;
    }
    CommonMessageWindow& window = *GameSystem::Inst()->CmnMsgWindow();
    using eType = CommonMessageWindow::eType;
    // Comes before the plain shortage check, which would return without a word; here the player is
    // offered the gem shop instead.
    if (src->IsUseGem() && !src->IsEnoughSrc()) {
        window.Open(eType::YES_NO, eText_MessageDB::ShopTradeTitle, eText_MessageDB::ShopTradeGemIsShort,
                    Unowned([](int answer) {
                        if (answer == CommonMessageWindow::ANSWER_YES) {
                            GemShopPlayer::Inst()->Open();
                        }
                    }));
        return;
    }
    // The button of such a row is already locked by UpdateDisp; this holds for a call that arrives
    // all the same.
    if (!src->IsEnoughSrc()) {
        return;
    }
    switch (m_ReasonTrade) {
    case eReasonDisable::MRLPointLimit: {
        const UserMRLPoint& points = Profile().MRLPoint();
        window.Open(eType::OK, Db().GetTextMessage(eText_MessageDB::ShopTradeTitle),
                    Db().GetTextMessage(eText_MessageDB::ShopTradeErr),
                    Format(Db().GetTextMessage(eText_MessageDB::ShopTradeErrMRLPointLimit),
                           UIUtility::MPValueToString(points.GetPoint(), false),
                           UIUtility::MPValueToString(points.GetLimit(), false)),
                    Callback<int>());
        return;
    }
    case eReasonDisable::WeaponLimit:
        window.Open(eType::OK, eText_MessageDB::ShopTradeTitle, eText_MessageDB::ShopTradeErr,
                    eText_MessageDB::WeaponCreateLimitWeapon, Callback<int>());
        return;
    case eReasonDisable::None: break;
    }
    switch (m_ExecuteCallbackType) {
    // Decide raises the event without a question, and its listener can find the row through the
    // stored index. Execute asks here and passes on the trade's ID with the index.
    case eExecuteCallbackType::Decide: m_OnClickMaterialButton(); break;
    case eExecuteCallbackType::Execute:
        window.Open(eType::YES_NO, Db().GetTextMessage(eText_MessageDB::ShopTradeTitle),
                    Format(Db().GetTextMessage(eText_MessageDB::ShopTrade), src->GetName(true)), "",
                    Bind(this, [this, idx](int answer) {
                        // The trade is checked again because the answer comes later, and Apply may
                        // have cleared it in the meantime.
                        if (answer == CommonMessageWindow::ANSWER_YES && m_TradeData) {
                            m_OnClickExecute(m_TradeData->m_ID, idx);
                        }
                    }));
        break;
    case eExecuteCallbackType::Error: break;
    }
}

// The number of trades.

void ShopTradeNumController::Setup() {
    // Without a cloner there is no selector, Apply does nothing and GetTradeNum gives -1.
    if (!m_NumberSelectCloner) {
        return;
    }
    m_NumberSelectCloner->Setup(true);
    m_NumberSelect = m_NumberSelectCloner->GetInst<RangeSelector>();
    if (m_NumberSelect) {
        m_NumberSelect->Setup();
    }
}

// Sets the selector to run from 1 to the most trades possible and puts it back to 1, so a count
// chosen for an earlier trade is not carried over.
void ShopTradeNumController::Apply(const TradeData& tradeData, int srcIndex) {
    if (!m_NumberSelect) {
        return;
    }
    const int most = HowManyTimesCanYouTrade(tradeData, srcIndex);
    m_NumberSelect->SetMinimumValue(1);
    // The upper end never falls below the minimum of 1, even when no trade is possible. The range
    // alone is therefore no proof that the trade can be paid for.
    m_NumberSelect->SetMaximumValue(static_cast<float>(most < 2 ? 1 : most));
    m_NumberSelect->SetValue(1);
}

int ShopTradeNumController::GetTradeNum() const {
    // The selector holds a float, so it is rounded and not cut off: 2.9999 has to count as 3, not
    // 2.
    return m_NumberSelect ? static_cast<int>(std::lround(m_NumberSelect->GetValue())) : -1;
}

// Takes the smallest of the trades remaining, the most per request, what the price allows and what
// the player has room for. With 5 remaining, a maximum of 99, 100 owned and a price of 30, the
// result is min(5, 100 / 30) = 3. An index outside the prices leaves the price out. The result can
// be zero or negative, so callers compare it with 1.
int ShopTradeNumController::HowManyTimesCanYouTrade(const TradeData& tradeData, int srcIndex) {
    // The counts are worked in 64 bits, so that a large amount times a large count cannot wrap.
    std::optional<int64_t> bySource;
    if (srcIndex >= 0 && srcIndex < tradeData.HowManySrcDatas()) {
        const TradeSrcData& src = tradeData.m_SrcDatas[srcIndex];
        const int64_t owned = OwnedOf(src.m_SrcType, src.m_SrcID);
        // Whole trades only, as the division drops the rest. A price amount of 0 gives no trades,
        // which also avoids a division by zero.
        bySource = src.m_SrcAmount == 0 ? 0 : owned / src.m_SrcAmount;
    }
    int64_t count = tradeData.RemainNum();
    // A negative remaining count stands for no limit, so m_TradeMax takes its place; it also caps
    // a larger remaining count.
    if (count < 0 || count > tradeData.m_TradeMax) {
        count = tradeData.m_TradeMax;
    }
    if (bySource) {
        count = std::min(count, *bySource);
    }
    const int64_t amount = tradeData.m_DstAmount;
    // How many times the goods fit into the given room: a room of 7 with 2 per trade gives 3. An
    // amount of 0 gives 0 and is never divided by.
    const auto capped = [&](int64_t room) { return amount == 0 ? 0 : room / amount; };
    const UserData& profile = Profile();
    switch (tradeData.m_DstType) {
    case ePresentType::Gold: count = std::min(count, capped(INT_MAX_VALUE)); break;
    case ePresentType::MRLPoint:
        count = std::min(count, capped(profile.MRLPoint().GetLimit() - profile.MRLPoint().GetPoint()));
        break;
    case ePresentType::Weapon:
        // Each copy takes one place. With a limit of 100 and 98 weapons held, a trade that gives
        // one weapon fits twice.
        count = std::min(count, capped(profile.WeaponLimit() - Count(Player().UserWeaponDatas())));
        break;
    default: break;
    }
    // Brought into the range of int before the cast; a negative count stays negative.
    return static_cast<int>(std::clamp<int64_t>(count, std::numeric_limits<int>::min(), INT_MAX_VALUE));
}

// The number selection.

void ShopTradeNumSelectGroup::Setup() {
    if (m_TradeNumController) {
        m_TradeNumController->Setup();
    }
}

// Stores the trade with the index of the chosen price, shows the goods and what the player owns of
// them, and then sets up the price row and the selector. The running totals are not written here
// but by Update.
void ShopTradeNumSelectGroup::Apply(const Ref<TradeData>& tradeData, int index) {
    m_TradeData = tradeData;
    m_index = index;
    if (!tradeData) {
        return;
    }
    const TradeData& trade = *tradeData;
    // Copies of the goods' kind, ID and amount for one trade; Update and OnClickExecute multiply
    // the amount by the chosen count.
    m_FixedDstType = trade.m_DstType;
    m_FixedDstID = trade.m_DstID;
    m_FixedDstAmount = trade.m_DstAmount;
    const auto show = [&](const Component* shown) {
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->SetActive(m_ItemDetailDisp.Get() == shown);
        }
        if (m_CharaDetailDisp) {
            m_CharaDetailDisp->SetActive(m_CharaDetailDisp.Get() == shown);
        }
        if (m_WeaponInfo) {
            m_WeaponInfo->SetActive(m_WeaponInfo.Get() == shown);
        }
    };
    const UserData& profile = Profile();
    switch (trade.m_DstType) {
    case ePresentType::Chara:
        show(m_CharaDetailDisp.Get());
        if (m_CharaDetailDisp) {
            m_CharaDetailDisp->Apply(trade.m_DstID);
        }
        SetTextOf(m_ItemHaveNumText, UIUtility::ItemHaveNumToString(0, true));
        SetActiveOf(m_ItemHaveNumText, true);
        break;
    case ePresentType::Item:
        show(m_ItemDetailDisp.Get());
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->ApplyItem(trade.m_DstID, trade.m_DstAmount);
        }
        SetTextOf(m_ItemHaveNumText, UIUtility::ItemHaveNumToString(Player().GetItemNum(trade.m_DstID), true));
        SetActiveOf(m_ItemHaveNumText, true);
        break;
    case ePresentType::Weapon:
        show(m_WeaponInfo.Get());
        if (m_WeaponInfo) {
            m_WeaponInfo->Apply(trade.m_DstID, trade.m_DstAmount, true);
        }
        SetTextOf(m_WeaponHaveNumText, std::to_string(OwnedWeaponsOf(trade.m_DstID)));
        SetActiveOf(m_WeaponHaveNumText, true);
        break;
    case ePresentType::MRLPoint:
        show(m_ItemDetailDisp.Get());
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->ApplyMirelo(trade.m_DstAmount);
        }
        SetTextOf(m_ItemHaveNumText, UIUtility::MPValueToString(profile.MRLPoint().GetPoint(), true));
        SetActiveOf(m_ItemHaveNumText, true);
        break;
    case ePresentType::Gold:
        show(m_ItemDetailDisp.Get());
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->ApplyGold(trade.m_DstAmount);
        }
        SetTextOf(m_ItemHaveNumText, UIUtility::GoldValueToString(profile.Gold(), true));
        SetActiveOf(m_ItemHaveNumText, true);
        break;
    case ePresentType::PackageItem:
        show(m_ItemDetailDisp.Get());
        if (m_ItemDetailDisp) {
            m_ItemDetailDisp->ApplyPackage(trade.m_DstID, trade.m_DstAmount);
        }
        // A package has no owned number, so its label is hidden with its parent. The other kinds
        // turn their label on again, which undoes this for the next trade.
        SetActiveOf(m_ItemHaveNumText, false);
        break;
    default: break;
    }
    if (trade.HowManySrcDatas() > 0 && m_Src && index >= 0 && index < trade.HowManySrcDatas()) {
        const TradeSrcData& src = trade.m_SrcDatas[index];
        // No lock is passed on, so only a shortage can disable this row's button, if it has one.
        m_Src->Apply(src.m_SrcType, src.m_SrcID, src.m_SrcAmount, true);
    }
    if (m_TradeNumController) {
        m_TradeNumController->Apply(trade, index);
    }
}

int ShopTradeNumSelectGroup::GetNum() const {
    return m_TradeNumController ? m_TradeNumController->GetTradeNum() : -1;
}

// Rewrites the totals for price and goods from the selector on each update, so no change event is
// needed. At a count of 4, a price of 30 shows 120.
void ShopTradeNumSelectGroup::Update() {
    UIGroup::Update();
    // The index is checked against the current trade here, because the price is read directly from
    // the list below.
    if (!m_TradeNumController || !m_TradeData || m_index < 0 || m_index >= m_TradeData->HowManySrcDatas()) {
        return;
    }
    // Widened to 64 bits so that the products below are not worked out in int.
    const int64_t count = GetNum();
    const TradeSrcData& src = m_TradeData->m_SrcDatas[m_index];
    const int64_t srcTotal = count * src.m_SrcAmount;
    std::string srcText;
    switch (src.m_SrcType) {
    case ePresentType::Item:
        srcText = UIUtility::ItemHaveNumToString(static_cast<int>(std::min(srcTotal, INT_MAX_VALUE)), true);
        break;
    case ePresentType::MRLPoint: srcText = UIUtility::MPValueToString(srcTotal, false); break;
    case ePresentType::Gold: srcText = UIUtility::GoldValueToString(srcTotal, false); break;
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: srcText = UIUtility::GemValueToString(srcTotal, false); break;
    default: srcText = std::to_string(srcTotal); break;
    }
    const int64_t dstTotal = count * m_FixedDstAmount;
    std::string dstText;
    switch (m_FixedDstType) {
    case ePresentType::MRLPoint: dstText = UIUtility::MPValueToString(dstTotal, false); break;
    case ePresentType::Gold: dstText = UIUtility::GoldValueToString(dstTotal, true); break;
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: dstText = UIUtility::GemValueToString(dstTotal, true); break;
    default: dstText = UIUtility::ItemHaveNumToString(static_cast<int>(std::min(dstTotal, INT_MAX_VALUE)), true); break;
    }
    // Totals for more than one trade are marked as increased; a single trade shows its plain
    // amounts.
    if (count > 1) {
        srcText = UIUtility::GetIncreaseString(srcText);
        dstText = UIUtility::GetIncreaseString(dstText);
    }
    SetTextOf(m_SrcHaveNumSrc, srcText);
    SetTextOf(m_SelectingNumText, dstText);
}

// Builds the question for the chosen count and picks its wording. For a character it first finds
// out whether the copies go beyond what awakening can still use, so that the player is told before
// agreeing. The trade itself waits for OnConfirmExec.
void ShopTradeNumSelectGroup::OnClickExecute() {
    if (!m_Parent || !m_TradeData) {
        return;
    }
    const int64_t count = GetNum();
    const Handle<Text> srcNameText = m_Parent->GetSelectingSrcName();
    const std::string srcName = srcNameText ? srcNameText->GetText() : "";
    const TradeSrcData* src =
        m_index >= 0 && m_index < m_TradeData->HowManySrcDatas() ? &m_TradeData->m_SrcDatas[m_index] : nullptr;
    // The suffix carries the total for all the trades: a price of 30 taken 4 times gives 120.
    // Without a valid price it stays empty.
    const std::string srcSuffix = src ? AmountSuffix(src->m_SrcType, src->m_SrcAmount * count) : "";
    const std::string dstName = m_TradeData->GetDstName();
    const int64_t dstTotal = m_FixedDstAmount * count;
    const std::string dstSuffix = AmountSuffix(m_FixedDstType, dstTotal);

    eText_MessageDB text = eText_MessageDB::ShopTradeSrcDst;
    if (m_FixedDstType == ePresentType::Chara) {
        Ref<UserCharacterData> owned;
        // The player may own the character in an earlier or later evolution, so the whole line is
        // searched; the first one found is used.
        for (const int charaID : EditUtility::GetCharaIDListEvolutionBeforeAfterIncluding(m_FixedDstID)) {
            if ((owned = Player().GetUserCharaDataByCharaID(charaID))) {
                break;
            }
        }
        if (owned && EditUtility::IsArousalMax(*owned)) {
            text = eText_MessageDB::ShopTradeSrcDstArousalMax;
        } else if (owned) {
            // Only a real surplus changes the text. With room for 2 more duplicates, 2 copies keep
            // the normal question and 3 get the warning.
            if (EditUtility::GetArousalDuplicatedCountRemainToMax(*owned) < dstTotal) {
                text = eText_MessageDB::ShopTradeSrcDstArousalOver;
            }
        } else {
            const eRare rare = CharacterListDB_Ext::GetParam(Db().CharaListDB(), m_FixedDstID).m_Rare;
            // The first copy is the character itself and only the others are duplicates, hence the
            // 1 added. If 5 duplicates reach the highest level, 6 copies are fine and 7 are too
            // many.
            if (dstTotal > ArousalLevelsDB_Ext::GetDuplicatedCountForMaxLv(Db().GetArousalLevelsDB(), rare) + 1) {
                text = eText_MessageDB::ShopTradeSrcDstArousalOver;
            }
        }
    }
    const std::string& pattern = Db().GetTextMessage(text);
    // The two awakening texts are given the goods' name a second time as a fifth argument, which
    // the normal text does not get.
    const std::string message = text == eText_MessageDB::ShopTradeSrcDst
                                    ? Format(pattern, srcName, srcSuffix, dstName, dstSuffix)
                                    : Format(pattern, srcName, srcSuffix, dstName, dstSuffix, dstName);
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                             Db().GetTextMessage(eText_MessageDB::ShopTradeTitle), message, "",
                                             Bind(this, &ShopTradeNumSelectGroup::OnConfirmExec));
}

// The event carries no data, so a listener takes the count from GetNum; any answer but yes leaves
// the selection as it is.
void ShopTradeNumSelectGroup::OnConfirmExec(int btn) {
    if (btn == CommonMessageWindow::ANSWER_YES) {
        m_evOnClickExecute();
    }
}
