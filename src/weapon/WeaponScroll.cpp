#include "weapon/WeaponScroll.h"

FIELDS(WeaponScroll, m_IsEquipMode);

void WeaponScroll::DoFilter() {
    Unbuilt("weapon list");
}

void WeaponScroll::DoSort() {
    Unbuilt("weapon list");
}
