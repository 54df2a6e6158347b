#pragma once

// The PartyEditMainGroup family: PartyEditMainGroupBase holds the party scroll and
// the name panel; PartyEditMainGroup adds the battle parties' control panel, the supporter's slot and the recommended
// party. The support parties' group is SupportEditMainGroup.
// Together they make the page area of the party screens.

#include "party/ui/PartyEditUIBase.h"
#include "ui/framework/UIGroup.h"

class CharacterDataWrapperBase;
class EquipWeaponPartyMemberController;
class PartyEditControlPanel;
class PartyEditPartyNamePanel;
class PartyPanelData;
class PartyScroll;

class PartyEditMainGroupBase : public UIGroup {
    COMPONENT(PartyEditMainGroupBase, UIGroup);

public:
    using eMode = PartyEditUIBase::eMode;

    /// The scroll's events reach the owner from the first Setup on, once.
    virtual void Setup(eMode mode, const Handle<PartyEditUIBase>& ownerUI, int startPartyIndex,
                       const Ref<EquipWeaponPartiesController>& parties);
    /// Tears the scroll down.
    virtual void Destroy();
    virtual void OnChangePage() {}

    int SelectPartyIndex() const;
    int64_t SelectPartyMngID() const;
    /// None without a scroll.
    Ref<EquipWeaponPartyMemberController> SelectPartyChara() const;
    int SelectCharaIndex() const;
    int64_t SelectCharaMngID() const;
    Ref<PartyPanelData> GetPartyData(int index) const;
    Ref<PartyPanelData> GetSelectedPartyData() const;
    std::string GetSelectedPartyName() const;
    std::string GetPartyName(int partyIndex) const;
    void SetPartyName(const std::string& name);
    int HowManyChildPanelAllChildren() const;
    /// The parties as they stand now, on every page.
    void Refresh();
    void SetOpenNameChangeButtonInteractive(bool interactive);
    void ForceReleaseDrag();
    eMode Mode() const { return m_Mode; }
    const Handle<PartyScroll>& Scroll() const { return m_Scroll; }

protected:
    /// The parties to show, made afresh.
    virtual Ref<EquipWeaponPartiesController> GetPartyCtrl() = 0;
    static bool IsGameAvailable();

    Handle<PartyScroll> m_Scroll;
    Handle<PartyEditPartyNamePanel> m_PartyNamePanel;
    Handle<PartyEditUIBase> m_OwnerUI;
    eMode m_Mode = eMode::Edit;
    Ref<EquipWeaponPartiesController> m_Parties;
    bool m_AddScrollCallback = false;
};

class PartyEditMainGroup : public PartyEditMainGroupBase {
    COMPONENT(PartyEditMainGroup, PartyEditMainGroupBase);

public:
    void Setup(eMode mode, const Handle<PartyEditUIBase>& ownerUI, int startPartyIndex,
               const Ref<EquipWeaponPartiesController>& parties) override;
    void OnChangePage() override;

    /// What each party shows in its sixth slot.
    void SetSupportCharaDataWrapper(const Ref<CharacterDataWrapperBase>& source) { m_SupportCharaDataWrapper = source; }
    void OpenRecommendedOrganizationButton();
    /// Fills the page's party with the proposal of the recommended-party filter.
    void ExecuteRecommended();
    void UpdateUseStamina();
    int64_t GetCurrentMasterOrbManagedId() const;
    void UpdateMasterOrb();
    const Handle<PartyEditControlPanel>& ControlPanel() const { return m_ControlPanel; }

protected:
    Ref<EquipWeaponPartiesController> GetPartyCtrl() override;

private:
    Handle<PartyEditControlPanel> m_ControlPanel;
    Ref<CharacterDataWrapperBase> m_SupportCharaDataWrapper;
};
