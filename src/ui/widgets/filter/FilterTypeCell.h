#pragma once

// The FilterTypeCell family: FilterButton and FilterTypeCell.

#include "ui/widgets/filter/UISettings.h"

class CustomButton;
class Text;
enum class eText_CommonDB;

/// One choice in the filter or the sort window.
class FilterButton : public Component {
    COMPONENT(FilterButton, Component);

public:
    /// A shown copy of this one, under `parent`.
    Handle<FilterButton> CreateCopy(const Handle<Node>& parent, int idx, std::string_view label, Callback<int> onClick);

    int Idx() const { return m_Idx; }
    void SetDecided(bool isDecided);
    void OnClickCallBack() { m_OnClick(m_Idx); }

private:
    Handle<CustomButton> m_CustomButton;
    int m_Idx = 0;
    Callback<int> m_OnClick;
};

/// The buttons of one category of the filter window.
class FilterTypeCell : public Component {
    COMPONENT(FilterTypeCell, Component);

public:
    static constexpr int ALLBUTTON_IDX = -1;
    static constexpr float ALLBUTTON_WIDTH = 203;

    enum class eCellMode {
        /// Exactly one value, and no All button.
        Choice,
        /// All, or any values.
        Filter,
        /// All, or one value.
        FilterSingleSelect
    };

    /// In title mode the All button stands in an area of its own.
    void Setup(UISettings::eFilterCategory category, eCellMode cellMode, eText_CommonDB titleTextId,
               const std::vector<std::string>& buttonNames, bool titleMode);
    /// Fits the cell's height to its buttons.
    void RebuildLayoutImmdiate();

    // Flags stand for the value buttons, in order; more than there are buttons are ignored.
    void SetAll(bool all);
    void Choice(int idx);
    /// No flag at all means All.
    void SetFilter(const std::vector<bool>& flags);
    void SetForceApply(bool all, const std::vector<bool>& flags);
    void OnClickFilterButtonCallBack(int idx);

    eCellMode CellMode() const { return m_CellMode; }
    UISettings::eFilterCategory GetFilterCategory() const { return m_FilterCategory; }
    eText_CommonDB GeteTextCommon() const { return m_eTextCommon; }
    bool GetFilterFlagAll() const { return m_All; }
    const std::vector<bool>& GetFilterFlags() const { return m_ButtonFlags; }
    std::vector<bool> GetFilterFlagsWithAll() const;

private:
    void CreateButton(int idx, std::string_view label);
    void ShowChoice();

    Handle<FilterButton> m_HeadButtonTemplate;
    Handle<FilterButton> m_BodyButtonTemplate;
    Handle<FilterButton> m_TailButtonTemplate;
    Handle<Node> m_ButtonParent;
    Handle<Node> m_TitleButtonAllParent;
    /// Optional: the area whose height sets the cell's.
    Handle<Node> m_TitleButtonParent;
    Handle<Text> m_TitleText;

    UISettings::eFilterCategory m_FilterCategory{};
    eText_CommonDB m_eTextCommon{};
    /// Value buttons, without All.
    int m_ButtonNum = 0;
    /// All first, when there is one.
    std::vector<Handle<FilterButton>> m_ButtonList;
    bool m_All = false;
    std::vector<bool> m_ButtonFlags;
    eCellMode m_CellMode = eCellMode::Filter;
    bool m_TitleMode = false;
};
