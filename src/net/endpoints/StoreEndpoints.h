/*
 * Describes the calls of the gem store and the exchange shop, with their parameters, answers,
 * paths and readers. Each endpoint names both its request and its answer type, so the pairing is
 * fixed in the template arguments, and the reader of the same name takes that answer type again.
 * App Store and Google Play each have a payload call and a purchase call; the requests are
 * separate structs, but the answers are shared through aliases.
 */
#pragma once

// The gem store and the exchange shop.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Store.h"

namespace STORERequestTypes {

using GetPurchaseLog = NoParameters;

// Takes platform and env, as ShownDirectSale does; no other request struct here has these two
// fields.
struct GetAll {
    RECORD(GetAll);
    int platform = 0;
    int env = 0;
};

// Sends whole ShownProduct records, whereas ProductRemindSetShown and ShownDirectSale send bare
// ids.
struct ProductSetShown {
    RECORD(ProductSetShown);
    WWWTypes::Records<WWWTypes::ShownProduct> shown;
};

struct PurchaseAppStore {
    RECORD(PurchaseAppStore);
    std::optional<std::string> receipt;
};

// A signature holds only for the exact text it was made over, so receipt and signature have to
// come from the same purchase and stay unaltered.
struct PurchaseGooglePlay {
    RECORD(PurchaseGooglePlay);
    std::optional<std::string> receipt;
    std::optional<std::string> signature;
};

struct GetGooglePayload {
    RECORD(GetGooglePayload);
    int id = 0;
};

// Has the same single field as GetGooglePayload, yet is a struct of its own, so each endpoint
// keeps a distinct request type; only the answers are shared.
struct GetApplePayload {
    RECORD(GetApplePayload);
    int id = 0;
};

struct ProductRemindSetShown {
    RECORD(ProductRemindSetShown);
    WWWTypes::Array<int> premiumIds;
};

struct ShownDirectSale {
    RECORD(ShownDirectSale);
    int platform = 0;
    int env = 0;
    WWWTypes::Array<int> productIds;
};

// The product is named by a text here, not by an int as in ShownDirectSale's productIds, so the
// two kinds of id aren't interchangeable.
struct RegisterGooglePendingTransaction {
    RECORD(RegisterGooglePendingTransaction);
    std::optional<std::string> packageName;
    std::optional<std::string> productId;
    std::optional<std::string> transactionId;
};

} // namespace STORERequestTypes

namespace STOREResponseTypes {

using ProductSetShown = CommonResponse;
using ProductRemindSetShown = CommonResponse;
using RegisterGooglePendingTransaction = CommonResponse;

// One answer covers both shops: the exchange shops come along with the products. The exchange
// shop's own calls return exchange shops again, so that list can be refreshed without repeating
// this call.
struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::StoreProduct> products;
    WWWTypes::Records<WWWTypes::ExchangeShop> exchangeShops;
    // This amount and the next also come back from the payload calls, so a caller can refresh them
    // there without asking for all products again.
    int64_t monthlyAmount = 0;
    int64_t availableBalance = 0;
};

struct PurchaseAppStore : CommonResponse {
    RECORD(PurchaseAppStore, CommonResponse);
    Ref<WWWTypes::Player> player;
    // Has the same record type as products below, so reading the wrong list of the two still
    // compiles.
    WWWTypes::Records<WWWTypes::StoreProduct> purchased;
    WWWTypes::Records<WWWTypes::StoreProduct> products;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
};

using PurchaseGooglePlay = PurchaseAppStore;

// Also what GetApplePayload reads, through the alias below, so a field added here appears in both.
struct GetGooglePayload : CommonResponse {
    RECORD(GetGooglePayload, CommonResponse);
    std::string payload;
    int64_t monthlyAmount = 0;
    int64_t availableBalance = 0;
};

using GetApplePayload = GetGooglePayload;

// The request sends no parameters, so the list can't be narrowed by date or page from here.
struct GetPurchaseLog : CommonResponse {
    RECORD(GetPurchaseLog, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerPurchase> purchases;
};

struct ShownDirectSale : CommonResponse {
    RECORD(ShownDirectSale, CommonResponse);
    WWWTypes::Records<WWWTypes::StoreProduct> products;
};

} // namespace STOREResponseTypes

namespace STORERequest {
// GetAll, the two payload calls and GetPurchaseLog are gets; the other store calls are posts.
inline constexpr GetEndpoint<STORERequestTypes::GetAll, STOREResponseTypes::GetAll> GetAll{"player/store/get_all"};
inline constexpr PostEndpoint<STORERequestTypes::ProductSetShown, STOREResponseTypes::ProductSetShown> ProductSetShown{
    "player/store/set_shown"};
inline constexpr PostEndpoint<STORERequestTypes::PurchaseAppStore, STOREResponseTypes::PurchaseAppStore>
    PurchaseAppStore{"player/store/app_store/purchase"};
inline constexpr PostEndpoint<STORERequestTypes::PurchaseGooglePlay, STOREResponseTypes::PurchaseGooglePlay>
    PurchaseGooglePlay{"player/store/google_play/purchase"};
inline constexpr GetEndpoint<STORERequestTypes::GetGooglePayload, STOREResponseTypes::GetGooglePayload>
    GetGooglePayload{"player/store/google_play/payload"};
inline constexpr GetEndpoint<STORERequestTypes::GetApplePayload, STOREResponseTypes::GetApplePayload> GetApplePayload{
    "player/store/app_store/payload"};
inline constexpr GetEndpoint<STORERequestTypes::GetPurchaseLog, STOREResponseTypes::GetPurchaseLog> GetPurchaseLog{
    "player/store/purchase/get_all"};
inline constexpr PostEndpoint<STORERequestTypes::ProductRemindSetShown, STOREResponseTypes::ProductRemindSetShown>
    ProductRemindSetShown{"player/store/remind/set_shown"};
inline constexpr PostEndpoint<STORERequestTypes::ShownDirectSale, STOREResponseTypes::ShownDirectSale> ShownDirectSale{
    "player/store/shown_direct_sale"};
inline constexpr PostEndpoint<STORERequestTypes::RegisterGooglePendingTransaction,
                              STOREResponseTypes::RegisterGooglePendingTransaction>
    RegisterGooglePendingTransaction{"player/store/google_play/register_pending_transaction"};
} // namespace STORERequest

namespace STOREResponse {
inline constexpr ResponseReader<STOREResponseTypes::GetAll> GetAll;
// Reads a bare CommonResponse, as the ProductRemindSetShown and RegisterGooglePendingTransaction
// readers do, so there is nothing beyond the common fields to take from it.
inline constexpr ResponseReader<STOREResponseTypes::ProductSetShown> ProductSetShown;
// This reader and the PurchaseGooglePlay one have the same type, and so do the two payload
// readers, since in each pair one answer type is an alias of the other.
inline constexpr ResponseReader<STOREResponseTypes::PurchaseAppStore> PurchaseAppStore;
inline constexpr ResponseReader<STOREResponseTypes::PurchaseGooglePlay> PurchaseGooglePlay;
inline constexpr ResponseReader<STOREResponseTypes::GetGooglePayload> GetGooglePayload;
inline constexpr ResponseReader<STOREResponseTypes::GetApplePayload> GetApplePayload;
inline constexpr ResponseReader<STOREResponseTypes::GetPurchaseLog> GetPurchaseLog;
inline constexpr ResponseReader<STOREResponseTypes::ProductRemindSetShown> ProductRemindSetShown;
inline constexpr ResponseReader<STOREResponseTypes::ShownDirectSale> ShownDirectSale;
inline constexpr ResponseReader<STOREResponseTypes::RegisterGooglePendingTransaction> RegisterGooglePendingTransaction;
} // namespace STOREResponse

namespace ExchangeshopRequestTypes {

// exchangeShopId is 64 bits wide here and in Shown, unlike the store's int ids, so it must not
// pass through an int on the way.
struct Buy {
    RECORD(Buy);
    int64_t exchangeShopId = 0;
    int buyAmount = 0;
};

struct Shown {
    RECORD(Shown);
    WWWTypes::Array<int64_t> exchangeShopIds;
};

} // namespace ExchangeshopRequestTypes

namespace ExchangeshopResponseTypes {

// Brings exchange shops, item summary and player in one answer, so all three can be refreshed
// after a purchase without another call.
struct Buy : CommonResponse {
    RECORD(Buy, CommonResponse);
    WWWTypes::Records<WWWTypes::ExchangeShop> exchangeShops;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    Ref<WWWTypes::Player> player;
};

// Returns exchange shops, unlike the store's ProductSetShown, which gets only a CommonResponse.
struct Shown : CommonResponse {
    RECORD(Shown, CommonResponse);
    WWWTypes::Records<WWWTypes::ExchangeShop> exchangeShops;
};

} // namespace ExchangeshopResponseTypes

namespace ExchangeshopRequest {
inline constexpr PostEndpoint<ExchangeshopRequestTypes::Buy, ExchangeshopResponseTypes::Buy> Buy{
    "player/exchange_shop/buy"};
inline constexpr PostEndpoint<ExchangeshopRequestTypes::Shown, ExchangeshopResponseTypes::Shown> Shown{
    "player/exchange_shop/shown"};
} // namespace ExchangeshopRequest

namespace ExchangeshopResponse {
inline constexpr ResponseReader<ExchangeshopResponseTypes::Buy> Buy;
inline constexpr ResponseReader<ExchangeshopResponseTypes::Shown> Shown;
} // namespace ExchangeshopResponse
