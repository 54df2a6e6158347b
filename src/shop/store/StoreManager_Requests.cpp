/*
 * Sends the shop's requests that are settled by one answer of the server, outside the steps of
 * Update. Each request stores its caller in an event and binds a response method, which first
 * brings the manager's or the player's data up to date and then runs the callback. The chosen age
 * and the ids of shown products wait in members until the answer arrives. There is one such place
 * for each kind of request, so a second request before the answer replaces what the first one
 * left.
 */
#include "shop/store/StoreManager.h"

#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/Platform.h"
#include "net/convert/Converters.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/endpoints/StoreEndpoints.h"

// The requests that need nothing of the device's store.

using WWWTypes::ResultCode;

void StoreManager::Request_SetAge(eAgeType ageType, Callback<> onComplete) {
    APIUtility::SetCaller(m_OnCompleteSetAge, std::move(onComplete));
    // The response takes the age from here, not from the answer. The player's data keeps the old
    // age until the server has accepted the new one.
    m_RequestedAgeType = ageType;
    APIUtility::RequestWithIndicator(
        PlayerRequest::Setage({.age = ToInt(ageType)}, Bind(this, &StoreManager::OnResponse_SetAge)));
}

void StoreManager::OnResponse_SetAge(const Ref<CorvelwwwParam>& wwwParam) {
    if (APIUtility::IsSuccessElseRetry(wwwParam, PlayerResponse::Setage(wwwParam))) {
        // Takes the age and leaves None behind, so no old choice remains after the answer. The age
        // is stored before the callback runs, which therefore finds IsNeedCheckAge already
        // settled.
        UserDataManager::Current().GetUserData()->SetAge(std::exchange(m_RequestedAgeType, eAgeType::None));
        m_OnCompleteSetAge();
    }
}

void StoreManager::Request_PurchaseLog(Callback<> onComplete) {
    APIUtility::SetCaller(m_OnCompleteGetPurchaseLog, std::move(onComplete));
    APIUtility::RequestWithIndicator(
        STORERequest::GetPurchaseLog({}, Bind(this, &StoreManager::OnResponse_PurchaseLog)));
}

void StoreManager::OnResponse_PurchaseLog(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = STOREResponse::GetPurchaseLog(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    // Cleared only after a success, so a refusal leaves the earlier log readable. Without the
    // clear, each request would add the same purchases again.
    m_PurchaseLogs.clear();
    for (const auto& purchase : WWWTypes::Present(response->purchases)) {
        m_PurchaseLogs.push_back(Store::wwwConvert(*purchase));
    }
    m_OnCompleteGetPurchaseLog();
}

void StoreManager::Request_ProductSetShown(const std::vector<Ref<WWWTypes::ShownProduct>>& shownList,
                                           Callback<> onComplete) {
    APIUtility::SetCaller(m_OnCompleteProductSetShown, std::move(onComplete));
    // A refused report leaves its ids behind, so the list is emptied before the new ones go in.
    m_WorkProductSetShownIDs.clear();
    for (const auto& shown : shownList) {
        m_WorkProductSetShownIDs.push_back(shown->id);
    }
    APIUtility::RequestWithIndicator(
        STORERequest::ProductSetShown({.shown = shownList}, Bind(this, &StoreManager::OnResponse_ProductSetShown)));
}

// Clears the new marks on the products already held instead of loading a new list. The Product
// objects stay the same, so a screen that holds a Ref to one sees the change.
void StoreManager::OnResponse_ProductSetShown(const Ref<CorvelwwwParam>& wwwParam) {
    if (!APIUtility::IsSuccessElseRetry(wwwParam, STOREResponse::ProductSetShown(wwwParam))) {
        return;
    }
    // The first product of each id, as GetProduct finds it, without a walk over the products for each id.
    std::unordered_map<int, Ref<Product>> byID;
    for (const Ref<Product>& product : m_Products) {
        byID.emplace(product->m_ID, product);
    }
    for (const int id : std::exchange(m_WorkProductSetShownIDs, {})) {
        // An id may have left the catalogue since the report was sent; it is passed over.
        if (const auto product = byID.find(id); product != byID.end()) {
            product->second->m_IsNew = false;
        }
    }
    // Must follow the loop, because it reads the marks that the loop clears, and precede the
    // callback, which may ask IsNewAny.
    UpdateIsNewAny();
    m_OnCompleteProductSetShown();
}

void StoreManager::Request_DirectSaleSetShown(const std::vector<int>& shownList, Callback<> onComplete) {
    APIUtility::SetCaller(m_OnCompleteDirectSaleSetShown, std::move(onComplete));
    APIUtility::RequestWithIndicator(
        STORERequest::ShownDirectSale({.platform = Platform::Get(), .env = STORE_ENV, .productIds = shownList},
                                      Bind(this, &StoreManager::OnResponse_DirectSaleSetShown)));
}

void StoreManager::OnResponse_DirectSaleSetShown(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = STOREResponse::ShownDirectSale(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    // Unlike ProductSetShown, this answer brings the whole list, so the products are replaced by
    // new objects. The returned ids are not needed, as nothing is registered with the device's
    // store here.
    RefreshProductList(response->products);
    UpdateIsNewAny();
    // Taken out before it runs, so that a report it sends keeps its own callback.
    std::exchange(m_OnCompleteDirectSaleSetShown, {})();
}

void StoreManager::Request_ExchangeShopSetShown(const std::vector<int64_t>& shownList, Callback<> onComplete) {
    APIUtility::SetCaller(m_OnCompleteExchangeShopSetShown, std::move(onComplete));
    APIUtility::RequestWithIndicator(ExchangeshopRequest::Shown(
        {.exchangeShopIds = shownList}, Bind(this, &StoreManager::OnResponse_ExchangeShopSetShown)));
}

void StoreManager::OnResponse_ExchangeShopSetShown(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ExchangeshopResponse::Shown(wwwParam);
    if (APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        // Only the exchanges are replaced; m_Products and its template indexes stay as they are.
        RefreshProductListExchange(response->exchangeShops);
        // Taken out before it runs, so that a report it sends keeps its own callback.
        std::exchange(m_OnCompleteExchangeShopSetShown, {})();
    }
}

void StoreManager::Request_ProductRemindSetShown(const std::vector<int>& shownPremiumIds, Callback<> onComplete) {
    APIUtility::SetCaller(m_OnCompleteProductRemindSetShown, std::move(onComplete));
    APIUtility::RequestWithIndicator(STORERequest::ProductRemindSetShown(
        {.premiumIds = shownPremiumIds}, Bind(this, &StoreManager::OnResponse_ProductRemindSetShown)));
}

// Changes nothing in the catalogue: the callback only learns that the server has noted the report.
void StoreManager::OnResponse_ProductRemindSetShown(const Ref<CorvelwwwParam>& wwwParam) {
    if (APIUtility::IsSuccessElseRetry(wwwParam, STOREResponse::ProductRemindSetShown(wwwParam))) {
        m_OnCompleteProductRemindSetShown();
    }
}

void StoreManager::Request_ExchangeShopBuy(int64_t exchangeShopId, int buyAmount,
                                           Callback<ResultCode> onCompleteSuccess,
                                           Callback<ResultCode> onCompleteFailure) {
    APIUtility::SetCaller(m_OnCompleteExchangeShopBuy_Success, std::move(onCompleteSuccess));
    APIUtility::SetCaller(m_OnCompleteExchangeShopBuy_Failure, std::move(onCompleteFailure));
    APIUtility::RequestWithIndicator(
        ExchangeshopRequest::Buy({exchangeShopId, buyAmount}, Bind(this, &StoreManager::OnResponse_ExchangeShopBuy)));
}

void StoreManager::OnResponse_ExchangeShopBuy(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ExchangeshopResponse::Buy(wwwParam);
    if (!response) {
        return;
    }
    // Both callbacks are taken out before either runs. A callback can thus start the next exchange
    // without losing the callbacks it sets, and the one that does not apply is dropped with this
    // answer.
    const auto onSuccess = std::exchange(m_OnCompleteExchangeShopBuy_Success, {});
    const auto onFailure = std::exchange(m_OnCompleteExchangeShopBuy_Failure, {});
    UserDataManager& player = UserDataManager::Current();
    switch (const ResultCode code = response->GetResult()) {
    case ResultCode::SUCCESS:
        // The stock, the items and the player's data are all brought up to date before onSuccess,
        // so the callback can redraw from them at once.
        RefreshProductListExchange(response->exchangeShops);
        APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
        APIUtility::wwwToUserData(response->player, player.GetUserData());
        onSuccess(code);
        break;
    // These three go to the caller without a window from here. The catalogue is not refreshed, so
    // the offer still shows its state from before the attempt.
    case ResultCode::UNLIMITED_GEM_IS_SHORT:
    case ResultCode::EXCHANGE_SHOP_OUT_OF_PERIOD:
    case ResultCode::EXCHANGE_SHOP_LIMIT: onFailure(code); break;
    // Any other refusal is shown here, and neither callback runs.
    default: APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(code));
    }
}
