/*
 * Runs the store screen: it lists the products of one category at a time, pages the category
 * buttons and leads an exchange for paid gems through two panels. Clicks in the list come back
 * through the callbacks bound in ShopMarketUI::Setup. A purchase goes straight to the owner state,
 * while an exchange passes the amount panel and then the confirm panel, which either sends it on
 * or returns to the first. A click in a panel just records the answer and closes it; the callback
 * follows from OnFinishFinalize. Setup must come before Refresh and the button methods, which need
 * its category order and texts.
 */
#include "shop/store/ShopMarketUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shop/ShopUtility.h"
#include "shop/scene/ShopScreenAnims.h"
#include "shop/scene/ShopState_Market.h"
#include "shop/store/gem/GemShopScrollView.h"
#include "shop/store/gem/GemShopTextGroups.h"
#include "shop/tables/PackageItemListDB.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/effects/SwitchFade.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/select/NumberSelect.h"

FIELDS(MarketCategoryButton, m_CustomButton, m_ButtonText, m_SwitchFade, m_CanvasGroupNew, m_CanvasGroupUpdate,
       m_CanvasGroupMulti, m_BadgeObject);
REQUIRED(MarketCategoryButton, m_CustomButton, m_ButtonText, m_SwitchFade);
METHODS(MarketCategoryButton, OnClickButton);
FIELDS(MarketExchangeSelectGroup, m_Cloner, m_ProductName, m_StockTitle, m_StockCount, m_NumberSelect, m_PriceTitle,
       m_Price, m_HaveGemTitle, m_HaveGemText, m_DecideButtonText, m_CancelButtonText);
REQUIRED(MarketExchangeSelectGroup, m_Cloner, m_ProductName, m_StockTitle, m_StockCount, m_NumberSelect, m_PriceTitle,
         m_Price, m_HaveGemTitle, m_HaveGemText, m_DecideButtonText, m_CancelButtonText);
METHODS(MarketExchangeSelectGroup, OnClickDecideButton, OnClickCancelButton);
FIELDS(MarketExchangeConfirmGroup, m_ProductName, m_PriceTitle, m_Price, m_HaveGemTitle, m_HaveGemText,
       m_DecideButtonText, m_CancelButtonText);
REQUIRED(MarketExchangeConfirmGroup, m_ProductName, m_PriceTitle, m_Price, m_HaveGemTitle, m_HaveGemText,
         m_DecideButtonText, m_CancelButtonText);
METHODS(MarketExchangeConfirmGroup, OnClickDecideButton, OnClickCancelButton);
FIELDS(ShopMarketUI, m_AnimUIPlayerArray, m_MainGroup, m_DetailGroup, m_DetailContainerGroup, m_PurchaseListGroup,
       m_MarketExchangeSelectGroup, m_MarketExchangeConfirmGroup, m_UnlimitedGemCount, m_Scroll, m_MarketCategoryButton,
       m_PageButton);
REQUIRED(ShopMarketUI, m_DetailGroup, m_DetailContainerGroup, m_PurchaseListGroup, m_MarketExchangeSelectGroup,
         m_MarketExchangeConfirmGroup, m_UnlimitedGemCount, m_Scroll);
METHODS(ShopMarketUI, OnClickChangePageButton, OnClickURLButton);
ENUM(ShopMarketUI::eStep, Hide, In, Idle, Out, End);

namespace {

using eCategory = GemShopCommon::eCategory;
using StoreDefine::eBadgeType;

/// What an unlimited stock may be bought up to at once.
constexpr int UNLIMITED_STOCK_MAX = 999;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

int64_t UnlimitedGem() {
    return UserDataManager::Current().GetUserData()->UnlimitedGem();
}

/// The cost of one exchange, in paid gems.
int64_t CostOf(const Store::Product& product) {
    // A product without an exchange costs 0, which UnlimitedGemToTradeCount takes as no limit by
    // gems.
    return product.m_Exchange ? product.m_Exchange->m_Src.m_ContentAmount : 0;
}

// Without an exchange the lookup is still made, with -1 as the package's ID.
std::string PackageName(const Store::Product& product) {
    const int packageID = product.m_Exchange ? product.m_Exchange->m_Dest.m_ContentID : -1;
    return PackageItemListDB_Ext::GetParam(Db().GetPackageItemListDB(), packageID).name;
}

/// The paid gems now and after paying for `amount`.
std::string GemsBeforeAndAfter(const Store::Product& product, int amount) {
    // With 500 gems, a cost of 120 and an amount of 3 the text gets 500 and 140. CostOf returns 64
    // bits, so the multiplication is done in 64 bits as well.
    const int64_t now = UnlimitedGem();
    return Format(Db().GetTextCommon(eText_CommonDB::ShopMarketExchangeSelectHaveGemFormat),
                  UIUtility::GemValueToString(now, true),
                  UIUtility::GemValueToString(now - CostOf(product) * amount, true));
}

/// Both exchange panels are titled alike.
void SetTitle(UIGroup& group) {
    // A panel may have no window, and then it simply goes untitled.
    if (group.Window()) {
        group.Window()->SetTitle(Db().GetTextCommon(eText_CommonDB::ShopMarketExchangeSelectTitle));
    }
}

} // namespace

// A category's button.

void MarketCategoryButton::Init(int index, Callback<int> callback) {
    // The index is the button's place on the page, not a category. The screen combines it with the
    // current page, so the same button can serve a different category on each page without a new
    // Init.
    m_Index = index;
    m_OnClickButtonCallback = std::move(callback);
}

void MarketCategoryButton::Apply(const std::string& text, bool decided, bool isNew, bool isUpdate) {
    m_ButtonText->SetText(text);
    m_CustomButton->SetIsDecided(decided);
    // The chosen button takes no clicks, so the list is not rebuilt for the category already
    // shown.
    m_CustomButton->SetInteractable(!decided);
    // Badges from the last Apply are cleared before the right ones are lit, or an old mark would
    // stay beside the new one. This works for the nodes listed in m_BadgeObject, so the nodes of
    // all three badge groups belong in that list.
    for (const auto& badge : m_BadgeObject) {
        badge->SetActive(false);
    }
    // One set is chosen, never two: a category that is both new and updated takes the Multi set in
    // place of the other two. The last branch is a temporary, so the whole expression yields a
    // copy, and the reference keeps that copy alive until the end of the method.
    const std::vector<Handle<CanvasGroup>>& shown = isNew && isUpdate ? m_CanvasGroupMulti
                                                    : isNew           ? m_CanvasGroupNew
                                                    : isUpdate        ? m_CanvasGroupUpdate
                                                                      : std::vector<Handle<CanvasGroup>>{};
    for (const auto& group : shown) {
        group->GetNode()->SetActive(true);
    }
    // The fade is given its targets even when there are none, so it does not hold on to the badges
    // of an earlier state. Its node then stays off.
    m_SwitchFade->SetTarget(shown);
    m_SwitchFade->GetNode()->SetActive(isNew || isUpdate);
}

// The number of exchanges.

void MarketExchangeSelectGroup::Setup(const Ref<Store::Product>& product) {
    m_Product = product;
    // Each opening starts again from one exchange and without a decision, also when the player
    // comes back from the confirm panel. Clearing the dirty flag drops a change left over from the
    // previous product.
    m_BuyAmount = DEFAULT_BUY_AMOUNT;
    m_DecideButton = false;
    SetIsDirty(false);
    SetTitle(*this);
    const int packageID = product->m_Exchange ? product->m_Exchange->m_Dest.m_ContentID : -1;
    const PackageItemListDB_Param& package = PackageItemListDB_Ext::GetParam(Db().GetPackageItemListDB(), packageID);
    m_ProductName->SetText(package.name);
    // These are handed to PackageToVariableIconParam to be filled; None and -1 are what the icon
    // gets if it leaves them alone.
    ePresentType type = ePresentType::None;
    int id = -1;
    ShopUtility::PackageToVariableIconParam(package, type, id);
    m_Cloner->GetInst<VariableIconWithFrame>()->ApplyPresent(type, id);
    m_StockTitle->SetText(Db().GetTextCommon(eText_CommonDB::GemShopDirectStockTitle));
    m_PriceTitle->SetText(Db().GetTextCommon(eText_CommonDB::GemShopExchangePriceTitle));
    m_HaveGemTitle->SetText(Db().GetTextCommon(eText_CommonDB::ShopMarketExchangeSelectHaveGemTitle));
    m_DecideButtonText->SetText(Db().GetTextCommon(eText_CommonDB::ShopMarketExchangeSelectDecideButton));
    m_CancelButtonText->SetText(Db().GetTextCommon(eText_CommonDB::CommonCancel));
    // Setup runs for every opening, but the number selection stays the same object. Without this
    // flag another handler would be added each time.
    if (!m_IsPrepared) {
        m_IsPrepared = true;
        m_NumberSelect->OnChangeCurrentNum().Add(Bind(this, &MarketExchangeSelectGroup::OnChangeCurrentNum));
    }
    const int remain = product->GetRemainCount();
    // A negative remaining count stands for unlimited stock. So -1 gives a range of 1 to 999, 5
    // gives 1 to 5, and 0 gives 1 to 1, which keeps the upper end from falling below the lower.
    // What the gems pay for is not part of the range; MostAmount brings that in.
    m_NumberSelect->SetRange(1, remain < 0 ? UNLIMITED_STOCK_MAX : std::max(remain, 1));
    m_NumberSelect->SetCurrentNum(m_BuyAmount, false);
    // With 100 gems and a cost of 80 the most is 1, so the plus button is off from the start.
    m_NumberSelect->SetAddInteractable(m_BuyAmount < MostAmount());
    RefreshTexts();
}

// Rounds down: 500 gems at a cost of 120 give 4. Without a product the cost counts as 0 and there
// is no limit by gems, but MostAmount then starts from a stock of 0.
std::optional<int> MarketExchangeSelectGroup::UnlimitedGemToTradeCount() const {
    const int64_t cost = m_Product ? CostOf(*m_Product) : 0;
    // An exchange that costs nothing sets no limit, rather than a limit of 0.
    if (cost <= 0) {
        return std::nullopt;
    }
    // Divided as the wallet is kept, in 64 bits: a wallet cut to 32 bits first would wrap past two thousand million
    // gems and allow no exchange at all.
    return static_cast<int>(std::min<int64_t>(UnlimitedGem() / cost, std::numeric_limits<int>::max()));
}

// The one bound of the amount, by the gems and by the stock, for the choice and for the plus button alike. The plus
// is thereby bound by the stock too, as the number selection's range bounds it anyway: no second rule to keep.
int MarketExchangeSelectGroup::MostAmount() const {
    // The smaller of the two limits wins: a stock of 7 with gems for 4 gives 4, and unlimited
    // stock with a free exchange gives 999. The result is 0 when the gems do not cover a single
    // exchange, so a caller that needs a real amount has to raise it to one itself.
    const int remain = m_Product ? m_Product->GetRemainCount() : 0;
    int most = remain < 0 ? UNLIMITED_STOCK_MAX : remain;
    if (const std::optional<int> affordable = UnlimitedGemToTradeCount()) {
        most = std::min(most, *affordable);
    }
    return most;
}

void MarketExchangeSelectGroup::Update() {
    UIGroup::Update();
    // A change of the number just sets the dirty flag, so several changes before one Update are
    // settled together here.
    if (!IsDirty() || !m_Product) {
        return;
    }
    // Cleared before the amount is written back, so that a change reported from here on is handled
    // by the next Update and not lost.
    SetIsDirty(false);
    // Never below one: an exchange of nothing is not sent.
    m_BuyAmount = std::max(1, std::min(m_NumberSelect->GetCurrentNum(), MostAmount()));
    // The bounded amount goes back into the number selection, so that it shows what will be
    // bought: a choice of 9 with gems for 4 becomes 4.
    m_NumberSelect->SetCurrentNum(m_BuyAmount, false);
    m_NumberSelect->SetAddInteractable(m_BuyAmount < MostAmount());
    RefreshTexts();
}

// Needs m_Product, which it uses unchecked: Setup sets it beforehand and Update returns early
// without one.
void MarketExchangeSelectGroup::RefreshTexts() {
    const int remain = m_Product->GetRemainCount();
    if (remain < 0) {
        m_StockCount->SetText(Db().GetTextCommon(eText_CommonDB::GemShopDirectStockUnlimited));
    } else {
        // Shows what would be left after this exchange, not the present stock. A stock of 5 with
        // an amount of 2 shows 3; with an amount of 5 it shows 0, in the style for too few.
        const int left = remain - m_BuyAmount;
        const std::string count = UIUtility::ItemHaveNumToString(left, true);
        m_StockCount->SetText(Format(Db().GetTextCommon(eText_CommonDB::GemShopDirectStockCount),
                                     left <= 0 ? UIUtility::GetNotEnoughString(count) : count));
    }
    m_Price->SetText(UIUtility::GemValueToString(CostOf(*m_Product) * m_BuyAmount, true));
    m_HaveGemText->SetText(GemsBeforeAndAfter(*m_Product, m_BuyAmount));
}

// The answer is kept until the panel has closed, and OnFinishFinalize acts on it. Calling back
// from here would open the confirm panel while this one is still closing.
void MarketExchangeSelectGroup::OnClickDecideButton() {
    m_DecideButton = true;
    Close();
}

void MarketExchangeSelectGroup::OnClickCancelButton() {
    m_DecideButton = false;
    Close();
}

void MarketExchangeSelectGroup::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    // The callback is taken out before it is called, so it runs once per opening, and one set
    // during the call would not be wiped. A cancel leaves it in place, where the next opening
    // overwrites it.
    if (m_DecideButton && OnClickDecideButtonCallback) {
        std::exchange(OnClickDecideButtonCallback, {})(m_Product, m_BuyAmount);
    }
}

// The last question.

void MarketExchangeConfirmGroup::Setup(const Ref<Store::Product>& product, int buyAmount) {
    // Product and amount are kept for the callbacks. The amount comes settled from the selection
    // panel and is not bounded again here.
    m_Product = product;
    m_BuyAmount = buyAmount;
    // No is the default answer: if the panel closes without either button, OnFinishFinalize takes
    // the cancel path.
    m_DecideButton = false;
    SetTitle(*this);
    m_ProductName->SetText(
        Format(Db().GetTextCommon(eText_CommonDB::ShopMarketExchangeConfirmMessage), PackageName(*product), buyAmount));
    m_PriceTitle->SetText(Db().GetTextCommon(eText_CommonDB::GemShopExchangePriceTitle));
    m_HaveGemTitle->SetText(Db().GetTextCommon(eText_CommonDB::ShopMarketExchangeSelectHaveGemTitle));
    m_DecideButtonText->SetText(Db().GetTextCommon(eText_CommonDB::CommonYES));
    m_CancelButtonText->SetText(Db().GetTextCommon(eText_CommonDB::CommonNo));
    m_Price->SetText(UIUtility::GemValueToString(CostOf(*product) * buyAmount, true));
    m_HaveGemText->SetText(GemsBeforeAndAfter(*product, buyAmount));
}

void MarketExchangeConfirmGroup::OnClickDecideButton() {
    m_DecideButton = true;
    Close();
}

void MarketExchangeConfirmGroup::OnClickCancelButton() {
    m_DecideButton = false;
    Close();
}

void MarketExchangeConfirmGroup::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    // Both callbacks are taken out before either runs, so the one that was not chosen does not
    // linger until a later opening.
    auto decide = std::exchange(OnClickDecideButtonCallback, {});
    auto cancel = std::exchange(OnClickCancelButtonCallback, {});
    if (m_DecideButton) {
        if (decide) {
            decide(m_Product, m_BuyAmount);
        }
    } else if (cancel) {
        // The amount is not passed back, so the selection panel starts at one again after a no.
        cancel(m_Product);
    }
}

// The screen.

void ShopMarketUI::Setup(ShopState_Market* ownerState) {
    m_OwnerState = ownerState;
    // This is the order on screen, which differs from the way the texts below are stored: those
    // are indexed by the category's enum value. With four buttons to a page, the first four fill
    // page 0 and Exchange is alone on page 1.
    m_ButtonType = {eCategory::DirectSale, eCategory::Gem, eCategory::Event, eCategory::Regular, eCategory::Exchange};
    m_ButtonText[static_cast<int>(eCategory::Gem)] = Db().GetTextCommon(eText_CommonDB::ShopMarketCategoryButtonGem);
    m_ButtonText[static_cast<int>(eCategory::Event)] =
        Db().GetTextCommon(eText_CommonDB::ShopMarketCategoryButtonEventPass);
    m_ButtonText[static_cast<int>(eCategory::Regular)] =
        Db().GetTextCommon(eText_CommonDB::ShopMarketCategoryButtonRegularPass);
    m_ButtonText[static_cast<int>(eCategory::DirectSale)] =
        Db().GetTextCommon(eText_CommonDB::ShopMarketCategoryButtonDirect);
    m_ButtonText[static_cast<int>(eCategory::Exchange)] =
        Db().GetTextCommon(eText_CommonDB::ShopMarketCategoryButtonExchange);
    // Setup resets page, category and gem count but draws neither the list nor the buttons.
    // Refresh, RefreshButton and RefreshPageButton do that afterwards.
    m_Page = 0;
    m_GemOld = UnlimitedGem();
    m_UnlimitedGemCount->SetText(UIUtility::GemValueToString(m_GemOld, true));
    m_CurrentCategory = m_ButtonType.front();
    m_Scroll->Setup();
    // The bound index is the place on the page; OnClickChangeCategoryButton turns it into a
    // category with the page shown at the time of the click.
    for (int i = 0; i < Count(m_MarketCategoryButton); ++i) {
        m_MarketCategoryButton[i]->Init(i, Bind(this, &ShopMarketUI::OnClickChangeCategoryButton));
    }
    m_GemShopCommon.Setup();
    m_GemShopCommon.OnClickPurchase = Bind(this, &ShopMarketUI::Purchase);
    m_GemShopCommon.OnClickExchange = Bind(this, &ShopMarketUI::OpenExchangeSelectGroup);
    m_GemShopCommon.OpenDetailWindowCallback = Bind(this, &ShopMarketUI::OpenDetailWindow);
    m_GemShopCommon.ReceiveRegularPassHelpBannerCallback = Bind(this, &ShopMarketUI::ReplaceRegularPassHelpBanner);
}

// Index 0 on page 1 gives place 4, which is Exchange. Index 1 there gives place 5, beyond the
// list, and the current category is kept.
ShopMarketUI::eCategory ShopMarketUI::GetCurrentCategory(int index, int page) const {
    const int at = index + page * BUTTON_NUM;
    return HasIndex(m_ButtonType, at) ? m_ButtonType[at] : m_CurrentCategory;
}

// Rebuilds the list from nothing for the current category. The restock comes before the products
// are fetched, so the list is built from the state after it. The owner state is told of the
// products even if there are none, in which case the list stays empty.
void ShopMarketUI::Refresh() {
    m_GemShopCommon.ClearReplaceList();
    m_Scroll->RemoveAll();
    GemShopCommon::ClientRestock();
    // The product types of each category are those of the gem shop's categories.
    const GemShopCommon::ProductTypes types = GemShopCommon::TypesOf(m_CurrentCategory);
    const StoreManager::Products products = GemShopCommon::GetCurrentProduct(types);
    if (m_OwnerState) {
        m_OwnerState->AddShownList(products);
    }
    if (!products.empty()) {
        m_GemShopCommon.AddScrollItemData(*m_Scroll, m_CurrentCategory, products);
        GemShopCommon::RefreshTemplateIndex(*m_Scroll, m_CurrentCategory, types);
    }
}

void ShopMarketUI::RefreshButton() {
    for (int i = 0; i < Count(m_MarketCategoryButton); ++i) {
        const Handle<MarketCategoryButton>& button = m_MarketCategoryButton[i];
        const int at = m_Page * BUTTON_NUM + i;
        // The last page may have fewer categories than buttons: on page 1 the places 5 to 7 do not
        // exist, so those buttons are hidden. They are switched on again below when a fuller page
        // returns.
        if (!HasIndex(m_ButtonType, at)) {
            button->GetNode()->SetActive(false);
            continue;
        }
        button->GetNode()->SetActive(true);
        const eCategory category = m_ButtonType[at];
        // The badge type is a set of flags, so New and Update are tested separately and can both
        // hold.
        const int badge = ToInt(GemShopCommon::GetBadgeType(GemShopCommon::TypesOf(category)));
        button->Apply(m_ButtonText[static_cast<int>(category)], category == m_CurrentCategory,
                      (badge & ToInt(eBadgeType::New)) != 0, (badge & ToInt(eBadgeType::Update)) != 0);
    }
}

void ShopMarketUI::RefreshPageButton() {
    for (int i = 0; i < Count(m_PageButton); ++i) {
        m_PageButton[i]->SetIsDecided(i == m_Page);
        m_PageButton[i]->SetInteractable(i != m_Page);
    }
}

// The category must change first, since both refreshes read it: one for the products, the other
// for the button to mark.
void ShopMarketUI::OnClickChangeCategoryButton(int index) {
    m_CurrentCategory = GetCurrentCategory(index, m_Page);
    Refresh();
    RefreshButton();
}

// Turning the page swaps the buttons but leaves the category and its list alone. Until the player
// picks one, the new page may therefore show no button as chosen.
void ShopMarketUI::OnClickChangePageButton(int index) {
    m_Page = index;
    RefreshButton();
    RefreshPageButton();
}

void ShopMarketUI::Purchase(int id) {
    if (m_OwnerState) {
        m_OwnerState->Purchase(id);
    }
}

void ShopMarketUI::Exchange(const Ref<Store::Product>& product, int buyAmount) {
    // The server side of an exchange goes by the exchange's own ID, not the product's. A product
    // without an exchange sends nothing.
    if (m_OwnerState && product->m_Exchange) {
        m_OwnerState->Exchange(product->m_Exchange->m_ID, buyAmount);
    }
}

// Entered from the list and again from the confirm panel's no. Setup runs before Open, so the
// panel appears with the texts of this product.
void ShopMarketUI::OpenExchangeSelectGroup(const Ref<Store::Product>& product) {
    m_MarketExchangeSelectGroup->Setup(product);
    m_MarketExchangeSelectGroup->OnClickDecideButtonCallback = Bind(this, &ShopMarketUI::OpenExchangeConfirmGroup);
    m_MarketExchangeSelectGroup->Open();
}

void ShopMarketUI::OpenExchangeConfirmGroup(const Ref<Store::Product>& product, int buyAmount) {
    m_MarketExchangeConfirmGroup->Setup(product, buyAmount);
    m_MarketExchangeConfirmGroup->OnClickDecideButtonCallback = Bind(this, &ShopMarketUI::Exchange);
    // A no leads back to the amount, so the player can go round between the two panels until they
    // say yes here or cancel there.
    m_MarketExchangeConfirmGroup->OnClickCancelButtonCallback = Bind(this, &ShopMarketUI::OpenExchangeSelectGroup);
    m_MarketExchangeConfirmGroup->Open();
}

void ShopMarketUI::OpenDetailWindow(const std::string& title, const std::string& message, const std::string& buttonText,
                                    bool existImage) {
    if (existImage) {
        m_DetailContainerGroup->Setup(title, message, buttonText, true);
        m_DetailContainerGroup->Open();
    } else {
        m_DetailGroup->Setup(title, message, buttonText);
        m_DetailGroup->Open();
    }
}

// The picture arrives through a callback, by which time the window may have been closed or may
// already have one. It is taken only by an open window that is still empty.
void ShopMarketUI::ReplaceRegularPassHelpBanner(const Ref<Sprite>& sprite) {
    if (m_DetailContainerGroup->IsOpen() && m_DetailContainerGroup->IsEmptySprite()) {
        m_DetailContainerGroup->SetSprite(sprite);
    }
}

void ShopMarketUI::OpenPurchaseListWindow(const std::string& title, const std::string& message,
                                          const std::string& subMessage) {
    m_PurchaseListGroup->Setup(title, message, subMessage);
    m_PurchaseListGroup->Open();
}

// The rows are removed before the resources, so that no row is left showing something already
// unloaded. IsCompleteUnload tells when the gem shop's part is done.
void ShopMarketUI::UnloadResource() {
    m_Scroll->RemoveAll();
    m_DetailContainerGroup->UnloadResource();
    m_GemShopCommon.UnloadResource();
}

void ShopMarketUI::Destroy() {
    MenuUIBase::Destroy();
    m_GemShopCommon.Destroy();
}

// UnloadResource and Destroy are also open to outside callers, so both have to bear being called a
// second time from here.
void ShopMarketUI::OnDestroy() {
    UnloadResource();
    Destroy();
    MenuUIBase::OnDestroy();
}

void ShopMarketUI::PlayIn() {
    ChangeStep(eStep::In);
    ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
    for (const auto& group : m_MainGroup) {
        group->Open();
    }
}

void ShopMarketUI::PlayOut() {
    ChangeStep(eStep::Out);
    ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
    for (const auto& group : m_MainGroup) {
        group->Close();
    }
}

// Drives the step changes that PlayIn and PlayOut start. A step ends when neither the screen's
// animations nor a main group is still playing; an empty m_MainGroup holds nothing up.
void ShopMarketUI::Update() {
    switch (m_Step) {
    case eStep::In:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) &&
            std::ranges::all_of(m_MainGroup, [](const auto& group) { return group->IsDonePlayIn(); })) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle: m_GemShopCommon.Update_OnIdle(m_CurrentCategory); break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) &&
            std::ranges::all_of(m_MainGroup, [](const auto& group) { return group->IsDonePlayOut(); })) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
    // The wallet is polled, so a purchase or an exchange shows without a notice from elsewhere.
    // The text is rebuilt only when the count differs from the last one shown.
    if (const int64_t gem = UnlimitedGem(); gem != m_GemOld) {
        m_GemOld = gem;
        m_UnlimitedGemCount->SetText(UIUtility::GemValueToString(gem, true));
    }
    // Unlike Update_OnIdle, this runs in every step, also while the screen is hidden or closing.
    m_GemShopCommon.Update();
}

// Sets the step together with the showing state of the base class. Changing m_Step directly would
// let the two drift apart.
void ShopMarketUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
    case eStep::Out: ApplyShowing(eShowing::Moving); break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}
