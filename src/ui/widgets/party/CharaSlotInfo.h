#pragma once

#include "ui/widgets/icons/WeaponIconWithFrame.h"

class EquipWeaponPartyMemberController;
class GachaDetailDropListItemDataController;

/// The base of the character information panel: what draws the character in a slot.
class CharaSlotInfo : public Component {
    COMPONENT(CharaSlotInfo, Component);

public:
    virtual void Setup() = 0;
    virtual void Destroy() = 0;
    virtual void SetStateWeaponIconMode(WeaponIconWithFrame::eMode mode) = 0;
    // Either argument may be empty.
    virtual void Apply(const Ref<EquipWeaponPartyMemberController>& member) = 0;
    virtual void ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>& row) = 0;
};
