#pragma once

class CustomButton;
class OrbIcon;
class UserMasterOrbData;

/// The party's orb under its page, with arrows that step through the player's orbs and equip each one at once.
class MasterOrbPanel : public Component {
    COMPONENT(MasterOrbPanel, Component);

public:
    void Setup();
    void SetTargetPartyIndex(int partyIndex);
    void ApplyTargetPartyData();
    /// -1 without an orb.
    int64_t GetCurrentMasterOrbManagedID() const;
    /// Both go round, and do nothing while the player has no orb.
    void Prev();
    void Next();
    void OnClickLeftButton() { Prev(); }
    void OnClickRightButton() { Next(); }
    int OrbIndex() const { return m_OrbIndex; }

private:
    void Assign();

    Handle<OrbIcon> m_Icon;
    Handle<CustomButton> m_LeftButton;
    Handle<CustomButton> m_RightButton;
    int m_TargetPartyIndex = 0;
    /// The place of the shown orb in the list below.
    int m_OrbIndex = 0;
    /// The player's orbs, in their display order.
    std::vector<Ref<UserMasterOrbData>> m_UserMasterOrbDatas;
};
