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

using FilterUIArg = ListOverlayArg<UISettings::eUsingType_Filter>;
using SortUIArg = ListOverlayArg<UISettings::eUsingType_Sort>;
