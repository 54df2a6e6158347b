#pragma once

#include "ui/framework/UIGroup.h"
#include "ui/widgets/filter/FilterTypeData.h"

class ScrollRect;

/// Shows a list's saved filter, one cell for each category. Nothing is stored before Decide.
class FilterWindow : public UIGroup {
    COMPONENT(FilterWindow, UIGroup);

public:
    using eCellMode = FilterTypeCell::eCellMode;

    void Setup(UISettings::eUsingType_Filter usingType);
    void Open() override;
    void SetHeaderText(std::string_view text);

    void SetFilter(int typeIndex, bool all, const std::vector<bool>& flags);
    const Handle<FilterTypeCell>& GetFilterType(int typeIndex) const { return m_CellList.at(typeIndex); }
    std::vector<bool> GetFilterFlag(int typeIndex) const { return GetFilterType(typeIndex)->GetFilterFlagsWithAll(); }
    /// The first selected value button, or 0.
    int GetFirstChoice(int typeIndex) const;

    /// Raised once the choice is saved, before the window closes.
    Event<>& OnExecute() { return m_OnExecute; }
    void OnClickDecideButtonCallBack();
    void OnClickDefaultButtonCallBack();

private:
    /// The stored choice of one category.
    struct StoredChoice {
        bool all = false;
        std::vector<bool> flags;
    };

    void LateUpdate() override;

    void AddCell(const FilterTypeData& type);
    void ShowStoredChoice(int typeIndex);
    void LayOutCells();
    std::vector<StoredChoice> TakeSnapshot() const;
    void Restore(const std::vector<StoredChoice>& snapshot) const;
    void StoreCells() const;
    /// False when it would leave a list of furniture empty.
    bool CheckFilterResult() const;

    Handle<FilterTypeCell> m_CellTemplate;
    Handle<FilterTypeCell> m_CellContentTitleTemplate;
    Handle<ScrollRect> m_Scroll;
    Handle<Text> m_HeaderText;

    /// Both by type index.
    std::vector<FilterTypeData> m_TypeList;
    std::vector<Handle<FilterTypeCell>> m_CellList;
    bool m_IsDirty = false;
    UISettings::eUsingType_Filter m_UsingType = UISettings::eUsingType_Filter::None;
    Event<> m_OnExecute;
};
