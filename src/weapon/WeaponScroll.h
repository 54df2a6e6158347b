#pragma once

#include "ui/widgets/list/ScrollViewBase.h"

/// The list of the player's weapons.
class WeaponScroll : public ScrollViewBase {
    COMPONENT(WeaponScroll, ScrollViewBase);

public:
    /// Whether a weapon is being chosen for a character.
    bool IsEquipMode() const { return m_IsEquipMode; }
    int FilteredNum() const { return Count(m_ItemDataList); }
    /// Both fill the list again by the saved choice.
    void DoFilter();
    void DoSort();

private:
    bool m_IsEquipMode = false;
};
