/*
 * Steps through a list of the player's orbs taken once in Setup and writes every step straight to
 * the target party. ApplyTargetPartyData finds the party's orb in that list and sets the place and
 * the icon from it. The arrows move the place, assign the orb found there and then read the party
 * back, so the party's own data decides what is shown. Setup has to come before
 * SetTargetPartyIndex, because the search needs the list.
 */
#include "party/ui/MasterOrbPanel.h"

#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"
#include "party/EditManager.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(MasterOrbPanel, m_Icon, m_LeftButton, m_RightButton);
METHODS(MasterOrbPanel, OnClickLeftButton, OnClickRightButton);

namespace {

Ref<UserBattlePartyData> BattleParty(int index) {
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    return HasIndex(parties, index) ? parties[index] : nullptr;
}

} // namespace

void MasterOrbPanel::Setup() {
    m_UserMasterOrbDatas = UserDataManager::Current().GetSortedUserMasterOrbDatas();
}

void MasterOrbPanel::SetTargetPartyIndex(int partyIndex) {
    m_TargetPartyIndex = partyIndex;
    ApplyTargetPartyData();
}

void MasterOrbPanel::ApplyTargetPartyData() {
    const Ref<UserBattlePartyData> party = BattleParty(m_TargetPartyIndex);
    if (!party) {
        return;
    }
    // A party whose orb is not in the list leaves the previous place and icon as they were.
    const int found = FindIndex(m_UserMasterOrbDatas, [&](const auto& orb) { return orb->OrbID() == party->OrbID(); });
    if (found < 0) {
        return;
    }
    m_OrbIndex = found;
    if (m_Icon) {
        m_Icon->Apply(m_UserMasterOrbDatas[found]->OrbID());
    }
}

int64_t MasterOrbPanel::GetCurrentMasterOrbManagedID() const {
    return HasIndex(m_UserMasterOrbDatas, m_OrbIndex) ? m_UserMasterOrbDatas[m_OrbIndex]->MngID() : -1;
}

void MasterOrbPanel::Prev() {
    const int count = Count(m_UserMasterOrbDatas);
    // Without an orb there is nothing to step to.
    if (count == 0) {
        return;
    }
    // Wraps at the front: with 3 orbs, place 0 goes to 2, and place 2 goes to 1.
    m_OrbIndex = m_OrbIndex - 1 < 0 ? count - 1 : m_OrbIndex - 1;
    Assign();
}

void MasterOrbPanel::Next() {
    const int count = Count(m_UserMasterOrbDatas);
    if (count == 0) {
        return;
    }
    m_OrbIndex = (m_OrbIndex + 1) % count;
    Assign();
}

// Indexes the list unchecked, so callers must first rule out an empty one, as Prev and Next do.
void MasterOrbPanel::Assign() {
    if (const Ref<UserBattlePartyData> party = BattleParty(m_TargetPartyIndex)) {
        GameSystem::Inst()->EditMng()->AssignPartyOrb(party, m_UserMasterOrbDatas[m_OrbIndex]->OrbID());
    }
    ApplyTargetPartyData();
}
