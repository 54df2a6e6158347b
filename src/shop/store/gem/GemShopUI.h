#pragma once

#include "shop/store/ShopOverlayUI.h"
#include "shop/store/gem/GemShopCommon.h"

class Badge;
class CustomButton;
class GemShopDetailContainerGroup;
class GemShopDetailGroup;
class GemShopPurchaseListGroup;
class TabGroup;
class Text;

/// The gem shop's screen: a tab each for gems, event passes and regular passes.
class GemShopUI : public ShopOverlayUI {
    COMPONENT(GemShopUI, ShopOverlayUI);

public:
    void Setup(GemShopCommon::eCategory firstCategory);
    /// Lists the current tab anew. A tab with nothing in it gives way to the gems.
    void Refresh();
    void UnloadResource();
    bool IsCompleteUnload() const { return !m_UnloadResource || m_GemShopCommon.IsCompleteUnload(); }
    void Destroy() override;
    void OpenPurchaseListWindow(const std::string& title, const std::string& message, const std::string& subMessage);

    /// With the product's id.
    Event<int>& OnRequestPurchase() { return m_OnRequestPurchase; }
    /// With the products that the player is about to see.
    Event<const StoreManager::Products&>& OnList() { return m_OnList; }

    void OnCloseButtonCallBack();
    void OnClickURLButton(int idx) { GemShopCommon::OpenWebView(idx); }

private:
    void Update() override;
    void OnDestroy() override { m_GemShopCommon.UnloadResource(); }
    void SetupTab();
    void RefreshTabs();
    void OnChangeTabCallBack(int tabIndex);
    void OnClickRecipeButtonCallBack(int id) { m_OnRequestPurchase(id); }
    void OpenDetailWindow(const std::string& title, const std::string& message, const std::string& buttonText,
                          bool existImage);
    void ReplaceRegularPassHelpBanner(const Ref<Sprite>& sprite);

    Handle<GemShopDetailGroup> m_DetailGroup;
    Handle<GemShopDetailContainerGroup> m_DetailContainerGroup;
    Handle<GemShopPurchaseListGroup> m_PurchaseListGroup;
    Handle<GemShopScrollView> m_Scroll;
    /// What the window takes its title from when it first opens.
    Handle<Text> m_TitleText;
    Handle<Text> m_HaveNumText;
    Handle<CustomButton> m_CloseButton;
    Handle<TabGroup> m_TabGroup;
    Handle<Badge> m_NewBadgeTemplate;
    /// Of a badge on its tab: while another is selected, and while this one is.
    std::vector<Vector2> m_TabPosition{{-84, 18}, {-84, 30}};

    GemShopCommon::eCategory m_CurrentCategory{};
    std::vector<Handle<Badge>> m_NewBadge;
    bool m_UnloadResource = false;
    GemShopCommon m_GemShopCommon;
    Event<int> m_OnRequestPurchase;
    Event<const StoreManager::Products&> m_OnList;
};
