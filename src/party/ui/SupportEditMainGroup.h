/*
 * Adapts the shared party page area to support parties by overriding its setup, its page change
 * and its default controller.
 */
#pragma once

#include "party/ui/PartyEditMainGroup.h"

class CustomButton;
class Text;

/// The support parties' page area, with its message and the reset button.
class SupportEditMainGroup : public PartyEditMainGroupBase {
    COMPONENT(SupportEditMainGroup, PartyEditMainGroupBase);

public:
    void Setup(eMode mode, const Handle<PartyEditUIBase>& ownerUI, int startPartyIndex,
               const Ref<EquipWeaponPartiesController>& parties) override;
    void OnChangePage() override;
    const Handle<CustomButton>& ResetButton() const { return m_ResetButton; }

protected:
    Ref<EquipWeaponPartiesController> GetPartyCtrl() override;

private:
    // Both parts may be left unset: Setup reaches them through OptionalPart, and OnChangePage
    // tests the button first.
    Handle<Text> m_Message;
    Handle<CustomButton> m_ResetButton;
};
