/*
 * Declares the store screen, its category buttons and the two panels an exchange passes through.
 * The buttons and panels do not know the screen: they hold callbacks that it binds, and report an
 * index, or a product with its amount. The screen keeps the page, the category and the step, and
 * holds the GemShopCommon that fills its list. After Setup, PlayIn and PlayOut start the opening
 * and closing, and IsOpened and IsMenuEnd tell when these are over.
 */
#pragma once

// The ShopMarketUI family: ShopMarketUI, MarketCategoryButton, MarketExchangeSelectGroup and
// MarketExchangeConfirmGroup.

#include "platform/core/Property.h"
#include "shop/store/gem/GemShopCommon.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"

class AnimUIPlayer;
class CanvasGroup;
class CustomButton;
class GemShopDetailContainerGroup;
class GemShopDetailGroup;
class GemShopPurchaseListGroup;
class GemShopScrollView;
class NumberSelect;
class ShopState_Market;
class SwitchFade;
class TemplateCloner;
class Text;

/// A category's button, with the marks of new and of updated products.
class MarketCategoryButton : public Component {
    COMPONENT(MarketCategoryButton, Component);

public:
    void Init(int index, Callback<int> callback);
    void Apply(const std::string& text, bool decided, bool isNew, bool isUpdate);
    // The callback is called unchecked, so Init must have run before the first click.
    void OnClickButton() { m_OnClickButtonCallback(m_Index); }

private:
    Handle<CustomButton> m_CustomButton;
    Handle<Text> m_ButtonText;
    Handle<SwitchFade> m_SwitchFade;
    std::vector<Handle<CanvasGroup>> m_CanvasGroupNew;
    std::vector<Handle<CanvasGroup>> m_CanvasGroupUpdate;
    // Used in place of the other two sets when a category is both new and updated.
    std::vector<Handle<CanvasGroup>> m_CanvasGroupMulti;
    // Switched off as a whole before a set is lit, so it has to cover the nodes of the three sets
    // above.
    std::vector<Handle<Node>> m_BadgeObject;
    int m_Index = 0;
    Callback<int> m_OnClickButtonCallback;
};

/// How many of an exchange to buy for paid gems.
class MarketExchangeSelectGroup : public UIGroup {
    COMPONENT(MarketExchangeSelectGroup, UIGroup);

public:
    static constexpr int DEFAULT_BUY_AMOUNT = 1;

    void Setup(const Ref<Store::Product>& product);
    /// How many the player's paid gems pay for; none for an exchange that costs nothing.
    std::optional<int> UnlimitedGemToTradeCount() const;
    // After a change of the number this still gives the old amount until the next Update has
    // bounded the new one.
    int GetBuyAmount() const { return m_BuyAmount; }
    void OnClickDecideButton();
    void OnClickCancelButton();
    void OnChangeCurrentNum() { SetIsDirty(true); }
    // Set when the number changes and cleared by Update, which then recalculates the amount and
    // the texts.
    PROPERTY(bool, IsDirty);
    // Receives the product and the amount after a decided close, and is emptied by that call, so
    // it must be set again for the next opening.
    Callback<const Ref<Store::Product>&, int> OnClickDecideButtonCallback;

private:
    void Update() override;
    void OnFinishFinalize() override;
    /// The most that may be chosen now.
    int MostAmount() const;
    void RefreshTexts();

    Handle<TemplateCloner> m_Cloner;
    Handle<Text> m_ProductName;
    Handle<Text> m_StockTitle;
    Handle<Text> m_StockCount;
    Handle<NumberSelect> m_NumberSelect;
    Handle<Text> m_PriceTitle;
    Handle<Text> m_Price;
    Handle<Text> m_HaveGemTitle;
    Handle<Text> m_HaveGemText;
    Handle<Text> m_DecideButtonText;
    Handle<Text> m_CancelButtonText;
    Ref<Store::Product> m_Product;
    int m_BuyAmount = DEFAULT_BUY_AMOUNT;
    // Tells OnFinishFinalize how the panel was closed; Setup puts it back to false.
    bool m_DecideButton = false;
    // Set by the first Setup and never cleared, so the number selection gets its handler once.
    bool m_IsPrepared = false;
};

/// The last question before an exchange.
class MarketExchangeConfirmGroup : public UIGroup {
    COMPONENT(MarketExchangeConfirmGroup, UIGroup);

public:
    void Setup(const Ref<Store::Product>& product, int buyAmount);
    void OnClickDecideButton();
    void OnClickCancelButton();
    Callback<const Ref<Store::Product>&, int> OnClickDecideButtonCallback;
    // Runs for a close without a yes. It gets no amount, unlike the callback above.
    Callback<const Ref<Store::Product>&> OnClickCancelButtonCallback;

private:
    void OnFinishFinalize() override;

    Handle<Text> m_ProductName;
    Handle<Text> m_PriceTitle;
    Handle<Text> m_Price;
    Handle<Text> m_HaveGemTitle;
    Handle<Text> m_HaveGemText;
    Handle<Text> m_DecideButtonText;
    Handle<Text> m_CancelButtonText;
    Ref<Store::Product> m_Product;
    int m_BuyAmount = 1;
    bool m_DecideButton = false;
};

/// The whole store in one screen of the shop: direct sales, gems, event passes, regular passes and the exchanges
/// for paid gems, four categories to a page.
class ShopMarketUI : public MenuUIBase {
    COMPONENT(ShopMarketUI, MenuUIBase);

public:
    // The first place of a page is the page times this number. More buttons than this in
    // m_MarketCategoryButton would show the first category of the next page on both pages.
    static constexpr int BUTTON_NUM = 4;
    using eCategory = GemShopCommon::eCategory;
    // PlayIn leads to In and PlayOut to Out. Update moves on from there, to Idle and to End, once
    // the animations have finished.
    enum class eStep { Hide, In, Idle, Out, End };

    void Setup(ShopState_Market* ownerState);
    void Refresh();
    void RefreshButton();
    void RefreshPageButton();
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    bool IsOpened() const { return m_Step == eStep::Idle; }
    void OpenPurchaseListWindow(const std::string& title, const std::string& message, const std::string& subMessage);
    void UnloadResource();
    bool IsCompleteUnload() const { return m_GemShopCommon.IsCompleteUnload(); }
    void Destroy() override;

    void OnClickChangeCategoryButton(int index);
    void OnClickChangePageButton(int index);
    void OnClickURLButton(int idx) { GemShopCommon::OpenWebView(idx); }
    // Gives the current category for a place beyond the last one.
    eCategory GetCurrentCategory(int index, int page) const;
    eCategory CurrentCategory() const { return m_CurrentCategory; }
    int Page() const { return m_Page; }

private:
    void Update() override;
    void OnDestroy() override;
    void ChangeStep(eStep step);
    void Purchase(int id);
    void Exchange(const Ref<Store::Product>& product, int buyAmount);
    void OpenExchangeSelectGroup(const Ref<Store::Product>& product);
    void OpenExchangeConfirmGroup(const Ref<Store::Product>& product, int buyAmount);
    void OpenDetailWindow(const std::string& title, const std::string& message, const std::string& buttonText,
                          bool existImage);
    void ReplaceRegularPassHelpBanner(const Ref<Sprite>& sprite);

    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    std::vector<Handle<UIGroup>> m_MainGroup;
    Handle<GemShopDetailGroup> m_DetailGroup;
    Handle<GemShopDetailContainerGroup> m_DetailContainerGroup;
    Handle<GemShopPurchaseListGroup> m_PurchaseListGroup;
    Handle<MarketExchangeSelectGroup> m_MarketExchangeSelectGroup;
    Handle<MarketExchangeConfirmGroup> m_MarketExchangeConfirmGroup;
    Handle<Text> m_UnlimitedGemCount;
    Handle<GemShopScrollView> m_Scroll;
    std::vector<Handle<MarketCategoryButton>> m_MarketCategoryButton;
    std::vector<Handle<CustomButton>> m_PageButton;
    eStep m_Step = eStep::Hide;
    // Not owned. Without it the list can still be shown, but purchases and exchanges go nowhere.
    ShopState_Market* m_OwnerState = nullptr;
    eCategory m_CurrentCategory = eCategory::DirectSale;
    // The category at each place, counted across all pages.
    std::vector<eCategory> m_ButtonType;
    // Indexed by the category's value and not by its place, so the order of the buttons can change
    // without moving the texts.
    std::array<std::string, static_cast<int>(eCategory::Num)> m_ButtonText;
    int m_Page = 0;
    // The gem count last shown, with which Update compares the wallet.
    int64_t m_GemOld = 0;
    GemShopCommon m_GemShopCommon;
};
