#pragma once

#include "ui/framework/UIGroup.h"
#include "ui/widgets/filter/UISettings.h"

class FilterButton;

/// Shows the keys by which a list can be sorted, and the two orders. Nothing is stored before Decide.
class SortWindow : public UIGroup {
    COMPONENT(SortWindow, UIGroup);

public:
    void Setup(UISettings::eUsingType_Sort usingType);
    void Open() override;

    uint16_t GetSelectSortKey() const { return m_SortOrderValue; }
    UISettings::eSortOrderType GetSortOrderType() const { return m_SortOrderType; }

    /// Raised once the choice is saved, before the window closes.
    Event<>& OnExecute() { return m_OnExecute; }
    void OnClickDecideButtonCallBack();
    void OnClickCancelButtonCallBack() { Close(); }
    void OnClickDefaultButtonCallBack();
    void OnClickSortKeyButtonCallBack(int idx) { SetOrderValue(m_OrderValueList.at(idx)); }
    void OnClickSortOrderTypeButtonCallBack(int idx) { SetOrderType(UISettings::eSortOrderType(idx)); }

private:
    /// A key that has no button selects the first.
    void SetOrderValue(uint16_t value);
    void SetOrderType(UISettings::eSortOrderType type);

    Handle<FilterButton> m_ButtonTemplate;
    /// The two rows of keys.
    Handle<Node> m_ButtonParent;
    Handle<Node> m_ButtonParentLow;
    Handle<Node> m_OrderParent;

    std::vector<Handle<FilterButton>> m_OrderKeyButtonList;
    std::vector<Handle<FilterButton>> m_OrderTypeButtonList;
    /// The key of each button.
    std::vector<uint16_t> m_OrderValueList;
    uint16_t m_SortOrderValue = 0;
    UISettings::eSortOrderType m_SortOrderType = UISettings::eSortOrderType::Ascending;
    UISettings::eUsingType_Sort m_UsingType = UISettings::eUsingType_Sort::None;
    Event<> m_OnExecute;
};
