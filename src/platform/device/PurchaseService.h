#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <vector>

/// A consumable product of the device's store.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    std::string transactionId;
    /// While a transaction is open: JSON with "Store", "TransactionID" and "Payload", the last one itself a JSON text
    /// with "json" (the purchase data) and "signature".
    std::string receipt;

    bool HasReceipt() const { return !receipt.empty(); }
};

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// In-app purchases. Answers come on the main thread, inside the call or on a later frame.
class PurchaseService {
public:
    struct Listener {
        Callback<> onInitialized;
        Callback<> onInitializeFailed;
        /// The transaction stays open, also across runs, until Finish.
        Callback<const StoreProduct&> onPurchased;
        Callback<const StoreProduct&, PurchaseFailure> onPurchaseFailed;
        /// The store waits for the payment.
        Callback<const StoreProduct&> onDeferred;
    };

    virtual ~PurchaseService() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, Listener listener) = 0;
    /// The registered products; those with a receipt were bought and not finished.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void Purchase(const std::string& productId, const std::string& developerPayload) = 0;
    virtual void Finish(const StoreProduct& product) = 0;
};
