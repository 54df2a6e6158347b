/*
 * Runs the shop's screen: tabs by category, the product list and the windows over it. Setup
 * prepares the tabs and callbacks but leaves the list empty; Refresh fills it once the products
 * are known and runs again on each change of tab. Products are announced through m_OnList, by
 * which GemShopPlayer collects what was shown. At the end UnloadResource comes first, and Destroy
 * follows when the unloading is complete.
 */
#include "shop/store/gem/GemShopUI.h"

#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "shop/store/gem/GemShopScrollView.h"
#include "shop/store/gem/GemShopTextGroups.h"
#include "shop/store/gem/GemShopTexts.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/marks/Badge.h"

using eCategory = GemShopCommon::eCategory;
using GemShopTexts::Common;

FIELDS(GemShopUI, m_DetailGroup, m_DetailContainerGroup, m_PurchaseListGroup, m_Scroll, m_TitleText, m_HaveNumText,
       m_CloseButton, m_TabGroup, m_NewBadgeTemplate, m_TabPosition);
REQUIRED(GemShopUI, m_DetailGroup, m_DetailContainerGroup, m_PurchaseListGroup, m_Scroll, m_TitleText, m_HaveNumText,
         m_CloseButton, m_TabGroup, m_NewBadgeTemplate);
METHODS(GemShopUI, OnCloseButtonCallBack, OnClickURLButton);

namespace {

// The label stands on the tab's button; the title heads the screen while that category is
// selected.
struct Tab {
    eText_CommonDB label;
    eText_CommonDB title;
};

/// By category.
constexpr Tab TABS[] = {{eText_CommonDB::GemShopTabNameGem, eText_CommonDB::GemShopUI},
                        {eText_CommonDB::GemShopTabNameEvent, eText_CommonDB::GemShopWindowTitleEvent},
                        {eText_CommonDB::GemShopTabNameRegularPass, eText_CommonDB::GemShopWindowTitleRegularPass}};
constexpr float WIDEST_LABEL = -1;

} // namespace

void GemShopUI::Setup(eCategory firstCategory) {
    if (!GameSystem::Inst() || !GameSystem::Inst()->IsAvailable()) {
        return;
    }
    // A category without a tab falls back to gems. This comes before SetupTab, which selects the
    // tab from it.
    m_CurrentCategory = HasIndex(TABS, firstCategory) ? firstCategory : eCategory::Gem;
    m_Scroll->Setup();
    SetupTab();
    // Switched on again by the close button or by UnloadResource.
    SetRoomSoundsOn(false);
    m_UnloadResource = false;
    m_GemShopCommon.Setup();
    m_GemShopCommon.OnClickPurchase = Bind(this, &GemShopUI::OnClickRecipeButtonCallBack);
    m_GemShopCommon.OpenDetailWindowCallback = Bind(this, &GemShopUI::OpenDetailWindow);
    m_GemShopCommon.ReceiveRegularPassHelpBannerCallback = Bind(this, &GemShopUI::ReplaceRegularPassHelpBanner);
}

void GemShopUI::SetupTab() {
    std::vector<std::string> labels;
    for (const Tab& tab : TABS) {
        labels.push_back(Common(tab.label));
    }
    m_TabGroup->Setup(labels, WIDEST_LABEL);
    m_TabGroup->SetSelectIdx(ToInt(m_CurrentCategory));
    m_TabGroup->OnChangeIdx() += Bind(this, &GemShopUI::OnChangeTabCallBack);
    for (int index = 0; index < Count(TABS); ++index) {
        // Badges are kept in tab order, so RefreshTabs can use one index for badge, tab and
        // category.
        m_NewBadge.push_back(Instantiate(m_NewBadgeTemplate, m_TabGroup->GetButton(index)->RectTransform()));
        // No tab can be chosen until RefreshTabs has seen which categories hold products.
        m_TabGroup->SetIntaractable(false, index);
    }
}

void GemShopUI::Refresh() {
    m_GemShopCommon.ClearReplaceList();
    // The cells go before the template is chosen, as the list may change its template only while
    // it is empty.
    m_Scroll->RemoveAll();
    if (!GemShopCommon::ContainsCategory(GemShopCommon::TypesOf(m_CurrentCategory))) {
        // A category may have run out of products since the last refresh. The member changes
        // before the tab does, so OnChangeTabCallBack finds the same index and does not start a
        // second Refresh.
        m_CurrentCategory = eCategory::Gem;
        m_TabGroup->SetSelectIdx(ToInt(m_CurrentCategory));
    }
    const GemShopCommon::ProductTypes types = GemShopCommon::TypesOf(m_CurrentCategory);
    const StoreManager::Products products = GemShopCommon::GetCurrentProduct(types);
    m_OnList(products);
    GemShopCommon::RefreshTemplateIndex(*m_Scroll, m_CurrentCategory, types);
    m_GemShopCommon.AddScrollItemData(*m_Scroll, m_CurrentCategory, products);

    const std::string title = Common(TABS[ToInt(m_CurrentCategory)].title);
    // The title goes to the main group's window if it has one, and otherwise to the screen's own
    // text.
    m_MainGroup->Window() ? m_MainGroup->Window()->SetTitle(title) : m_TitleText->SetText(title);
    m_HaveNumText->SetText(UIUtility::GemValueToString(UserDataManager::Current().GetUserData()->Gem()));
    RefreshTabs();
}

void GemShopUI::RefreshTabs() {
    for (int index = 0; index < Count(m_NewBadge); ++index) {
        const GemShopCommon::ProductTypes types = GemShopCommon::TypesOf(static_cast<eCategory>(index));
        Node& badge = *m_NewBadge[index]->GetNode();
        badge.SetActive(GemShopCommon::ExistNewProduct(types));
        // The comparison serves as the index: entry 1 places the badge on the selected tab and
        // entry 0 on the others, so both must be set.
        badge.SetAnchoredPosition(m_TabPosition.at(index == ToInt(m_CurrentCategory)));
        m_TabGroup->SetIntaractable(GemShopCommon::ContainsCategory(types), index);
    }
}

void GemShopUI::OnChangeTabCallBack(int tabIndex) {
    // Refresh may have moved the selection itself.
    if (tabIndex != ToInt(m_CurrentCategory)) {
        m_CurrentCategory = static_cast<eCategory>(tabIndex);
        Refresh();
    }
}

void GemShopUI::Update() {
    // The back key and the idle work wait until the screen is fully open, so the key does nothing
    // while it plays in or out.
    if (IsOpened()) {
        m_GemShopCommon.Update_OnIdle(m_CurrentCategory);
        UIUtility::UpdateAndroidBackKey(m_CloseButton);
    }
    ShopOverlayUI::Update();
    m_GemShopCommon.Update();
}

// Only starts the closing. GemShopPlayer waits for IsMenuEnd and then unloads the screen.
void GemShopUI::OnCloseButtonCallBack() {
    PlayOut();
    SetRoomSoundsOn(true);
}

void GemShopUI::OpenDetailWindow(const std::string& title, const std::string& message, const std::string& buttonText,
                                 bool existImage) {
    // The window with a picture opens before the picture is there; ReplaceRegularPassHelpBanner
    // puts it in later.
    if (existImage) {
        m_DetailContainerGroup->Setup(title, message, buttonText, true);
        m_DetailContainerGroup->Open();
    } else {
        m_DetailGroup->Setup(title, message, buttonText);
        m_DetailGroup->Open();
    }
}

void GemShopUI::ReplaceRegularPassHelpBanner(const Ref<Sprite>& sprite) {
    // A picture that arrives after the window has closed, or when one is already in place, is
    // dropped.
    if (m_DetailContainerGroup->IsOpen() && m_DetailContainerGroup->IsEmptySprite()) {
        m_DetailContainerGroup->SetSprite(sprite);
    }
}

void GemShopUI::OpenPurchaseListWindow(const std::string& title, const std::string& message,
                                       const std::string& subMessage) {
    m_PurchaseListGroup->Setup(title, message, subMessage);
    m_PurchaseListGroup->Open();
}

void GemShopUI::UnloadResource() {
    // Also here, for a player who turned back at the age window.
    SetRoomSoundsOn(true);
    m_Scroll->RemoveAll();
    m_DetailContainerGroup->UnloadResource();
    m_GemShopCommon.UnloadResource();
    m_UnloadResource = true;
}

void GemShopUI::Destroy() {
    // The list is emptied as it is taken, so no handle to a destroyed badge stays behind.
    for (const Handle<Badge>& badge : std::exchange(m_NewBadge, {})) {
        badge->GetNode()->Destroy();
    }
    m_GemShopCommon.Destroy();
    ShopOverlayUI::Destroy();
}
