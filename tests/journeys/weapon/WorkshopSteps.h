#pragma once

// Steps that the workshop's journeys share.

#include "support/GameJourney.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponScroll.h"

namespace WorkshopSteps {

/// The one step that is not a tap: the header's shortcut to the workshop.
inline void EnterWorkshop(GameJourney& game) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::ShopWeapon);
    game.WaitUntilUncovered("Shop");
}

inline Handle<WeaponListUI> List() {
    const auto root = Node::FindInWorld("Edit_WeaponListUI");
    return root ? root->GetComponent<WeaponListUI>() : nullptr;
}

inline void WaitForList(GameJourney& game) {
    game.WaitUntil("the weapon list", [] { return List() && List()->Step() == WeaponListUI::eStep::Idle; });
}

/// Taps a weapon's cell of the list.
inline void TapWeapon(GameJourney& game, int64_t weaponMngID) {
    WaitForList(game);
    for (const auto& item : List()->Scroll()->GetNode()->GetComponentsInChildren<WeaponScrollItem>()) {
        const auto entry = item->GetItemData().As<WeaponScrollItemData>();
        if (entry && entry->m_WeaponMngID == weaponMngID) {
            game.Tap(Handle<Node>(item->GetNode()));
            return;
        }
    }
    FAIL() << weaponMngID << " is not on show";
}

/// Closes the tips that a screen shows on its first visit.
inline void CloseTips(GameJourney& game) {
    game.WaitUntil("the tips", [&] { return game.CanTouch("TipsWindow/Close"); });
    game.Tap("TipsWindow/Close");
}

} // namespace WorkshopSteps
