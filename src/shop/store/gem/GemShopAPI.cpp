/*
 * Carries the gem shop's purchases, exchanges and reports of shown products to the StoreManager. A
 * purchase or exchange first checks the sale period against the server's time, then sends its
 * request; the answer comes back to a bound method that refreshes the screen and usually opens a
 * window with the result. Reports are gathered in three lists without duplicates, and SetShownFlow
 * sends the lists one at a time, each answer starting the next.
 */
#include "shop/store/gem/GemShopAPI.h"

#include "net/APIUtility.h"
#include "net/wire/Store.h"
#include "shop/store/gem/GemShopTexts.h"
#include "shop/tables/PackageItemContentsDB.h"
#include "shop/tables/PackageItemListDB.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

using GemShopTexts::Common;
using enum eText_CommonDB;

namespace {

StoreManager& StoreMng() {
    return *GameSystem::Inst()->StoreMng();
}

void Tell(const std::string& title, const std::string& text, const std::string& subText = "",
          Callback<int> onClosed = {}) {
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, title, text, subText, std::move(onClosed));
}

/// True when the sale ended while the product was in view; the player is then told.
bool TellIfExpired(const Ref<Store::Product>& product, Callback<int> onClosed) {
    // A null product or one without both dates counts as not expired. In that case onClosed is
    // dropped without being run, so callers must go on with the request themselves.
    if (!product || !product->IsLimitedSale() ||
        GameSystem::Inst()->IsInRangeServerTime(*product->m_DispStartAt, *product->m_DispEndAt)) {
        return false;
    }
    // Direct sales and exchanges are the offers with a stock, and they share the package wording.
    const bool isPackage = product->Stock() != nullptr;
    Tell(Common(isPackage ? GemShopDirectExpiredWindowTitle : GemShopExpiredWindowTitle),
         Common(isPackage ? GemShopDirectExpiredWindowMessage : GemShopExpiredWindowMessage), "", std::move(onClosed));
    return true;
}

std::string PackageLines(const std::string& form, int packageID) {
    std::vector<std::string> lines;
    for (const auto& content : PackageItemContentsDB_Ext::GetPackageContents(
             DatabaseManager::Current().GetPackageItemContentsDB(), packageID)) {
        lines.push_back(GemShopTexts::RewardLine(form, content.itemType, content.itemId, content.itemAmount));
    }
    return Strings::Join(lines, "\n");
}

// Searches the whole list for each addition, which suits single products; AddShownList uses
// OnceAdder for many.
template <class Id>
void AddOnce(std::vector<Id>& ids, Id id) {
    if (!Contains(ids, id)) {
        ids.push_back(id);
    }
}

/// Adds each id once to a list, with the ids that it holds looked up rather than searched for each addition.
template <class Id>
class OnceAdder {
public:
    // Starts from the ids already in the list, so products added by earlier calls are not
    // repeated.
    explicit OnceAdder(std::vector<Id>& ids) : m_Ids(ids), m_Held(ids.begin(), ids.end()) {}

    void Add(Id id) {
        // insert reports whether the id was new, so adding 5, 7, 5 leaves 5, 7 in the order of
        // arrival.
        if (m_Held.insert(id).second) {
            m_Ids.push_back(id);
        }
    }

private:
    // A reference to the caller's list: the list must outlive the adder, and ids pushed to it by
    // other means would be unknown to m_Held.
    std::vector<Id>& m_Ids;
    std::unordered_set<Id> m_Held;
};

} // namespace

void GemShopAPI_Purchase::Purchase(int id, Callback<int> onEndExpiredWindow) {
    // The window's callback runs only when the sale is over, and then no purchase is started. A
    // null product passes the check, and its id still goes to the StoreManager.
    if (!TellIfExpired(StoreMng().GetProduct(id), std::move(onEndExpiredWindow))) {
        StoreMng().Purchase(id, Bind(this, &GemShopAPI_Purchase::OnCompletePurchase),
                            Bind(this, &GemShopAPI_Purchase::OnPendingPurchase));
    }
}

void GemShopAPI_Purchase::Clear() {
    RefreshUI = {};
    OpenScrollListWindow = {};
}

void GemShopAPI_Purchase::OnCompletePurchase(const Ref<Store::Product>& product) {
    RefreshUI();
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string& title = db.GetTextMessage(eText_MessageDB::IAPCompleteTitle);
    const std::string message = Common(GemShopPurchaseWindowMessage);
    const std::string form = Common(GemShopItemFormat);
    // The attachment decides the message, and plain gems, which have none, fall to the last
    // branch.
    if (product->m_Package) {
        Tell(title, Common(GemShopPurchaseWindowMessageGemPack), GemShopTexts::GemPackLines(*product, form, form));
    } else if (const auto& pass = product->m_Premium) {
        const std::string goods =
            GemShopTexts::CreateProductString(form, Common(GemShopItemFormat1Day), pass->m_RewardItem);
        const bool isRegular = product->m_ProductType == StoreDefine::eProductType::Passport;
        // A regular pass lists its goods in the scrolling window, as a direct sale does below;
        // other passes use the common message window.
        isRegular ? OpenScrollListWindow(title, message, goods) : Tell(title, message, goods);
    } else if (const auto& sale = product->m_DirectSale) {
        OpenScrollListWindow(title, message, PackageLines(form, sale->m_Reward.m_ContentID));
    } else {
        // The product's name, as the store's answer gives it, in the game's words.
        GameSystem::Inst()->CmnMsgWindow()->OpenServed(
            CommonMessageWindow::eType::OK, title, db.GetTextMessage(eText_MessageDB::IAPComplete, product->m_Name));
    }
}

void GemShopAPI_Exchange::Exchange(int64_t exchangeShopId, int buyAmount, Callback<int> onEndExpiredWindow) {
    const Ref<Store::Product> product = StoreMng().GetExchange(exchangeShopId);
    if (TellIfExpired(product, std::move(onEndExpiredWindow))) {
        return;
    }
    // The answer brings only a result code, so the product and amount are kept here for the
    // success message. They must be set before the request goes out.
    m_Product = product;
    m_BuyAmount = buyAmount;
    StoreMng().Request_ExchangeShopBuy(exchangeShopId, buyAmount,
                                       Bind(this, &GemShopAPI_Exchange::OnCompleteExchangeShopBuy_Success),
                                       Bind(this, &GemShopAPI_Exchange::OnCompleteExchangeShopBuy_Failure));
}

void GemShopAPI_Exchange::Clear() {
    m_Product = nullptr;
    m_BuyAmount = 0;
    RefreshUI = {};
}

void GemShopAPI_Exchange::OnCompleteExchangeShopBuy_Success(WWWTypes::ResultCode /*resultCode*/) {
    RefreshUI();
    // Clear may have run while the request was under way; then the screen is refreshed but there
    // is nothing to name in a message.
    if (!m_Product) {
        return;
    }
    // The reward's content id serves as the key of the package table. m_Exchange is used
    // unchecked, so GetExchange must yield products that carry one.
    const auto& package = PackageItemListDB_Ext::GetParam(DatabaseManager::Current().GetPackageItemListDB(),
                                                          m_Product->m_Exchange->m_Dest.m_ContentID);
    Tell(Common(ShopMarketExchangeSelectTitle), Common(ShopMarketExchangeResultMessage, package.name, m_BuyAmount));
}

void GemShopAPI_Exchange::OnCompleteExchangeShopBuy_Failure(WWWTypes::ResultCode resultCode) {
    RefreshUI();
    APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(resultCode));
}

void GemShopAPI_SetShown::AddShownList(const StoreManager::Products& productList) {
    // A whole list at once: a store may offer any number of products.
    std::unordered_set<int> shown;
    for (const Ref<WWWTypes::ShownProduct>& product : m_ShownList) {
        shown.insert(product->id);
    }
    OnceAdder directSales(m_ShownListDirectSale);
    OnceAdder exchanges(m_ShownListExchangeShop);
    for (const Ref<Store::Product>& product : productList) {
        // An exchange is reported by its own id, because its product id is -1, while a direct sale
        // goes by the product's id.
        if (product->m_Exchange && product->m_Exchange->IsNew()) {
            exchanges.Add(product->m_Exchange->m_ID);
        } else if (product->m_DirectSale && product->m_DirectSale->IsNew()) {
            // Offers with a stock are judged by their badge alone: one that is not new is kept out
            // by the Stock() test even if m_IsNew is set. The insert stands last so that an id is
            // marked as shown only when its entry is really added.
            directSales.Add(product->m_ID);
        } else if (!product->Stock() && product->m_IsNew && shown.insert(product->m_ID).second) {
            AddShownEntry(*product);
        }
    }
}

void GemShopAPI_SetShown::AddSetShown(const Store::Product& product) {
    if (!FindFirst(m_ShownList, [&](const auto& shown) { return shown->id == product.m_ID; })) {
        AddShownEntry(product);
    }
}

void GemShopAPI_SetShown::AddShownEntry(const Store::Product& product) {
    // A premiumId of -1 tells the server that the product has no pass.
    m_ShownList.push_back(MakeRef<WWWTypes::ShownProduct>(
        WWWTypes::ShownProduct{.id = product.m_ID, .premiumId = product.m_Premium ? product.m_Premium->m_ID : -1}));
}

void GemShopAPI_SetShown::AddSetShownDirectSale(const Store::Product& product) {
    AddOnce(m_ShownListDirectSale, product.m_ID);
}

// The product must have an exchange; unlike AddShownList, this does not check.
void GemShopAPI_SetShown::AddSetShownExchangeShop(const Store::Product& product) {
    AddOnce(m_ShownListExchangeShop, product.m_Exchange->m_ID);
}

// If nothing has been collected, the callback runs before this returns. There is room for one
// callback, so a second flow should not start before the first has ended.
void GemShopAPI_SetShown::SetShownFlow(Callback<> callback) {
    m_OnResponseSetShownFlowCallback = std::move(callback);
    SendNextReport();
}

// Each request gets this method as its callback, so the lists are looked at afresh after each
// answer. With products and exchanges but no direct sales, two requests go out and then the caller
// is called back. Ids added during the wait are sent in the same flow.
void GemShopAPI_SetShown::SendNextReport() {
    const Callback<> next = Bind(this, &GemShopAPI_SetShown::SendNextReport);
    if (ExistSetShown()) {
        SetShown(next);
    } else if (ExistSetShownDirectSale()) {
        SetShownDirectSale(next);
    } else if (ExistSetShownExchangeShop()) {
        SetShownExchangeShop(next);
    } else {
        // The member is emptied before the call, so the callback may itself start a new flow
        // without its own callback being wiped afterwards.
        std::exchange(m_OnResponseSetShownFlowCallback, {})();
    }
}

void GemShopAPI_SetShown::SetShown(Callback<> onResponse) {
    // The list is emptied as it is sent. Were it still full when the answer came, SendNextReport
    // would send the same report again and never reach the next one.
    StoreMng().Request_ProductSetShown(std::exchange(m_ShownList, {}), std::move(onResponse));
}

void GemShopAPI_SetShown::SetShownDirectSale(Callback<> onResponse) {
    StoreMng().Request_DirectSaleSetShown(std::exchange(m_ShownListDirectSale, {}), std::move(onResponse));
}

void GemShopAPI_SetShown::SetShownExchangeShop(Callback<> onResponse) {
    StoreMng().Request_ExchangeShopSetShown(std::exchange(m_ShownListExchangeShop, {}), std::move(onResponse));
}

// Discards whatever has not been sent, along with the flow's callback; requests already handed to
// the StoreManager are not recalled.
void GemShopAPI_SetShown::Clear() {
    m_ShownList.clear();
    m_ShownListDirectSale.clear();
    m_ShownListExchangeShop.clear();
    m_OnResponseSetShownFlowCallback = {};
}
