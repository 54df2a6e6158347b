#pragma once

class Text;
class WeaponScroll;

/// Opens the filter and sort overlays for the weapon list, and counts what the filter leaves.
class WeaponListFilterSortController : public Component {
    COMPONENT(WeaponListFilterSortController, Component);

public:
    void OpenFilterWindow();
    void OpenSortWindow();

private:
    void LateUpdate() override;
    void OnExecuteFilter();
    void OnExecuteSort();

    Handle<WeaponScroll> m_WeaponScroll;
    Handle<Text> m_HaveNumText;
};
