#pragma once

#include "ui/framework/UIGroup.h"

class PartyDetailCharaPanel;
class UserSupportData;

/// The statistics of a party's members, one row each, as a battle would compute them. Rows are made as needed and kept.
class PartyEditPartyDetailGroup : public UIGroup {
    COMPONENT(PartyEditPartyDetailGroup, UIGroup);

public:
    /// With `support` one more row after the party's.
    void ApplyUserBattleParty(int64_t partyMngId, int orbId, const Ref<UserSupportData>& support);
    void ApplyUserSupportParty(int64_t supportPartyMngId);
    void ApplySupportPartyList(const std::vector<Ref<UserSupportData>>& list);
    /// Asked for in rising order from 0.
    Handle<PartyDetailCharaPanel> GetOrCreateInst(int idx);
    const std::vector<Handle<PartyDetailCharaPanel>>& Rows() const { return m_InstList; }

private:
    /// Rows past those that were applied show the previous party's members no more.
    void HideRowsFrom(int idx);

    Handle<PartyDetailCharaPanel> m_PanelTemplate;
    Handle<Node> m_PanelParent;
    std::vector<Handle<PartyDetailCharaPanel>> m_InstList;
};
