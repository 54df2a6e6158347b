/*
 * Drives the platform's purchase service and keeps its answers as state for the caller to poll.
 * AddProducts starts the service, whose callbacks then set the initialize result, the purchase
 * state and the lists of unfinished and pending products. A bought product is held until
 * ConfirmPurchase finishes it with the store. Products that still have a receipt at start are
 * finished one by one through RestoreProduct, and ClearRestoreProduct then tidies the lists.
 */
#include "shop/store/InAppPurchaser.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"

FIELDS(InAppPurchaser);

namespace {

PurchaseService& Service() {
    return Device::Services().Purchases();
}

/// Empty unless `json` is an object with a text under that key.
std::string TextOf(const std::string& json, std::string_view key) {
    const Result<Value> object = Json::Parse(json);
    return object && (*object)[key].IsString() ? (*object)[key].AsString() : "";
}

// The receipt is JSON whose "Payload" is a text that holds JSON again, so the signature and the
// purchase data each take a second parse. A missing level gives an empty string.
std::string PayloadOf(const StoreProduct& product) {
    return TextOf(product.receipt, "Payload");
}

std::string SignatureOf(const StoreProduct& product) {
    return TextOf(PayloadOf(product), "signature");
}

/// Its title has the id before it.
eText_MessageDB FailureText(PurchaseFailure reason, bool isPending) {
    using enum eText_MessageDB;
    switch (reason) {
    case PurchaseFailure::PurchasingUnavailable: return IAPFailureReason_PurchasingUnavailable;
    case PurchaseFailure::ExistingPurchasePending: return IAPFailureReason_ExistingPurchasePending;
    case PurchaseFailure::ProductUnavailable: return IAPFailureReason_ProductUnavailable;
    case PurchaseFailure::SignatureInvalid: return IAPFailureReason_SignatureInvalid;
    case PurchaseFailure::UserCancelled: return IAPFailureReason_UserCancelled;
    case PurchaseFailure::PaymentDeclined: return IAPFailureReason_PaymentDeclined;
    // A duplicate of a transaction on the pending list gets its own text, as that purchase is
    // still waiting rather than already made.
    case PurchaseFailure::DuplicateTransaction:
        return isPending ? IAPFailureReason_PendingPurchaseDuplicateTransaction : IAPFailureReason_DuplicateTransaction;
    default: return IAPFailureReason_Unknown;
    }
}

} // namespace

void InAppPurchaser::AddProducts(const std::vector<std::string>& productIDs) {
    // Reset before the network check, so that a retry never shows the result of an earlier
    // attempt; without a connection the service isn't started at all.
    m_InitializeStatus = eInitializeResult::NOTYET;
    m_PurchaseState = PurchaseState::None;
    m_isRestoreFinish = false;
    if (Device::Services().Network() == Reachability::None) {
        m_InitializeStatus = eInitializeResult::NO_CONNECTION;
        return;
    }
    Service().Initialize(productIDs, {.onInitialized = Bind(this, &InAppPurchaser::OnInitialized),
                                      .onInitializeFailed = Bind(this, &InAppPurchaser::OnInitializeFailed),
                                      .onPurchased = Bind(this, &InAppPurchaser::ProcessPurchase),
                                      .onPurchaseFailed = Bind(this, &InAppPurchaser::OnPurchaseFailed),
                                      .onDeferred = Bind(this, &InAppPurchaser::OnPendingPurchaseToAndroidEvent)});
}

InAppPurchaser::eInitializeResult InAppPurchaser::InitializeResult() const {
    // Success counts only once the unfinished products have been collected; until then callers see
    // NOTYET and keep waiting.
    const bool isRestoring = m_InitializeStatus == eInitializeResult::SUCCESS && !m_isRestoreFinish;
    return isRestoring ? eInitializeResult::NOTYET : m_InitializeStatus;
}

void InAppPurchaser::OnInitialized() {
    m_RestoreProducts = Service().Products();
    // A receipt marks a product as bought but not finished; the others are merely on offer. The
    // pending list is left as it was.
    std::erase_if(m_RestoreProducts, [](const StoreProduct& product) { return !product.HasReceipt(); });
    m_RestoredProductIDs.clear();
    m_isRestoreCall = false;
    m_isRestoreFinish = true;
    m_InitializeStatus = eInitializeResult::SUCCESS;
}

void InAppPurchaser::Purchase(const std::string& productID, const std::string& payload) {
    if (!InitializeSuccess()) {
        m_PurchaseState = PurchaseState::Failure;
        return;
    }
    // State and error are reset before the service is called, so a callback that arrives during
    // the call isn't overwritten.
    m_PurchaseState = PurchaseState::Processing;
    m_ErrorReason = PurchaseFailure::Unknown;
    m_ErrorTitle.clear();
    m_ErrorMessage.clear();
    Service().Purchase(productID, payload);
}

void InAppPurchaser::ProcessPurchase(const StoreProduct& product) {
    if (!m_isRestoreCall) {
        // A transaction on the pending list is neither held for confirmation nor reported as a
        // success; the purchase state stays as it is.
        if (IsPending(product)) {
            return;
        }
        m_PendingProduct = product;
    } else if (product.HasReceipt()) {
        m_RestoreProducts.push_back(product);
    }
    m_PurchaseState = PurchaseState::Success;
}

void InAppPurchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    const DatabaseManager& db = DatabaseManager::Current();
    const eText_MessageDB text = FailureText(reason, IsPending(product));
    m_ErrorReason = reason;
    // Title and message are neighbours in the text table: a message with id 101 has its title at
    // 100.
    m_ErrorTitle = db.GetTextMessage(static_cast<eText_MessageDB>(ToInt(text) - 1));
    m_ErrorMessage = db.GetTextMessage(text);
    m_PurchaseState = PurchaseState::Failure;
}

void InAppPurchaser::OnPendingPurchaseToAndroidEvent(const StoreProduct& product) {
    if (product.transactionId.empty()) {
        return;
    }
    m_PurchaseState = PurchaseState::Pending;
    // An older entry with the same store id is replaced, which also moves the purchase to the
    // back, where GetRecentPendingPurchase looks.
    std::erase_if(m_PendingPurchaseList,
                  [&](const PendingProduct& known) { return known.storeSpecificId == product.storeSpecificId; });
    AddPending(product);
}

void InAppPurchaser::ConfirmPurchase() {
    // The product is taken out as it is read, so a second call finishes nothing.
    if (const auto product = std::exchange(m_PendingProduct, std::nullopt); product && InitializeSuccess()) {
        Service().Finish(*product);
    }
}

std::optional<InAppPurchaser::PendingProduct> InAppPurchaser::GetRecentPendingPurchase() const {
    return m_PendingPurchaseList.empty() ? std::nullopt : std::optional(m_PendingPurchaseList.back());
}

// Encodes the inner "json" text of the payload byte for byte; a product without one gives an empty
// string.
std::string InAppPurchaser::GetPayloadReceiptToBaseString(const StoreProduct& product) {
    const std::string data = TextOf(PayloadOf(product), "json");
    return Base64::Encode(Bytes(data.begin(), data.end()));
}

std::string InAppPurchaser::GetSignature() const {
    return SignatureOf(Purchased());
}

std::string InAppPurchaser::GetPayload() const {
    return PayloadOf(Purchased());
}

std::string InAppPurchaser::GetRestoreSignatureAndroid(int index) const {
    return SignatureOf(Unfinished(index));
}

std::string InAppPurchaser::GetRestorePayload(int index) const {
    return PayloadOf(Unfinished(index));
}

void InAppPurchaser::RestoreProduct(int index) {
    const StoreProduct product = Unfinished(index);
    if (!product.HasReceipt()) {
        return;
    }
    Service().Finish(product);
    // The product stays in m_RestoreProducts and only its id is noted, so the indexes hold while a
    // caller walks the list. One id is noted once, even when several transactions share it.
    if (!Contains(m_RestoredProductIDs, product.id)) {
        m_RestoredProductIDs.push_back(product.id);
    }
}

// Ends a restore pass. With A and B unfinished and only A restored, A leaves both lists, while B
// stays and joins the pending list unless its transaction is there already. The noted ids go last,
// since both removals test against them.
void InAppPurchaser::ClearRestoreProduct() {
    if (!InitializeSuccess()) {
        return;
    }
    const auto isRestored = [&](const auto& product) { return Contains(m_RestoredProductIDs, product.id); };
    std::erase_if(m_PendingPurchaseList, isRestored);
    std::erase_if(m_RestoreProducts, isRestored);
    for (const StoreProduct& product : m_RestoreProducts) {
        if (!IsPending(product)) {
            AddPending(product);
        }
    }
    m_RestoredProductIDs.clear();
}

StoreProduct InAppPurchaser::Purchased() const {
    // With no purchase held, or before initialization, an empty product is returned, so the
    // getters built on it give empty strings.
    return InitializeSuccess() && m_PendingProduct ? *m_PendingProduct : StoreProduct{};
}

StoreProduct InAppPurchaser::Unfinished(int index) const {
    // An index outside the list gives an empty product too, which RestoreProduct recognises by its
    // missing receipt.
    return InitializeSuccess() && HasIndex(m_RestoreProducts, index) ? m_RestoreProducts[index] : StoreProduct{};
}

bool InAppPurchaser::IsPending(const StoreProduct& product) const {
    // Matched by transaction and not by product id, so a new purchase of the same product doesn't
    // count as pending.
    return std::ranges::count(m_PendingPurchaseList, product.transactionId, &PendingProduct::transactionID) > 0;
}

void InAppPurchaser::AddPending(const StoreProduct& product) {
    m_PendingPurchaseList.push_back({product.id, product.storeSpecificId, product.transactionId});
}
