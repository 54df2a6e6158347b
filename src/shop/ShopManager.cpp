/*
 * Keeps the sorted trade list and runs the requests for trading, selling items and extending the
 * three stores. A request puts its caller into the matching event, sends, and returns true, which
 * says nothing of the outcome. The OnResponse method stores the new data if the server agreed,
 * then passes the raw answer on whether it succeeded or not. Storing comes first, so the caller
 * already reads the new state.
 */
#include "shop/ShopManager.h"

#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/ItemTradeEndpoints.h"
#include "net/endpoints/RoomEndpoints.h"
#include "net/endpoints/TownEndpoints.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

/// What the player is told about the extension of one store.
struct Extension {
    // The only refusal that opens a window here.
    WWWTypes::ResultCode atMaximum;
    eText_MessageDB title;
    eText_MessageDB extended;
    eText_MessageDB refused;
};

// The code must be the one this store's request answers with, or a refusal at the maximum would
// open no window.
constexpr Extension WEAPONS{WWWTypes::ResultCode::WEAPON_EXT_LIMIT, eText_MessageDB::WeaponLimitExtendTitle,
                            eText_MessageDB::WeaponLimitExtendResult, eText_MessageDB::WeaponLimitExtendErr};
constexpr Extension FURNITURE{WWWTypes::ResultCode::ROOM_OBJECT_EXT_LIMIT, eText_MessageDB::RoomLimitExtendTitle,
                              eText_MessageDB::RoomLimitExtendResult, eText_MessageDB::RoomLimitExtendErr};
constexpr Extension FACILITIES{WWWTypes::ResultCode::FACILITY_EXT_LIMIT, eText_MessageDB::FacilityLimitExtendTitle,
                               eText_MessageDB::FacilityLimitExtendResult, eText_MessageDB::FacilityLimitExtendErr};

// Shared by the three extension answers. Success stores the player and opens a window, and a store
// at its maximum opens another. Other results pass silently, because the caller is told of them
// next.
template <class Response>
void ApplyExtension(const Ref<Response>& response, const Extension& extension) {
    if (!response) {
        return;
    }
    CommonMessageWindow& window = *GameSystem::Inst()->CmnMsgWindow();
    if (response->IsSuccess()) {
        APIUtility::wwwToUserData(response->player, UserDataManager::Current().GetUserData());
        window.Open(CommonMessageWindow::eType::OK, extension.title, extension.extended);
    } else if (response->GetResult() == extension.atMaximum) {
        window.Open(CommonMessageWindow::eType::OK, extension.title, extension.refused);
    }
}

} // namespace

// The index counts in sorted order, so it may mean another trade once a new list or a trade has
// been answered. An id does not shift in this way.
Ref<TradeData> ShopManager::GetTradeDataAt(int index) const {
    return HasIndex(m_TradeList, index) ? m_TradeList[index] : nullptr;
}

Ref<TradeData> ShopManager::GetTradeData(int64_t id) const {
    return FindFirst(m_TradeList, [&](const auto& trade) { return trade->m_ID == id; });
}

// Takes the list by value: entries are removed from a copy, while the trades themselves are shared
// with the source.
ShopManager::TradeList ShopManager::FilterTradeList(TradeList list, bool isLimited) {
    std::erase_if(list, [&](const auto& trade) { return trade->m_IsLimited != isLimited; });
    return list;
}

ShopManager::TradeList ShopManager::FilterTradeList(TradeList list, int groupId) {
    std::erase_if(list, [&](const auto& trade) { return groupId != -1 && trade->m_Group != groupId; });
    return list;
}

// For unlimited trades the group becomes -1, which the second filter lets through. So (false, 7)
// gives the unlimited trades of every group, and (true, 7) only the limited ones of group 7.
ShopManager::TradeList ShopManager::FilterTradeList(TradeList list, bool isLimited, int groupId) {
    return FilterTradeList(FilterTradeList(std::move(list), isLimited), isLimited ? groupId : -1);
}

// Negative if the first argument comes earlier, positive if it comes later, 0 for equal keys.
int ShopManager::SortComp(const TradeData& r, const TradeData& l) {
    const auto key = [](const TradeData& trade) {
        // Compared from left to right, with false before true: a trade with something left and
        // m_Sort 9 comes before a used-up one with m_Sort 1. m_ID settles equal m_Sort.
        return std::tuple(trade.RemainNum() == 0, trade.m_Sort, trade.m_ID);
    };
    return (key(r) > key(l)) - (key(r) < key(l));
}

void ShopManager::SortTradeList() {
    std::ranges::stable_sort(m_TradeList, [](const auto& a, const auto& b) { return SortComp(*a, *b) < 0; });
}

bool ShopManager::Request_GetTradeRecipe(AnswerCallback<ItemTradeResponseTypes::Getrecipe> onResponse) {
    APIUtility::SetCaller(m_OnResponse_GetTradeRecipe, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        ItemTradeRequest::Getrecipe({}, Bind(this, &ShopManager::OnResponse_GetTradeRecipe)));
    return true;
}

void ShopManager::OnResponse_GetTradeRecipe(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ItemTradeResponse::Getrecipe(wwwParam);
    if (response && response->IsSuccess()) {
        // Cleared only on success, so a failed answer leaves the old list in use.
        m_TradeList.clear();
        for (const auto& recipe : WWWTypes::Present(response->itemTradeRecipes)) {
            m_TradeList.push_back(MakeRef<TradeData>(*recipe));
        }
        SortTradeList();
    }
    m_OnResponse_GetTradeRecipe(wwwParam, response);
}

bool ShopManager::Request_Trade(int recipeID, int index, int count,
                                AnswerCallback<ItemTradeResponseTypes::Trade> onResponse) {
    APIUtility::SetCaller(m_OnResponse_Trade, std::move(onResponse));
    // Kept because the answer handler looks up the trade by this id to store the new counts. The
    // next trade request overwrites it.
    m_SelectedRecipeID = recipeID;
    APIUtility::RequestWithIndicator(ItemTradeRequest::Trade({.recipeId = recipeID, .indexNo = index, .count = count},
                                                             Bind(this, &ShopManager::OnResponse_Trade)));
    return true;
}

void ShopManager::OnResponse_Trade(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ItemTradeResponse::Trade(wwwParam);
    if (response && response->IsSuccess()) {
        UserDataManager& player = UserDataManager::Current();
        APIUtility::wwwToUserData(response->player, player.GetUserData());
        APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
        APIUtility::wwwToUserData(response->managedWeapons, player.UserWeaponDatas());
        APIUtility::wwwToUserData(response->managedCharacters, player.UserCharaDatas());
        APIUtility::wwwToUserData(response->managedNamedTypes, player.UserNamedDatas());
        // If the list no longer has this recipe, only the counts are skipped; the player's data is
        // stored either way.
        if (const Ref<TradeData> trade = GetTradeData(m_SelectedRecipeID)) {
            trade->m_TotalTradeCount = response->totalTradeCount;
            trade->m_MonthlyTradeCount = response->monthlyTradeCount;
        }
        // Must follow the new counts, since a trade that has just run out belongs at the end.
        SortTradeList();
    }
    m_OnResponse_Trade(wwwParam, response);
}

bool ShopManager::Request_ItemSale(int itemID, int amount, AnswerCallback<PlayerResponseTypes::Itemsale> onResponse) {
    return Request_ItemSale(std::vector{itemID}, std::vector{amount}, std::move(onResponse));
}

// The lists are matched by position and need equal length: ids 3 and 8 with amounts 2 and 5 sell
// two of item 3 and five of item 8.
bool ShopManager::Request_ItemSale(const std::vector<int>& itemIDs, const std::vector<int>& amounts,
                                   AnswerCallback<PlayerResponseTypes::Itemsale> onResponse) {
    APIUtility::SetCaller(m_OnResponse_ItemSale, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        PlayerRequest::Itemsale({.itemId = APIUtility::ArrayToStr(itemIDs), .amount = APIUtility::ArrayToStr(amounts)},
                                Bind(this, &ShopManager::OnResponse_ItemSale)));
    return true;
}

void ShopManager::OnResponse_ItemSale(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Itemsale(wwwParam);
    if (response && response->IsSuccess()) {
        UserDataManager& player = UserDataManager::Current();
        APIUtility::wwwToUserData(response->player, player.GetUserData());
        APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
    }
    m_OnResponse_ItemSale(wwwParam, response);
}

bool ShopManager::Request_WeaponLimitAdd(AnswerCallback<PlayerResponseTypes::Weaponlimitadd> onResponse) {
    APIUtility::SetCaller(m_OnResponse_WeaponLimitAdd, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        PlayerRequest::Weaponlimitadd({.num = 1}, Bind(this, &ShopManager::OnResponse_WeaponLimitAdd)));
    return true;
}

void ShopManager::OnResponse_WeaponLimitAdd(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Weaponlimitadd(wwwParam);
    // The window is opened before the caller is told, and the caller is told even if the response
    // is empty.
    ApplyExtension(response, WEAPONS);
    m_OnResponse_WeaponLimitAdd(wwwParam, response);
}

bool ShopManager::Request_RoomObjectLimitAdd(int num, AnswerCallback<RoomObjectResponseTypes::Limitadd> onResponse) {
    APIUtility::SetCaller(m_OnResponse_RoomObjectLimitAdd, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        RoomObjectRequest::Limitadd({.num = num}, Bind(this, &ShopManager::OnResponse_RoomObjectLimitAdd)));
    return true;
}

void ShopManager::OnResponse_RoomObjectLimitAdd(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = RoomObjectResponse::Limitadd(wwwParam);
    ApplyExtension(response, FURNITURE);
    m_OnResponse_RoomObjectLimitAdd(wwwParam, response);
}

bool ShopManager::Request_TownFacilityLimitAdd(AnswerCallback<TownFacilityResponseTypes::Limitadd> onResponse) {
    APIUtility::SetCaller(m_OnResponse_TownFacilityLimitAdd, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        TownFacilityRequest::Limitadd({.num = 1}, Bind(this, &ShopManager::OnResponse_TownFacilityLimitAdd)));
    return true;
}

void ShopManager::OnResponse_TownFacilityLimitAdd(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = TownFacilityResponse::Limitadd(wwwParam);
    ApplyExtension(response, FACILITIES);
    m_OnResponse_TownFacilityLimitAdd(wwwParam, response);
}
