#pragma once

// The PartyPages family: PartyEditPartyPanelBase passes its slots' touches to the
// scroll through the page's data (PartyPanelData); PartyPanel is a battle party's page and SupportPartyPanel a support
// party's.
// Together they make a party's page on the party scroll.

#include "party/ui/PartyCharaPanels.h"
#include "ui/widgets/party/EnumerationPanel.h"

class PartyScroll;

/// One page's party, its last touched slot, and where its slots' touches go.
class PartyPanelData : public EnumerationPanelData {
public:
    Callback<PartyCharaPanelBase::eButton> m_OnClickCharaPanel;
    Callback<PartyCharaPanelBase::eButton> m_OnHoldCharaPanel;
};

class PartyEditPartyPanelBase;

/// The parts that a page hands to its core, with the scroll that the page belongs to.
struct SharedInstanceExOverrideBase
    : EnumerationPanelCoreGenBaseSharedInstanceEx<SharedInstanceExOverrideBase, PartyEditPartyPanelBase,
                                                  PartyCharaPanelBase> {
    SharedInstanceExOverrideBase& Clone(const SharedInstanceExOverrideBase& source) override {
        EnumerationPanelCoreGenBaseSharedInstanceEx::Clone(source);
        m_PartyScroll = source.m_PartyScroll;
        return *this;
    }

    Handle<PartyScroll> m_PartyScroll;
};

/// Keeps a touched slot as the page's selection and tells the page's data.
class PartyEditPartyPanelBaseCore : public EnumerationPanelCoreGen<PartyEditPartyPanelBase, PartyCharaPanelBase,
                                                                   PartyPanelData, SharedInstanceExOverrideBase> {
public:
    void OnClickCharaPanel(int slotIndex, PartyCharaPanelBase::eButton button);
    void OnHoldCharaPanel(int slotIndex);

    Ref<SharedInstanceExOverrideBase> GetSharedIntance() const override { return m_SharedIntance; }
    void SetSharedIntance(const Ref<SharedInstanceExOverrideBase>& parts) override { m_SharedIntance = parts; }

private:
    Ref<SharedInstanceExOverrideBase> m_SharedIntance;
};

/// A battle party page's core; its slots take the shared record as it is.
class PartyEditPartyPanelCore : public PartyEditPartyPanelBaseCore {};
class PartyEditSupportPartyPanelCore : public PartyEditPartyPanelBaseCore {};

using PartyEditPartyPanelBaseGen =
    EnumerationPanelBaseExGen<PartyEditPartyPanelBase, PartyCharaPanelBase, PartyPanelData, PartyEditPartyPanelBaseCore,
                              SharedInstanceExOverrideBase>;

class PartyEditPartyPanelBase : public PartyEditPartyPanelBaseGen {
    COMPONENT(PartyEditPartyPanelBase, PartyEditPartyPanelBaseGen);

public:
    // From its slots.
    void OnClickCharaPanelChara(int slotIndex);
    void OnClickCharaPanelWeapon(int slotIndex);
    void OnHoldCharaPanelChara(int slotIndex);
    /// Finds the scroll that shows the page, once; false without one.
    bool AcquirePartyScroll();

protected:
    Ref<SharedInstanceExOverrideBase> CreateArgument() override;

    Handle<PartyScroll> m_PartyScroll;
};

class PartyPanel : public PartyEditPartyPanelBase {
    COMPONENT(PartyPanel, PartyEditPartyPanelBase);

protected:
    Ref<PartyEditPartyPanelBaseCore> CreateCore() override { return MakeRef<PartyEditPartyPanelCore>(); }
};

class SupportPartyPanel : public PartyEditPartyPanelBase {
    COMPONENT(SupportPartyPanel, PartyEditPartyPanelBase);

protected:
    Ref<PartyEditPartyPanelBaseCore> CreateCore() override { return MakeRef<PartyEditSupportPartyPanelCore>(); }
};
