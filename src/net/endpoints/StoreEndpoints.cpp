/*
 * Lists the fields of the store's and the exchange shop's parameters and answers, in the order
 * their structs declare them.
 */
#include "net/endpoints/StoreEndpoints.h"

namespace STORERequestTypes {
FIELDS(GetAll, platform, env);
FIELDS(ProductSetShown, shown);
FIELDS(PurchaseAppStore, receipt);
FIELDS(PurchaseGooglePlay, receipt, signature);
FIELDS(GetGooglePayload, id);
FIELDS(GetApplePayload, id);
FIELDS(ProductRemindSetShown, premiumIds);
FIELDS(ShownDirectSale, platform, env, productIds);
FIELDS(RegisterGooglePendingTransaction, packageName, productId, transactionId);
} // namespace STORERequestTypes

namespace STOREResponseTypes {
FIELDS(GetAll, products, exchangeShops, monthlyAmount, availableBalance);
// Serves Google Play purchases too, because the PurchaseGooglePlay answer is an alias of this
// struct.
FIELDS(PurchaseAppStore, player, purchased, products, itemSummary);
// As an answer GetApplePayload is this same struct, though as a request it has a line of its own
// above.
FIELDS(GetGooglePayload, payload, monthlyAmount, availableBalance);
FIELDS(GetPurchaseLog, purchases);
FIELDS(ShownDirectSale, products);
} // namespace STOREResponseTypes

namespace ExchangeshopRequestTypes {
FIELDS(Buy, exchangeShopId, buyAmount);
FIELDS(Shown, exchangeShopIds);
} // namespace ExchangeshopRequestTypes

namespace ExchangeshopResponseTypes {
FIELDS(Buy, exchangeShops, itemSummary, player);
FIELDS(Shown, exchangeShops);
} // namespace ExchangeshopResponseTypes
