/*
 * Turns a shop category into the products it lists and into the entries a scroll view shows. A
 * category becomes a list of product types, and the static queries combine the store manager's
 * answers for those types. Entries made here carry a callback bound to this object, so a press on
 * a cell comes back through it to the callbacks the screen has set. Product details leave by such
 * a callback too, while the legal pages open directly in the web view.
 */
#include "shop/store/gem/GemShopCommon.h"

#include "data/master/WebDataListUtil.h"
#include "shop/store/gem/GemShopPackageItems.h"
#include "shop/store/gem/GemShopPassItems.h"
#include "shop/store/gem/GemShopRecipeItem.h"
#include "shop/store/gem/GemShopScrollView.h"
#include "shop/store/gem/GemShopTexts.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/web/WebViewWindow.h"

using StoreDefine::eProductType;

namespace {

struct WebPage {
    int accessID;
    eText_CommonDB title;
};

// OpenWebView takes a position in this table, so reordering the entries changes which page its
// callers get.
constexpr WebPage LEGAL_NOTICES[] = {{1005, eText_CommonDB::WVGem0Title}, {1003, eText_CommonDB::WVGem1Title}};

StoreManager& StoreMng() {
    return *GameSystem::Inst()->StoreMng();
}

} // namespace

// A category without a case, such as Num, gives an empty list. The yes-or-no queries then answer
// false and the badge is None.
GemShopCommon::ProductTypes GemShopCommon::TypesOf(eCategory category) {
    switch (category) {
    case eCategory::Gem: return {eProductType::Gem, eProductType::GemPack};
    case eCategory::Event: return {eProductType::Premium};
    case eCategory::Regular: return {eProductType::Passport};
    case eCategory::DirectSale: return {eProductType::DirectSale};
    case eCategory::Exchange: return {eProductType::Exchange};
    default: return {};
    }
}

StoreManager::Products GemShopCommon::GetCurrentProduct(const ProductTypes& productTypeList) {
    StoreManager::Products products;
    for (const eProductType type : productTypeList) {
        std::ranges::copy(StoreMng().GetProducts(type), std::back_inserter(products));
    }
    // Until here the products stand in blocks, one for each type. Sorting the merged list once
    // orders them across types, for example Gem together with GemPack.
    StoreManager::SortProduct(products);
    return products;
}

bool GemShopCommon::ExistNewProduct(const ProductTypes& productTypeList) {
    return std::ranges::any_of(productTypeList, [](eProductType type) { return StoreMng().ExistNewProduct(type); });
}

bool GemShopCommon::ContainsCategory(const ProductTypes& productTypeList) {
    return std::ranges::any_of(productTypeList, [](eProductType type) { return StoreMng().ContainsCategory(type); });
}

StoreDefine::eBadgeType GemShopCommon::GetBadgeType(const ProductTypes& productTypeList) {
    auto badges = StoreDefine::eBadgeType::None;
    for (const eProductType type : productTypeList) {
        badges = badges | StoreMng().GetBadgeType(type);
    }
    return badges;
}

void GemShopCommon::ClientRestock() {
    for (const Ref<Store::Product>& product : StoreMng().GetProducts()) {
        product->ClientRestock();
    }
}

void GemShopCommon::RefreshTemplateIndex(GemShopScrollView& scroll, eCategory category,
                                         const ProductTypes& productTypeList) {
    // The highest index among the types wins: 0 for Gem and 2 for GemPack select template 2.
    // Starting at 0 makes that the choice for an empty list.
    int index = 0;
    for (const eProductType type : productTypeList) {
        index = std::max(index, StoreMng().GetTemplateIndex(type));
    }
    scroll.SetCurrentTemplate(category, index);
}

void GemShopCommon::AddScrollItemData(GemShopScrollView& scrollView, eCategory category,
                                      const StoreManager::Products& productList) {
    // Purchases report the product's id, whereas an exchange hands over the product itself and
    // therefore binds another method below.
    const Callback<int> buy = Bind(this, &GemShopCommon::OnClickRecipeButtonCallBack);
    for (const Ref<Store::Product>& product : productList) {
        switch (category) {
        case eCategory::Gem: scrollView.AddItem(MakeRef<GemShopRecipeItemData>(product, buy, this)); break;
        case eCategory::Event: scrollView.AddItem(MakeRef<GemShopPassItemData>(product, buy, this)); break;
        case eCategory::Regular: scrollView.AddItem(MakeRef<GemShopRegularPassItemData>(product, buy, this)); break;
        case eCategory::DirectSale: scrollView.AddItem(MakeRef<GemShopPackageItemData>(product, buy, this)); break;
        case eCategory::Exchange:
            scrollView.AddItem(MakeRef<GemShopExchangeItemData>(
                product, Bind(this, &GemShopCommon::OnClickExchangeButtonCallBack), this));
            break;
        default: break;
        }
    }
}

void GemShopCommon::OpenDetailWindow(int id) {
    OpenDetailWindow(StoreMng().GetProduct(id));
}

void GemShopCommon::OpenDetailWindow(const Ref<Store::Product>& product) {
    // The overload by id passes on its lookup result untested, so a null product is stopped here
    // and no window opens.
    if (!product) {
        return;
    }
    bool existImage = false;
    if (product->m_ProductType == eProductType::Passport) {
        // The former banner has to go first: a name that fails the check leaves the member
        // unchanged, and an old banner would then count as this pass's picture.
        UnloadRegularPassHelpBanner();
        LoadRegularPassHelpBanner(product->m_Premium->m_HelpBannerName);
        // Tells the window that a picture was requested, not that it has arrived. The sprite
        // follows later from Update_OnIdle.
        existImage = m_RegularPassHelpBanner != nullptr;
    }
    const GemShopTexts::Detail detail = GemShopTexts::DetailOf(*product);
    OpenDetailWindowCallback(detail.title, detail.message, GemShopTexts::Common(eText_CommonDB::CommonClose),
                             existImage);
}

void GemShopCommon::OpenWebView(int idx) {
    // An index outside the table opens nothing.
    if (HasIndex(LEGAL_NOTICES, idx)) {
        const WebPage& page = LEGAL_NOTICES[idx];
        GameSystem::Inst()->WebView()->Open(GemShopTexts::Common(page.title),
                                            WebDataListUtil::GetIDToAdress(page.accessID));
    }
}
