#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"
#include "ui/widgets/party/EnumerationCharaPanel.h"

// An adapter is the component on a slot's template. It gets its core at Setup, and does nothing before that. A screen
// derives its own, to report touches to its page and to make a core of its own.

/// One member's slot on a party's page.
class EnumerationCharaPanelAdapter : public Component {
    COMPONENT(EnumerationCharaPanelAdapter, Component);

public:
    virtual void Setup(const Handle<Component>& page);
    virtual void Destroy();
    void SetMode(EnumerationCharaPanelBase::eMode mode);
    void Apply(const Ref<EquipWeaponPartyMemberController>& member);
    int GetSlotIndex() const { return m_Core ? m_Core->GetSlotIndex() : -1; }
    const Handle<Component>& GetParent() const { return m_Parent; }

protected:
    virtual Ref<EnumerationCharaPanel> CreateCore() { return MakeRef<EnumerationCharaPanel>(); }

private:
    EnumerationCharaPanelBase::SharedInstance m_SerializedConstructInstances;
    Handle<Component> m_Parent;
    Ref<EnumerationCharaPanel> m_Core;
};

/// The same as the cell of a list.
class EnumerationCharaPanelScrollItemIconAdapter : public ScrollItemIcon {
    COMPONENT(EnumerationCharaPanelScrollItemIconAdapter, ScrollItemIcon);

public:
    virtual void Setup(const Handle<Component>& page);
    void Destroy() override;
    void SetMode(EnumerationCharaPanelBase::eMode mode);
    virtual void Apply(const Ref<EquipWeaponPartyMemberController>& member);
    virtual void ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>& row);

protected:
    virtual Ref<EnumerationCharaPanelScrollItemIcon> CreateCore() {
        return MakeRef<EnumerationCharaPanelScrollItemIcon>();
    }

    Handle<Component> m_Parent;

private:
    EnumerationCharaPanelBase::SharedInstance m_SerializedConstructInstances;
    Ref<EnumerationCharaPanelScrollItemIcon> m_Core;
};
