#pragma once

#include "net/wire/Array.h"
#include "shop/store/InAppPurchaser.h"
#include "shop/store/StoreRecords.h"

class CorvelwwwParam;
enum class eAgeType;
namespace WWWTypes {
enum class ResultCode;
struct ShownProduct;
} // namespace WWWTypes

/// Everything that is sold for money or exchanged for paid gems: the catalogue, and the road of a purchase from the
/// server's token through the device's store to the server's check of the receipt.
class StoreManager : public Tracked {
public:
    using Product = Store::Product;
    using PremiumData = Store::PremiumData;
    using PremiumReward = Store::PremiumReward;
    using PackageData = Store::PackageData;
    using StoreReward = Store::StoreReward;
    using DirectSale = Store::DirectSale;
    using Exchange = Store::Exchange;
    using PurchaseLog = Store::PurchaseLog;
    using Products = std::vector<Ref<Product>>;

    // The catalogue

    /// Gives the products' ids in the device's store, in the server's order.
    std::vector<std::string> RefreshProductList(const WWWTypes::Records<WWWTypes::StoreProduct>& storeProducts);
    void RefreshProductListExchange(const WWWTypes::Records<WWWTypes::ExchangeShop>& exchangeShops);

    /// Those on offer now, the purchasable ones first; exchanges follow the others.
    Products GetProducts(StoreDefine::eProductType productType = StoreDefine::eProductType::All) const;
    static bool IsValid(const Product& product);
    bool ContainsCategory(StoreDefine::eProductType productType) const { return !GetProducts(productType).empty(); }
    bool ExistNewProduct(StoreDefine::eProductType productType) const;
    StoreDefine::eBadgeType GetBadgeType(StoreDefine::eProductType productType) const;
    /// Whether the gem shop has something new.
    bool IsNewAny() const { return m_IsNewAny; }
    void SetIsNewAny(bool isNewAny) { m_IsNewAny = isNewAny; }
    void UpdateIsNewAny();

    // These also find what is not on offer.
    Ref<Product> GetProduct(int id) const;
    Ref<Product> GetPremium(int premiumId) const;
    Ref<Product> GetExchange(int64_t exchangeShopId) const;

    /// Each type's list uses the highest look that one of its products asks for.
    void SetupTemplateIndex(const Products& productList);
    int GetTemplateIndex(StoreDefine::eProductType productType) const;

    static int CompareSortProduct(const Product& a, const Product& b);
    static int CompareSortProductLimit(const Product& a, const Product& b);
    static void SortProduct(Products& list);

    const std::vector<PurchaseLog>& GetPurchaseLogs() const { return m_PurchaseLogs; }
    /// What the player has spent this month, and may still spend (-1 without a cap).
    int64_t GetMonthlyAmount() const { return m_MonthlyAmount; }
    int64_t GetAvailableBalance() const { return m_AvailableBalance; }
    /// The month's cap for the player's age; -1 for none.
    int GetMonthlyPurchaseAmount() const;
    bool IsNeedCheckAge() const;
    bool IsAvailableProduct(const Product& product) const {
        return m_AvailableBalance == -1 || m_AvailableBalance >= product.m_Price;
    }

    // Buying

    void Update();
    /// The catalogue stays until the next answer replaces it.
    void ForceResetOnReturnTitle() { m_Step = eStep::None; }
    const Handle<InAppPurchaser>& IAP() const { return InAppPurchaser::Inst(); }

    /// Fetches the catalogue. With `initializeIAP` it also starts the device's store, and has the server accept what
    /// earlier runs left unfinished; when that store does not start, only the exchanges are offered.
    void Request_InitializeProducts(Callback<> onComplete, bool initializeIAP, bool isConnectingIcon);
    /// False for an unknown product. A failure shows its window, and neither callback runs.
    bool Purchase(int id, Callback<const Ref<Product>&> onComplete, Callback<> onPending);
    /// The token is empty after a refusal, which has been shown.
    void Request_GetPayload(int id, Callback<const std::string&> onComplete);
    void Request_SendReceipt(const std::string& receipt, const std::string& signature,
                             Callback<WWWTypes::ResultCode> onComplete);
    /// False when there is nothing to send.
    bool Request_PendingPurchaseRegister(const std::string& bundleId,
                                         const std::optional<InAppPurchaser::PendingProduct>& product,
                                         Callback<> callback);
    /// `onCompleteFailure` hears of too few gems, an ended offer and an empty stock.
    void Request_ExchangeShopBuy(int64_t exchangeShopId, int buyAmount,
                                 Callback<WWWTypes::ResultCode> onCompleteSuccess,
                                 Callback<WWWTypes::ResultCode> onCompleteFailure);

    // A refusal of any of these opens the retry window.
    void Request_SetAge(eAgeType ageType, Callback<> onComplete);
    void Request_PurchaseLog(Callback<> onComplete);
    void Request_ProductSetShown(const std::vector<Ref<WWWTypes::ShownProduct>>& shownList, Callback<> onComplete);
    void Request_DirectSaleSetShown(const std::vector<int>& shownList, Callback<> onComplete);
    void Request_ExchangeShopSetShown(const std::vector<int64_t>& shownList, Callback<> onComplete);
    void Request_ProductRemindSetShown(const std::vector<int>& shownPremiumIds, Callback<> onComplete);

    // Who waits for each answer. A request replaces them with its own caller.
    Event<> m_OnCompleteSetAge;
    Event<> m_OnCompleteInitializeProduct;
    Event<const Ref<Product>&> m_OnCompletePurchase;
    Event<> m_OnPendingPurchase;
    Event<const std::string&> m_OnCompleteGetPayload;
    Event<> m_OnCompletePendingPurchaseRegister;
    Event<WWWTypes::ResultCode> m_OnCompleteSendReceipt;
    Event<> m_OnCompleteGetPurchaseLog;
    Event<> m_OnCompleteProductSetShown;
    Event<> m_OnCompleteDirectSaleSetShown;
    Event<> m_OnCompleteExchangeShopSetShown;
    Event<> m_OnCompleteProductRemindSetShown;
    Event<WWWTypes::ResultCode> m_OnCompleteExchangeShopBuy_Success;
    Event<WWWTypes::ResultCode> m_OnCompleteExchangeShopBuy_Failure;

private:
    enum class eStep {
        None = -1,
        InitializeProducts_Wait,
        RestoreFirst,
        RestoreAPI,
        RestoreAPI_Wait,
        RestoreFinish,
        PurchaseIAP_Wait,
        PurchaseSendReceiptAPI_Wait,
        PendingPurchaseRegisterAPI_Wait
    };

    /// The live store, as opposed to a test one.
    static constexpr int STORE_ENV = 1;

    void UpdateInitializeWait();
    void SendNextRestoreReceipt();
    void FinishRestore();
    void UpdatePurchaseWait();
    void OnInitializeProducts(bool isError);
    void OnCompleteGetPayload(const std::string& payload);
    void OnCompleteSendReceiptByRestore(WWWTypes::ResultCode resultCode);
    void OnCompleteSendReceiptByPurchase(WWWTypes::ResultCode resultCode);
    void OnCompleteRegisterPendingPurchase();

    void OnResponse_InitializeProducts(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_GetPayload(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_SendReceipt(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_PendingPurchaseRegister(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ExchangeShopBuy(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_SetAge(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_PurchaseLog(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ProductSetShown(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_DirectSaleSetShown(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ExchangeShopSetShown(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ProductRemindSetShown(const Ref<CorvelwwwParam>& wwwParam);

    int64_t m_MonthlyAmount = 0;
    int64_t m_AvailableBalance = 0;
    bool m_IsNewAny = false;
    Products m_Products;
    Products m_ExchangeProducts;
    std::vector<PurchaseLog> m_PurchaseLogs;
    std::array<int, ToInt(StoreDefine::eProductType::Num)> m_TemplateIndex{};

    eStep m_Step = eStep::None;
    int m_RestoreIndex = 0;
    bool m_InitializeIAP = true;
    eAgeType m_RequestedAgeType{};
    Ref<Product> m_RequestedProduct;
    std::vector<int> m_WorkProductSetShownIDs;
};
