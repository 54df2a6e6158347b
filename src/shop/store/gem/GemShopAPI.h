#pragma once

#include "shop/store/StoreManager.h"

/// A purchase for money, from the tap on a product to the message that tells what it gave.
class GemShopAPI_Purchase : public Tracked {
public:
    /// When the sale has just ended, a message says so instead, and `onEndExpiredWindow` runs after it.
    void Purchase(int id, Callback<int> onEndExpiredWindow);
    void Clear();

    Callback<> RefreshUI;
    /// Title, message and the lines of a long list of goods.
    Callback<const std::string&, const std::string&, const std::string&> OpenScrollListWindow;

private:
    void OnCompletePurchase(const Ref<Store::Product>& product);
    void OnPendingPurchase() { RefreshUI(); }
};

/// The same for an exchange of paid gems.
class GemShopAPI_Exchange : public Tracked {
public:
    void Exchange(int64_t exchangeShopId, int buyAmount, Callback<int> onEndExpiredWindow);
    void Clear();

    Callback<> RefreshUI;

private:
    void OnCompleteExchangeShopBuy_Success(WWWTypes::ResultCode resultCode);
    void OnCompleteExchangeShopBuy_Failure(WWWTypes::ResultCode resultCode);

    Ref<Store::Product> m_Product;
    int m_BuyAmount = 0;
};

/// Collects the new products that a screen has listed, to tell the server when the screen has closed.
class GemShopAPI_SetShown : public Tracked {
public:
    void AddShownList(const StoreManager::Products& productList);
    void AddSetShown(const Store::Product& product);
    void AddSetShownDirectSale(const Store::Product& product);
    void AddSetShownExchangeShop(const Store::Product& product);
    bool ExistSetShown() const { return !m_ShownList.empty(); }
    bool ExistSetShownDirectSale() const { return !m_ShownListDirectSale.empty(); }
    bool ExistSetShownExchangeShop() const { return !m_ShownListExchangeShop.empty(); }
    bool ExistAnyProduct() const { return ExistSetShown() || ExistSetShownDirectSale() || ExistSetShownExchangeShop(); }

    /// Sends the reports that have anything to tell, one after another, and then calls back.
    void SetShownFlow(Callback<> callback);
    void SetShown(Callback<> onResponse);
    void SetShownDirectSale(Callback<> onResponse);
    void SetShownExchangeShop(Callback<> onResponse);
    void Clear();

private:
    void SendNextReport();
    void AddShownEntry(const Store::Product& product);

    std::vector<Ref<WWWTypes::ShownProduct>> m_ShownList;
    std::vector<int> m_ShownListDirectSale;
    std::vector<int64_t> m_ShownListExchangeShop;
    Callback<> m_OnResponseSetShownFlowCallback;
};
