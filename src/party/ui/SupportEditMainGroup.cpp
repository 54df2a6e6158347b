/*
 * Prepares the support parties' page area for editing or viewing. Setup settles the start page and
 * the controller, passes both to the base class, and then matches the scroll, name change button,
 * reset button and message to the mode. After that, OnChangePage keeps the reset button in step
 * with the selected party.
 */
#include "party/ui/SupportEditMainGroup.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "growth/EditUtility.h"
#include "party/ui/PartyScroll.h"
#include "party/view/PartiesControllers.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(SupportEditMainGroup, m_Message, m_ResetButton);

void SupportEditMainGroup::Setup(eMode mode, const Handle<PartyEditUIBase>& ownerUI, int startPartyIndex,
                                 const Ref<EquipWeaponPartiesController>& parties) {
    if (!IsGameAvailable()) {
        return;
    }
    const auto game = GameSystem::Inst();
    // A negative index asks for the page remembered in the global parameters: -1 with a remembered
    // 3 opens page 3, while 0 stays 0.
    if (startPartyIndex < 0) {
        startPartyIndex = game->GlobalParam()->SelectedSupportPartyIndex();
    }
    // A caller's own controller wins; GetPartyCtrl only fills in when none was given.
    PartyEditMainGroupBase::Setup(mode, ownerUI, startPartyIndex, parties ? parties : GetPartyCtrl());
    const bool editable = mode != eMode::View;
    m_Scroll->SetPageSignalActive(editable);
    SetOpenNameChangeButtonInteractive(editable);
    OptionalPart::Show(m_ResetButton, editable);
    const DatabaseManager& db = *game->DbMng();
    switch (mode) {
    case eMode::Edit:
        m_Scroll->SetEditMode(PartyScroll::eMode::Edit);
        OptionalPart::Write(m_Message, db.GetTextCommon(eText_CommonDB::SupportEditMessage));
        break;
    case eMode::View:
        m_Scroll->SetEditMode(PartyScroll::eMode::View);
        OptionalPart::Write(m_Message, db.GetTextCommon(eText_CommonDB::SupportEditFriendSupportMessage));
        break;
    default: break;
    }
}

Ref<EquipWeaponPartiesController> SupportEditMainGroup::GetPartyCtrl() {
    return MakeRef<EquipWeaponManagedSupportPartiesController>()->SetupEx();
}

void SupportEditMainGroup::OnChangePage() {
    // An empty party has nothing to reset, so its button stays visible but cannot be pressed.
    if (m_ResetButton) {
        m_ResetButton->SetInteractable(!EditUtility::IsEmptySupportParty(SelectPartyIndex()));
    }
}
