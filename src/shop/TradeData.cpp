/*
 * Turns a trade recipe from the server into TradeData and works out what can be shown and allowed
 * for it: the price texts, whether the player can pay, the trades and time left, and the reward's
 * name. Availability combines the remaining count with the deadline, both of which depend on
 * m_ResetFlag. Being able to pay is not part of it and is asked of each price component apart.
 */
#include "shop/TradeData.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "net/wire/Items.h"
#include "shop/tables/PackageItemListDB.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

std::string AmountToString(ePresentType type, int amount) {
    switch (type) {
    case ePresentType::Item:
    case ePresentType::PackageItem: return UIUtility::ItemHaveNumToString(amount);
    case ePresentType::MRLPoint: return UIUtility::MPValueToString(amount, false);
    case ePresentType::Gold: return UIUtility::GoldValueToString(amount);
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: return UIUtility::GemValueToString(amount);
    default: return "";
    }
}

} // namespace

std::string TradeSrcData::GetSrcAmountString() const {
    const std::string text = AmountToString(m_SrcType, m_SrcAmount);
    return IsEnoughSrc() ? text : UIUtility::GetNotEnoughString(text);
}

// A slot of kind None falls to the default and counts as not enough, so a caller that wants to
// know whether a trade can be paid has to pass over slots where IsActiveSrc is false.
bool TradeSrcData::IsEnoughSrc() const {
    const UserDataManager& player = UserDataManager::Current();
    const UserData& wallet = *player.GetUserData();
    switch (m_SrcType) {
    case ePresentType::Item: return player.GetItemNum(m_SrcID) >= m_SrcAmount;
    case ePresentType::MRLPoint: return !wallet.IsShortOfMP(m_SrcAmount);
    case ePresentType::Gold: return !wallet.IsShortOfGold(m_SrcAmount);
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: return !wallet.IsShortOfGem(m_SrcAmount);
    default: return false;
    }
}

TradeData::TradeData(const WWWTypes::ItemTradeRecipe& src)
    : m_ID(src.id), m_IsLimited(src.limitedFlag == 1), m_DstType(static_cast<ePresentType>(src.dstType)),
      m_DstID(src.dstId), m_DstAmount(src.dstAmount), m_AltType(static_cast<ePresentType>(src.altType)),
      m_AltID(src.altId),
      m_AltAmount(src.altAmount), m_SrcDatas{{{static_cast<ePresentType>(src.srcType1), src.srcId1, src.srcAmount1},
                                              {static_cast<ePresentType>(src.srcType2), src.srcId2, src.srcAmount2}}},
      m_StartAt(src.startAt), m_EndAt(src.endAt), m_LimitCount(src.limitCount), m_TradeMax(src.tradeMax),
      m_ResetFlag(src.resetFlag), m_TotalTradeCount(src.totalTradeCount), m_MonthlyTradeCount(src.monthlyTradeCount),
      m_Group(src.groupId), m_EventType(src.eventType), m_Sort(src.sort), m_LabelID(src.labelId) {}

int TradeData::RemainNum() const {
    if (m_LimitCount < 0) {
        return m_LimitCount;
    }
    // With a limit of 5, a set reset flag and 3 trades this month, 2 remain. The floor of 0
    // matters because a negative result would read as a trade without a limit.
    return std::max(0, m_LimitCount - (m_ResetFlag != 0 ? m_MonthlyTradeCount : m_TotalTradeCount));
}

std::optional<TimeSpan> TradeData::DeadLineSpan() const {
    if (!m_EndAt) {
        return std::nullopt;
    }
    const DateTime now = GameSystem::Inst()->ServerTime();
    if (m_ResetFlag == 0) {
        return *m_EndAt - now;
    }
    // The last second of the current month: on any day in March this is 31 March, 23:59:59. The
    // earlier of this and the trade's own end sets the deadline.
    const DateTime monthEnd = DateTime(now.Year(), now.Month(), 1).AddMonths(1).AddSeconds(-1);
    return std::min(*m_EndAt, monthEnd) - now;
}

bool TradeData::IsAvailable() const {
    const std::optional<TimeSpan> left = DeadLineSpan();
    // Compared with 0 for inequality, because a trade without a limit has a negative count and
    // must pass. A span of exactly zero is already over.
    return RemainNum() != 0 && (!left || *left > TimeSpan());
}

std::string TradeData::GetDstName() const {
    const DatabaseManager& db = DatabaseManager::Current();
    switch (m_DstType) {
    case ePresentType::Chara: return CharacterListDB_Ext::GetParam(db.CharaListDB(), m_DstID).m_Name;
    case ePresentType::Item: return ItemListDB_Ext::GetParam(db.GetItemListDB(), m_DstID).m_Name;
    case ePresentType::Weapon: return WeaponListDB_Ext::GetParam(db.GetWeaponListDB(), m_DstID).m_WeaponName;
    case ePresentType::MRLPoint: return db.GetTextCommon(eText_CommonDB::MireloPoint);
    case ePresentType::Gold: return db.GetTextCommon(eText_CommonDB::Gold);
    case ePresentType::PackageItem: return PackageItemListDB_Ext::GetParam(db.GetPackageItemListDB(), m_DstID).name;
    default: return "";
    }
}
