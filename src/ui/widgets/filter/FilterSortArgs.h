#pragma once

#include "ui/framework/overlays/OverlayUIPlayerBase.h"
#include "ui/widgets/filter/UISettings.h"

/// What the filter or the sort overlay is opened with: the list, and what to run once the player has decided.
template <class UsingType>
class ListOverlayArg : public OverlayUIArgBase {
public:
    ListOverlayArg(UsingType usingType, Callback<> onExecute)
        : m_UsingType(usingType), m_OnFilterExecute(std::move(onExecute)) {}

    UsingType m_UsingType;
    Callback<> m_OnFilterExecute;
};

class FilterUIArg : public ListOverlayArg<UISettings::eUsingType_Filter> {
public:
    using ListOverlayArg::ListOverlayArg;

    /// For choosing a support character's work; no list asks for it yet.
    bool m_IsSupportTitleSelect = false;
};

using SortUIArg = ListOverlayArg<UISettings::eUsingType_Sort>;
