/*
 * Connects a weapon scroll to the filter and sort overlays. Each open method hands its overlay a
 * callback, and when that runs, the scroll filters or sorts its entries and is refreshed
 * afterwards. Apart from that, LateUpdate rewrites the count every frame from the scroll's
 * filtered number.
 */
#include "ui/widgets/filter/WeaponListFilterSortController.h"

#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/widgets/filter/FilterSortArgs.h"
#include "weapon/WeaponScroll.h"

FIELDS(WeaponListFilterSortController, m_WeaponScroll, m_HaveNumText);
REQUIRED(WeaponListFilterSortController, m_WeaponScroll);
METHODS(WeaponListFilterSortController, OpenFilterWindow, OpenSortWindow);

void WeaponListFilterSortController::OpenFilterWindow() {
    using enum UISettings::eUsingType_Filter;
    // Equip mode has a filter type of its own, whereas sorting uses WeaponList in both modes.
    const auto arg = MakeRef<FilterUIArg>(m_WeaponScroll->IsEquipMode() ? WeaponEquip : WeaponList,
                                          Bind(this, &Self::OnExecuteFilter));
    GameSystem::Inst()->OverlayUIMng()->Open(eOverlaySceneID::Filter, arg);
}

void WeaponListFilterSortController::OpenSortWindow() {
    const auto arg = MakeRef<SortUIArg>(UISettings::eUsingType_Sort::WeaponList, Bind(this, &Self::OnExecuteSort));
    GameSystem::Inst()->OverlayUIMng()->Open(eOverlaySceneID::Sort, arg);
}

void WeaponListFilterSortController::OnExecuteFilter() {
    m_WeaponScroll->DoFilter();
    m_WeaponScroll->Refresh();
}

void WeaponListFilterSortController::OnExecuteSort() {
    m_WeaponScroll->DoSort();
    m_WeaponScroll->Refresh();
}

void WeaponListFilterSortController::LateUpdate() {
    // Not among the REQUIRED fields, so a scene may leave the text out.
    if (m_HaveNumText) {
        m_HaveNumText->SetText(std::to_string(m_WeaponScroll->FilteredNum()));
    }
}
