/*
 * Fills a list of rows with the members of a battle party, a support party or a list of
 * supporters. Each entry point finds its data, takes rows from GetOrCreateInst in order from 0,
 * shows and fills them, and ends by hiding the rows left over. The rows in m_InstList are shared
 * by the three, so whichever ran last decides what is seen.
 */
#include "party/ui/PartyEditPartyDetailGroup.h"

#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"
#include "data/player/UserSupportData.h"
#include "party/ui/PartyDetailCharaPanel.h"

FIELDS(PartyEditPartyDetailGroup, m_PanelTemplate, m_PanelParent);
REQUIRED(PartyEditPartyDetailGroup, m_PanelTemplate, m_PanelParent);

namespace {

// A template because battle and support parties are lists of different types. It gives none for an
// id that no party has, and the callers then show no party rows.
template <class Party>
Ref<Party> FindByMngID(const std::vector<Ref<Party>>& parties, int64_t mngID) {
    for (const Ref<Party>& party : parties) {
        if (party->MngID() == mngID) {
            return party;
        }
    }
    return nullptr;
}

/// A row of one of the player's own characters, from a slot's ids.
void ApplyOwn(const Handle<PartyDetailCharaPanel>& row, const UserPartyData& party, int slot,
              const Ref<UserMasterOrbData>& orb) {
    const UserDataManager& player = UserDataManager::Current();
    const int64_t charaMngID = party.GetMemberAt(slot);
    // The ability data is looked up by the character's id, not the slot's, so it follows the
    // character from party to party.
    row->Apply(player.GetUserCharaData(charaMngID), player.GetUserWpnData(party.GetWeaponAt(slot)), orb,
               player.GetUserAbilityDataFromCharaMngID(charaMngID));
}

} // namespace

Handle<PartyDetailCharaPanel> PartyEditPartyDetailGroup::GetOrCreateInst(int idx) {
    // At most one row is added per call. With two rows, asking for index 2 makes the third; asking
    // for index 4 would also add just one, and at() would throw.
    if (idx >= Count(m_InstList)) {
        const Handle<Node> node = m_PanelTemplate->GetNode()->Clone(m_PanelParent);
        // The copy is switched on explicitly, so the template itself can stay inactive in the
        // layout.
        node->SetActive(true);
        m_InstList.push_back(node->GetComponent<PartyDetailCharaPanel>());
    }
    return m_InstList.at(idx);
}

// After a party of seven rows, one of five hides rows 5 and 6 and leaves them in the list for
// reuse.
void PartyEditPartyDetailGroup::HideRowsFrom(int idx) {
    // Rows are kept for the next party; those it does not reach are hidden, lest they show the last one's members.
    for (int row = idx; row < Count(m_InstList); ++row) {
        m_InstList[row]->GetNode()->SetActive(false);
    }
}

void PartyEditPartyDetailGroup::ApplyUserBattleParty(int64_t partyMngId, int orbId,
                                                     const Ref<UserSupportData>& support) {
    const UserDataManager& player = UserDataManager::Current();
    const auto party = FindByMngID(player.UserBattlePartyDatas(), partyMngId);
    const auto orb = player.GetUserMasterOrbData(orbId);
    int row = 0;
    if (party) {
        // Rows go by slot, so a slot without a character still takes its row and the rows below
        // keep their places.
        for (; row < party->GetSlotNum(); ++row) {
            const auto panel = GetOrCreateInst(row);
            // A reused row may have been hidden by an earlier, shorter party.
            panel->GetNode()->SetActive(true);
            ApplyOwn(panel, *party, row, orb);
        }
    }
    if (support) {
        // The counter stands just past the party's last slot. For five slots the supporter gets
        // row 5 and hiding starts at 6; if the party was not found, the supporter gets row 0.
        const auto panel = GetOrCreateInst(row++);
        panel->GetNode()->SetActive(true);
        panel->Apply(support, orb);
    }
    HideRowsFrom(row);
}

void PartyEditPartyDetailGroup::ApplyUserSupportParty(int64_t supportPartyMngId) {
    const auto party = FindByMngID(UserDataManager::Current().UserSupportPartyDatas(), supportPartyMngId);
    int row = 0;
    if (party) {
        for (; row < party->GetSlotNum(); ++row) {
            const auto panel = GetOrCreateInst(row);
            panel->GetNode()->SetActive(true);
            // Support parties are shown without a master orb.
            ApplyOwn(panel, *party, row, nullptr);
        }
    }
    HideRowsFrom(row);
}

void PartyEditPartyDetailGroup::ApplySupportPartyList(const std::vector<Ref<UserSupportData>>& list) {
    int row = 0;
    for (; row < Count(list); ++row) {
        const auto panel = GetOrCreateInst(row);
        panel->GetNode()->SetActive(true);
        panel->Apply(list[row], nullptr);
    }
    // An empty list hides every row.
    HideRowsFrom(row);
}
