/*
 * Answers what a lottery offers, what a draw costs and whether the player can pay, from the
 * lottery's data and the player's current holdings. The small tests on costs and counts feed
 * `GetPrice` and `GetDrawNum`, and `CheckPlay` combines those with the wallet to choose the window
 * and its text. Nothing here spends or changes anything of the player's. `IsExistFreeDraw` stands
 * apart: it reads the free schedule held by `Gacha` and compares it with the server's time.
 */
#include "gacha/GachaUtility.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "gacha/Gacha.h"
#include "system/GameSystem.h"

namespace GachaUtility {
namespace {

using GachaDefine::eCheckPlay;
using GachaDefine::ePlayType;
using WindowType = CommonMessageWindow::eType;
using Message = eText_MessageDB;

// Shared by prices and item ids, and equal to the defaults in `GachaData`, so a lottery with
// nothing filled in offers no draw.
constexpr int NOT_OFFERED = -1;
constexpr int TEN_DRAW = 10;

const std::string& TicketName(const GachaData& gachaData) {
    return ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), gachaData.m_Cost_ItemID).m_Name;
}

} // namespace

// The three cost tests do not overlap: -1, 0, and above 0. A price of 0 still counts as offered,
// since the gem tests below rule out only -1.
bool IsCostInvalid(int amount) {
    return amount == NOT_OFFERED;
}

bool IsCostFree(int amount) {
    return amount == 0;
}

bool IsCostConsume(int amount) {
    return amount > 0;
}

// The first ten-draw price is tested as well, because it is a gem price of its own and may be set
// apart from the normal one.
bool IsOnlyPlayItem(const GachaData& gachaData) {
    return gachaData.m_Cost_ItemID != NOT_OFFERED && IsCostInvalid(gachaData.m_Cost_Gem1) &&
           IsCostInvalid(gachaData.m_Cost_Gem10) && IsCostInvalid(gachaData.m_Cost_First10) &&
           IsCostInvalid(gachaData.m_Cost_UnlimitedGem1);
}

bool IsExistPlayItem(const GachaData& gachaData) {
    return gachaData.m_Cost_ItemID != NOT_OFFERED && gachaData.m_Cost_ItemAmount >= 1;
}

bool IsEnablePlayItem(const GachaData& gachaData) {
    return IsExistPlayItem(gachaData) &&
           UserDataManager::Current().GetItemNum(gachaData.m_Cost_ItemID) >= gachaData.m_Cost_ItemAmount;
}

bool IsEnablePlayGem1(const GachaData& gachaData) {
    return !IsCostInvalid(gachaData.m_Cost_Gem1);
}

bool IsEnablePlayGem10(const GachaData& gachaData) {
    return !IsCostInvalid(gachaData.m_Cost_Gem10);
}

bool IsEnablePlayFirst10(const GachaData& gachaData) {
    // Uses the total count and not the daily one, so the special price does not come back on the
    // next day.
    return !IsCostInvalid(gachaData.m_Cost_First10) && gachaData.m_PlayNum_Gem10Total == 0;
}

bool IsExistPlayUnlimitedGem(const GachaData& gachaData) {
    return !IsCostInvalid(gachaData.m_Cost_UnlimitedGem1);
}

bool IsEnablePlayUnlimitedGem(const GachaData& gachaData) {
    return IsExistPlayUnlimitedGem(gachaData) && gachaData.m_PlayNum_UnlimitedGem1Daily == 0;
}

int GetPlayNum(const GachaData& gachaData) {
    // Plays are turned into characters: 3 single draws, 2 ten-draws, 1 paid draw of 5 and 4 ticket
    // draws give 3 + 20 + 5 + 4 = 32.
    return gachaData.m_PlayNum_Gem1Total + TEN_DRAW * gachaData.m_PlayNum_Gem10Total +
           gachaData.m_DrawNum_UnlimitedGem1 * gachaData.m_PlayNum_UnlimitedGem1Total + gachaData.m_PlayNum_Item1Total;
}

int GetCurrentStep(const GachaData& gachaData) {
    return gachaData.m_StepCurrent;
}

int GetMaxStep(const GachaData& gachaData) {
    return gachaData.m_StepMax;
}

int GetDrawNum(const GachaData& gachaData, ePlayType playType) {
    switch (playType) {
    case ePlayType::Gem10: return TEN_DRAW;
    case ePlayType::Unlimited: return gachaData.m_DrawNum_UnlimitedGem1;
    // Single gem draws, ticket draws and draw-point purchases each give one character.
    default: return 1;
    }
}

int GetPrice(const GachaData& gachaData, ePlayType playType, bool isFree) {
    if (isFree) {
        return 0;
    }
    switch (playType) {
    case ePlayType::Gem1: return gachaData.m_Cost_Gem1;
    // With a first price of 200 and a normal price of 400, the first ten-draw costs 200 and each
    // later one 400. Without a first price it is 400 from the start.
    case ePlayType::Gem10: return IsEnablePlayFirst10(gachaData) ? gachaData.m_Cost_First10 : gachaData.m_Cost_Gem10;
    case ePlayType::Unlimited: return gachaData.m_Cost_UnlimitedGem1;
    case ePlayType::Item: return gachaData.m_Cost_ItemAmount;
    default: return 0;
    }
}

bool IsUnlimitedGemOnly(const GachaData& gachaData, ePlayType playType) {
    switch (playType) {
    case ePlayType::Unlimited: return true;
    case ePlayType::Gem1: return gachaData.m_Cost_UnlimitedGem1Flag;
    case ePlayType::Gem10: return gachaData.m_Cost_UnlimitedGem10Flag;
    default: return false;
    }
}

bool CanOfferRateTicket(const GachaData& gachaData, ePlayType playType) {
    // One ticket is needed per character, so a ten-draw needs 10 and a single draw 1. The lottery
    // must name a ticket first, since an id of -1 is no item.
    return gachaData.CanUseGachaRateTicket() &&
           UserDataManager::Current().GetItemNum(gachaData.m_GachaRateTicketID) >= GetDrawNum(gachaData, playType);
}

eCheckPlay CheckPlay(const GachaData& gachaData, ePlayType playType, bool isFree, WindowType& windowType,
                     std::string& messageTitle, std::string& message) {
    const DatabaseManager& db = DatabaseManager::Current();
    // The ticket shortage is the one outcome that keeps this OK window; the others switch to
    // YES_NO.
    windowType = WindowType::OK;
    messageTitle.clear();
    message.clear();
    const int drawNum = GetDrawNum(gachaData, playType);
    const int price = GetPrice(gachaData, playType, isFree);
    if (playType == ePlayType::Item) {
        // A free draw skips the holdings test here and for gems below, and its confirmation shows
        // a price of 0.
        if (!isFree && UserDataManager::Current().GetItemNum(gachaData.m_Cost_ItemID) < gachaData.m_Cost_ItemAmount) {
            messageTitle = db.GetTextMessage(Message::GachaPlayItemIsShortTitle);
            message = db.GetTextMessage(Message::GachaPlayItemIsShort, TicketName(gachaData));
            return eCheckPlay::ItemIsShort;
        }
        windowType = WindowType::YES_NO;
        messageTitle = db.GetTextMessage(Message::GachaPlayConfirmTitle);
        message = db.GetTextMessage(Message::GachaPlayConfirmItem, TicketName(gachaData), price, 1);
        return eCheckPlay::Ok;
    }
    const UserData& wallet = *UserDataManager::Current().GetUserData();
    const bool paidOnly = IsUnlimitedGemOnly(gachaData, playType);
    // A draw for paid gems only is measured against the paid balance alone, so a player with
    // plenty of free gems can still be short.
    if (!isFree && (paidOnly ? wallet.IsShortOfUnlimitedGem(price) : wallet.IsShortOfGem(price))) {
        windowType = WindowType::YES_NO;
        messageTitle = db.GetTextMessage(Message::GachaPlayGemIsShortTitle);
        message = db.GetTextMessage(paidOnly ? Message::GachaPlayUnlimitedGemIsShort : Message::GachaPlayGemIsShort);
        return eCheckPlay::GemIsShort;
    }
    windowType = WindowType::YES_NO;
    messageTitle = db.GetTextMessage(Message::GachaPlayConfirmTitle);
    message =
        db.GetTextMessage(paidOnly ? Message::GachaPlayConfirmUnlimited : Message::GachaPlayConfirm, price, drawNum);
    return eCheckPlay::Ok;
}

bool IsExistFreeDraw() {
    const GameSystem& game = *GameSystem::Inst();
    const Gacha& gacha = *game.GetGacha();
    // The schedule is optional, and without one no free draw is reported.
    if (!gacha.GetGachaFreeSchedule()) {
        return false;
    }
    const DateTime now = game.ServerTime();
    // The remaining counts date from the last answer, so once the refresh time has passed a spent
    // draw counts as available again. With a refresh at 04:00 and 0 left, the result is false at
    // 03:59 and true at 04:01, provided that the period covers the moment.
    const bool renewed = gacha.FreeGachaRefreshAt() < now;
    for (const auto& [gachaID, frees] : *gacha.GetGachaFreeSchedule()) {
        for (const GachaDailyFrees& free : frees) {
            if (game.IsInRangeServerTime(free.m_Period.m_StartAt, free.m_Period.m_EndAt) &&
                (free.m_DrawRemain >= 1 || renewed)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace GachaUtility
