/*
 * Runs the opening of the shop and the buying with money as a step machine. Update polls the
 * device's store in the steps that wait for it; the steps that wait for the server do nothing
 * until a response moves m_Step on. Opening leads from the catalogue request through the
 * unfinished receipts, one at a time, to OnInitializeProducts. Buying leads from Purchase through
 * the payload, the device's store and the check of the receipt to ConfirmPurchase. Both share
 * m_Step and the callback of Request_SendReceipt, so one run must end before the next begins.
 */
#include "shop/store/StoreManager.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/Platform.h"
#include "net/convert/Converters.h"
#include "net/endpoints/StoreEndpoints.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/ConnectingUI.h"

// Opening the store and buying with money. The steps wait for the device's store; answers of the server move them on.

using WWWTypes::ResultCode;

namespace {

/// What the device's store knows the game by.
constexpr const char* PACKAGE_NAME = "app.tsudoi.game";

void ShowIndicator(bool isShown) {
    if (const auto& indicator = GameSystem::Inst()->ConnectingIcon()) {
        isShown ? indicator->Open() : indicator->Close();
    }
}

void ShowError(eText_MessageDB title, eText_MessageDB text) {
    const DatabaseManager& db = DatabaseManager::Current();
    APIUtility::ShowErrorWindowOk(db.GetTextMessage(title), db.GetTextMessage(text));
}

void ShowPurchaseFailure(const InAppPurchaser& purchaser) {
    // A purchase that the device's store could not even start leaves no failure texts behind; rather than an empty
    // window, the player reads the texts of an unknown reason.
    if (purchaser.GetErrorMessage().empty()) {
        ShowError(eText_MessageDB::IAPFailureReason_Unknown_Title, eText_MessageDB::IAPFailureReason_Unknown);
    } else {
        APIUtility::ShowErrorWindowOk(purchaser.GetErrorTitle(), purchaser.GetErrorMessage());
    }
}

} // namespace

void StoreManager::Update() {
    switch (m_Step) {
    case eStep::InitializeProducts_Wait: UpdateInitializeWait(); break;
    // The index is reset in a step of its own because RestoreAPI is entered again for each further
    // receipt.
    case eStep::RestoreFirst:
        m_RestoreIndex = 0;
        m_Step = eStep::RestoreAPI;
        break;
    case eStep::RestoreAPI: SendNextRestoreReceipt(); break;
    case eStep::RestoreFinish: FinishRestore(); break;
    case eStep::PurchaseIAP_Wait: UpdatePurchaseWait(); break;
    default: break;
    }
}

void StoreManager::Request_InitializeProducts(Callback<> onComplete, bool initializeIAP, bool isConnectingIcon) {
    APIUtility::SetCaller(m_OnCompleteInitializeProduct, std::move(onComplete));
    // Kept in a member because both the response and UpdateInitializeWait need it after this call
    // has returned.
    m_InitializeIAP = initializeIAP;
    APIUtility::Request(STORERequest::GetAll({.platform = Platform::Get(), .env = STORE_ENV},
                                             Bind(this, &StoreManager::OnResponse_InitializeProducts)),
                        isConnectingIcon);
}

void StoreManager::OnResponse_InitializeProducts(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = STOREResponse::GetAll(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    m_MonthlyAmount = response->monthlyAmount;
    m_AvailableBalance = response->availableBalance;
    const std::vector<std::string> productIDs = RefreshProductList(response->products);
    RefreshProductListExchange(response->exchangeShops);
    // Set without the device's store too: the caller then hears of the end from the next Update,
    // not from inside the response.
    m_Step = eStep::InitializeProducts_Wait;
    if (m_InitializeIAP) {
        IAP()->AddProducts(productIDs);
        ShowIndicator(true);
    }
}

void StoreManager::UpdateInitializeWait() {
    // Unfinished purchases are looked for before the result of the start, so their receipts are
    // sent before the caller hears that the shop is ready. While the result is NOTYET nothing
    // happens, and the next Update asks again.
    if (!m_InitializeIAP) {
        OnInitializeProducts(false);
    } else if (IAP()->IsNeedRestoreProduct()) {
        m_Step = eStep::RestoreFirst;
    } else if (IAP()->InitializeResult() != InAppPurchaser::eInitializeResult::NOTYET) {
        OnInitializeProducts(!IAP()->InitializeSuccess());
    }
}

void StoreManager::OnInitializeProducts(bool isError) {
    ShowIndicator(false);
    // Reset before the callback runs, so that a step which the callback starts is not overwritten.
    m_Step = eStep::None;
    if (isError) {
        m_Products.clear();
    }
    m_OnCompleteInitializeProduct();
}

void StoreManager::SendNextRestoreReceipt() {
    // Leaving RestoreAPI before the request keeps the next Update from sending the same receipt
    // again.
    m_Step = eStep::RestoreAPI_Wait;
    Request_SendReceipt(IAP()->GetRestoreReceiptAndroid(m_RestoreIndex),
                        IAP()->GetRestoreSignatureAndroid(m_RestoreIndex),
                        Bind(this, &StoreManager::OnCompleteSendReceiptByRestore));
}

void StoreManager::OnCompleteSendReceiptByRestore(ResultCode resultCode) {
    // After any other refusal the transaction stays open, and is sent again at the next opening.
    if (resultCode == ResultCode::SUCCESS || resultCode == ResultCode::GOOGLE_PLAY_ERROR ||
        resultCode == ResultCode::STORE_ALREADY_PURCHASED) {
        IAP()->RestoreProduct(m_RestoreIndex);
    }
    // A refused receipt does not stop the others, so the walk goes on after any result.
    m_Step = eStep::RestoreFinish;
}

void StoreManager::FinishRestore() {
    // With two receipts the index goes from 0 to 1, and 1 < 2 sends the second; then 2 < 2 fails
    // and the restore ends. The opening counts as a success even if a receipt was refused, so the
    // products stay on offer.
    if (++m_RestoreIndex < IAP()->GetRestoreReceiptCount()) {
        m_Step = eStep::RestoreAPI;
        return;
    }
    IAP()->ClearRestoreProduct();
    OnInitializeProducts(false);
}

bool StoreManager::Purchase(int id, Callback<const Ref<Product>&> onComplete, Callback<> onPending) {
    // The callbacks are replaced before the id is looked up, so an unknown id also drops those of
    // an earlier purchase.
    APIUtility::SetCaller(m_OnCompletePurchase, std::move(onComplete));
    APIUtility::SetCaller(m_OnPendingPurchase, std::move(onPending));
    m_RequestedProduct = GetProduct(id);
    if (!m_RequestedProduct) {
        return false;
    }
    Request_GetPayload(id, Bind(this, &StoreManager::OnCompleteGetPayload));
    return true;
}

void StoreManager::Request_GetPayload(int id, Callback<const std::string&> onComplete) {
    APIUtility::SetCaller(m_OnCompleteGetPayload, std::move(onComplete));
    APIUtility::RequestWithIndicator(
        STORERequest::GetGooglePayload({.id = id}, Bind(this, &StoreManager::OnResponse_GetPayload)));
}

void StoreManager::OnResponse_GetPayload(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = STOREResponse::GetGooglePayload(wwwParam);
    if (!response) {
        return;
    }
    const std::string message = ResultExtension::ToMessageString(response->GetResult());
    // Each refusal window gets this callback, which reports the empty token to whoever asked for
    // the payload.
    const Callback<> giveUp = Bind(this, [this] { m_OnCompleteGetPayload(""); });
    // PURCHASE_GEM_OVERFLOW is the one refusal that goes on, because its answer brings amounts
    // that the limit window needs.
    if (!response->IsSuccess() && response->GetResult() != ResultCode::PURCHASE_GEM_OVERFLOW) {
        APIUtility::ShowErrorWindowOk(message, giveUp);
        return;
    }
    // Stored before the limit window is built, since its text reads m_MonthlyAmount.
    m_MonthlyAmount = response->monthlyAmount;
    m_AvailableBalance = response->availableBalance;
    if (response->IsSuccess()) {
        m_OnCompleteGetPayload(response->payload);
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    APIUtility::ShowErrorWindowOk(db.GetTextMessage(eText_MessageDB::IAPLimitTitle),
                                  db.GetTextMessage(eText_MessageDB::IAPLimit, message, ToText(m_MonthlyAmount, "#,0"),
                                                    ToText(GetMonthlyPurchaseAmount(), "#,0")),
                                  giveUp);
}

void StoreManager::OnCompleteGetPayload(const std::string& payload) {
    // Nothing has been started in the device's store yet, so m_Step needs no reset here. Neither
    // callback of Purchase runs.
    if (payload.empty()) {
        ShowError(eText_MessageDB::IAPGetPayloadFailed_Title, eText_MessageDB::IAPGetPayloadFailed);
        return;
    }
    ShowIndicator(true);
    // From here on Update polls the purchase. The indicator opened above stays until the state is
    // no longer Processing.
    m_Step = eStep::PurchaseIAP_Wait;
    IAP()->Purchase(m_RequestedProduct->m_ProductID, payload);
}

// Turns the end of the device's purchase into the next step: a success sends the receipt, a
// pending one is registered with the server, and any other state shows the failure.
void StoreManager::UpdatePurchaseWait() {
    using PurchaseState = InAppPurchaser::PurchaseState;
    const PurchaseState state = IAP()->GetPurchaseState();
    if (state == PurchaseState::Processing) {
        return;
    }
    ShowIndicator(false);
    if (state == PurchaseState::Success) {
        // The step changes before the request, so the next Update does not find the same success
        // and send the receipt twice.
        m_Step = eStep::PurchaseSendReceiptAPI_Wait;
        Request_SendReceipt(IAP()->GetReceiptAndroid(), IAP()->GetSignature(),
                            Bind(this, &StoreManager::OnCompleteSendReceiptByPurchase));
        return;
    }
    if (state == PurchaseState::Pending) {
        m_Step = eStep::PendingPurchaseRegisterAPI_Wait;
        // If there is no pending product to register, no answer will come. The code then falls
        // through, resets the step and shows the failure window.
        if (Request_PendingPurchaseRegister(PACKAGE_NAME, IAP()->GetRecentPendingPurchase(),
                                            Bind(this, &StoreManager::OnCompleteRegisterPendingPurchase))) {
            return;
        }
    }
    m_Step = eStep::None;
    ShowPurchaseFailure(*IAP());
}

void StoreManager::Request_SendReceipt(const std::string& receipt, const std::string& signature,
                                       Callback<ResultCode> onComplete) {
    APIUtility::SetCaller(m_OnCompleteSendReceipt, std::move(onComplete));
    APIUtility::RequestWithIndicator(STORERequest::PurchaseGooglePlay(
        {.receipt = receipt, .signature = signature}, Bind(this, &StoreManager::OnResponse_SendReceipt)));
}

void StoreManager::OnResponse_SendReceipt(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = STOREResponse::PurchaseGooglePlay(wwwParam);
    if (!response) {
        return;
    }
    // Also after a refusal: a receipt that was accepted before comes back with the gems that it bought.
    UserDataManager& player = UserDataManager::Current();
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
    // Only a success replaces the products. This makes new objects, while m_RequestedProduct goes
    // on holding the one that Purchase found.
    if (response->IsSuccess()) {
        RefreshProductList(response->products);
    }
    m_OnCompleteSendReceipt(response->GetResult());
}

void StoreManager::OnCompleteSendReceiptByPurchase(ResultCode resultCode) {
    m_Step = eStep::None;
    // STORE_ALREADY_PURCHASED counts as bought, since the server took this receipt before.
    // GOOGLE_PLAY_ERROR is a refusal here, although the restore closes the transaction on it.
    if (resultCode != ResultCode::SUCCESS && resultCode != ResultCode::STORE_ALREADY_PURCHASED) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(resultCode));
        return;
    }
    // Reached only after the server has accepted the receipt; a refused purchase stays
    // unconfirmed.
    IAP()->ConfirmPurchase();
    // Passes a copy, so a callback that starts another purchase, and so replaces
    // m_RequestedProduct, keeps its own product.
    m_OnCompletePurchase(Ref(m_RequestedProduct));
}

bool StoreManager::Request_PendingPurchaseRegister(const std::string& bundleId,
                                                   const std::optional<InAppPurchaser::PendingProduct>& product,
                                                   Callback<> callback) {
    // The callback is replaced even when the method then returns false, in which case it is not
    // run.
    APIUtility::SetCaller(m_OnCompletePendingPurchaseRegister, std::move(callback));
    if (!product || bundleId.empty()) {
        return false;
    }
    APIUtility::RequestWithIndicator(STORERequest::RegisterGooglePendingTransaction(
        {.packageName = bundleId, .productId = product->storeSpecificId, .transactionId = product->transactionID},
        Bind(this, &StoreManager::OnResponse_PendingPurchaseRegister)));
    return true;
}

void StoreManager::OnResponse_PendingPurchaseRegister(const Ref<CorvelwwwParam>& wwwParam) {
    if (APIUtility::IsSuccessElseRetry(wwwParam, STOREResponse::RegisterGooglePendingTransaction(wwwParam))) {
        m_OnCompletePendingPurchaseRegister();
    }
}

void StoreManager::OnCompleteRegisterPendingPurchase() {
    m_Step = eStep::None;
    if (m_RequestedProduct) {
        // Counts the pending purchase at once, without waiting for a new list. For gems with a
        // limit of 1 the count goes from 0 to 1, and IsValid takes them out of view. The next
        // refresh brings the server's count instead.
        ++m_RequestedProduct->m_PurchaseCount;
    }
    m_OnPendingPurchase();
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::IAPPendingPurchase_Title,
                                             eText_MessageDB::IAPPendingPurchase);
}
