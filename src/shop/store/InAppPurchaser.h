#pragma once

#include "platform/device/PurchaseService.h"
#include "system/SingletonComponent.h"

/// Listens to the device's store and keeps what it said, for StoreManager to poll. A transaction stays open until the
/// game server has accepted its receipt, so that a purchase survives a crash or a lost connection.
class InAppPurchaser : public SingletonComponent<InAppPurchaser> {
    COMPONENT(InAppPurchaser, SingletonComponent<InAppPurchaser>);

public:
    enum class eInitializeResult { NOTYET, SUCCESS, FAILURE, NO_CONNECTION };
    enum class PurchaseState { None, Processing, Pending, Success, Failure };

    /// A purchase that waits for its payment, or for the server to accept it.
    struct PendingProduct {
        std::string id;
        std::string storeSpecificId;
        std::string transactionID;
    };

    /// Starts the store anew, with these products.
    void AddProducts(const std::vector<std::string>& productIDs);
    eInitializeResult InitializeResult() const;
    bool InitializeSuccess() const { return InitializeResult() == eInitializeResult::SUCCESS; }
    bool IsRestrictedPurchase() const { return false; }

    void Purchase(const std::string& productID, const std::string& payload);
    PurchaseState GetPurchaseState() const { return InitializeSuccess() ? m_PurchaseState : PurchaseState::Failure; }
    const std::string& GetErrorTitle() const { return m_ErrorTitle; }
    const std::string& GetErrorMessage() const { return m_ErrorMessage; }
    PurchaseFailure GetErrorReason() const { return m_ErrorReason; }
    /// Finishes the transaction of the purchase just made.
    void ConfirmPurchase();
    std::optional<PendingProduct> GetRecentPendingPurchase() const;

    // What the server checks of the purchase just made; empty without one.
    std::string GetReceiptAndroid() const { return GetPayloadReceiptToBaseString(Purchased()); }
    std::string GetSignature() const;
    std::string GetPayload() const;
    /// The store's purchase data in Base64.
    static std::string GetPayloadReceiptToBaseString(const StoreProduct& product);

    // The purchases that were unfinished when the store started.
    bool IsNeedRestoreProduct() const { return GetRestoreReceiptCount() > 0; }
    int GetRestoreReceiptCount() const { return InitializeSuccess() ? Count(m_RestoreProducts) : 0; }
    std::string GetRestoreReceiptAndroid(int index) const { return GetPayloadReceiptToBaseString(Unfinished(index)); }
    std::string GetRestoreSignatureAndroid(int index) const;
    std::string GetRestorePayload(int index) const;
    /// Finishes that transaction.
    void RestoreProduct(int index);
    /// Forgets the finished ones. The others count as pending from now on.
    void ClearRestoreProduct();

private:
    void OnInitialized();
    void OnInitializeFailed() { m_InitializeStatus = eInitializeResult::FAILURE; }
    void ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason);
    void OnPendingPurchaseToAndroidEvent(const StoreProduct& product);

    // Each gives a product without a receipt when there is none.
    StoreProduct Purchased() const;
    StoreProduct Unfinished(int index) const;
    bool IsPending(const StoreProduct& product) const;
    void AddPending(const StoreProduct& product);

    eInitializeResult m_InitializeStatus = eInitializeResult::NOTYET;
    PurchaseState m_PurchaseState = PurchaseState::None;
    PurchaseFailure m_ErrorReason = PurchaseFailure::Unknown;
    std::string m_ErrorTitle;
    std::string m_ErrorMessage;
    std::optional<StoreProduct> m_PendingProduct;
    std::vector<StoreProduct> m_RestoreProducts;
    std::vector<std::string> m_RestoredProductIDs;
    std::vector<PendingProduct> m_PendingPurchaseList;
    /// While set, what the store reports as bought is an old purchase.
    bool m_isRestoreCall = false;
    bool m_isRestoreFinish = false;
};
