#pragma once

// The ItemListGroup family: ItemListGroup and ItemListScrollItem.

#include "data/master/ItemType.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class ScrollViewBase;
class TabGroup;
class TemplateCloner;
class Text;

/// The panel of the top menu that lists what the player owns, one tab for each kind of item. A tap on an item opens
/// its details.
class ItemListGroup : public UIGroup {
    COMPONENT(ItemListGroup, UIGroup);

public:
    enum class eTab { None = -1, Upgrade, LimitBreak, Evolution, Weapon, AbilitySphere, TradeItem, Etc };

    /// The tab that lists an item of that kind. Kinds 1 and 2 go by number, not by the names of the tabs.
    static eTab GetTab(eItemType type);

    /// Once, before the first Open.
    void Setup();
    /// Always starts on the first tab.
    void Open() override;
    void ApplyTab(eTab tab);
    void OnChangeTabCallBack(int idx) { ApplyTab(static_cast<eTab>(idx)); }
    eTab Tab() const { return m_Tab; }

private:
    Handle<TabGroup> m_TabGroup;
    Handle<ScrollViewBase> m_Scroll;
    eTab m_Tab = eTab::None;
};

/// One owned item.
struct ItemListScrollItemData : ScrollItemData {
    int m_ItemID = 0;
    int m_Num = 0;

    ItemListScrollItemData(int itemID, int num) : m_ItemID(itemID), m_Num(num) {}
    void OnClickItemCallBack() override;
};

class ItemListScrollItem : public ScrollItemIcon {
    COMPONENT(ItemListScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Apply(int itemID, int num);

private:
    Handle<TemplateCloner> m_ItemIconWithFrameCloner;
    Handle<Text> m_Text;
    /// Not used: a tap goes through the entry.
    Callback<int> OnClick;
};
