#pragma once

// The ShopTradeSaleListUI family: ShopTradeSaleListUI, ShopTradeSaleListItemData, ShopTradeSaleListItem and
// ShopTradeSaleConfirmGroup.

#include "platform/core/Event.h"
#include "shop/scene/ShopListScreen.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class AnimUIPlayer;
class NumberSelect;
class TabGroup;
class TemplateCloner;
class Text;

/// An item for sale's list entry.
class ShopTradeSaleListItemData : public ScrollItemData {
public:
    explicit ShopTradeSaleListItemData(int itemID);
    void OnClickItemCallBack() override { OnClick(m_ItemID); }

    int m_ItemID;
    std::string m_NameText;
    /// Owned when the entry was made.
    int m_HaveNum = 0;
    /// Gold for one.
    int m_SaleAmount = 0;
    Event<int> OnClick;
};

/// An item for sale: its icon, name, owned count and price.
class ShopTradeSaleListItem : public ScrollItemIcon {
    COMPONENT(ShopTradeSaleListItem, ScrollItemIcon);

public:
    void ApplyData() override;
    /// What is left after selling that many, in red when some are sold.
    void ChangeHaveNum(int useNum);

private:
    Handle<TemplateCloner> m_ItemIconWithFrameCloner;
    Handle<Text> m_NameText;
    Handle<Text> m_HaveNumText;
    Handle<Text> m_SaleAmountText;
};

/// How many to sell, and the gold before and after.
class ShopTradeSaleConfirmGroup : public UIGroup {
    COMPONENT(ShopTradeSaleConfirmGroup, UIGroup);

public:
    using UIGroup::Open;
    void Open(int itemID);
    void OnClickYesButtonCallBack();
    void OnClickNoButtonCallBack() { m_OnCancelSaleButton(); }
    void OnChangeValueCallBack();
    Event<int, int>& OnExecuteSaleButton() { return m_OnExecuteSaleButton; }
    Event<>& OnCancelSaleButton() { return m_OnCancelSaleButton; }

private:
    Handle<NumberSelect> m_NumSelect;
    Handle<ShopTradeSaleListItem> m_Item;
    Handle<Text> m_BeforeGold;
    Handle<Text> m_AfterGold;
    Event<int, int> m_OnExecuteSaleButton;
    Event<> m_OnCancelSaleButton;
    int m_ItemID = -1;
    Ref<ShopTradeSaleListItemData> m_Data;
    bool m_IsDonePrepare = false;
};

/// The player's growth items that sell for gold, in four tabs.
class ShopTradeSaleListUI : public ShopListScreen {
    COMPONENT(ShopTradeSaleListUI, ShopListScreen);

public:
    enum class eTab { None = -1, Upgrade, LimitBreak, Evolution, Weapon };

    void Setup();
    /// After a sale: the shown tab again, at the same place.
    void Refresh();
    void CloseConfirm();
    void OnCancelSaleButtonCallBack() { CloseConfirm(); }
    void OnBackConfirmCallBack(bool shortcut);
    void OnClickSaleListButtonCallBack(int itemID);
    Event<int, int>& OnClickExecuteSaleButton() { return m_OnClickExecuteSaleButton; }

    /// The tab of an item type; None for one that is not sold here.
    static eTab TabOf(int itemType);
    /// The ids of the shown tab, in the order of the list.
    std::vector<int> ListedItemIDs();

private:
    Handle<UIGroup> ConfirmPanel() const override;
    void ApplyTab(eTab tab);

    Handle<TabGroup> m_TabGroup;
    Handle<ScrollViewBase> m_Scroll;
    Handle<ShopTradeSaleConfirmGroup> m_ConfirmGroup;
    Event<bool> m_SavedBackButtonCallBack;
    eTab m_Tab = eTab::Upgrade;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfo;
    Event<int, int> m_OnClickExecuteSaleButton;
};
