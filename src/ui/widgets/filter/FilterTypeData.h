#pragma once

#include "ui/widgets/filter/FilterTypeCell.h"

class eTitleTypeConverter;

/// How the filter window shows one category.
struct FilterTypeData {
    /// None for a category that has no cell. The title cell has a button for each work of `titles`, in its order.
    static std::optional<FilterTypeData> Of(UISettings::eFilterCategory category, const eTitleTypeConverter& titles);

    UISettings::eFilterCategory m_FilterCategory{};
    FilterTypeCell::eCellMode m_CellMode = FilterTypeCell::eCellMode::Filter;
    /// For many buttons, which take several rows.
    bool m_ContentTitleMode = false;
    /// The cell's title.
    eText_CommonDB m_eTextCommon{};
    /// Of each value button: its label, and the category's value that it stands for.
    std::vector<std::string> m_ButtonNames;
    std::vector<int> m_ButtonValues;
};
