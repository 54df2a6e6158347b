#pragma once

// The EnumerationCharaPanelAdapter family: EnumerationCharaPanelAdapterBase, EnumerationCharaPanelAdapter,
// EnumerationCharaPanelAdapterConst, EnumerationCharaPanelScrollItemIconAdapterBase and
// EnumerationCharaPanelScrollItemIconAdapter.

#include "ui/widgets/list/ScrollItemIcon.h"
#include "ui/widgets/party/EnumerationCharaPanel.h"

class EnumerationPanelBase;
class EnumerationPanelScrollItemIconBase;

// An adapter is the component on a slot's template. It gets its core at Setup, and does nothing before that. A screen
// derives its own from EnumerationCharaPanelAdapterExGen, to report touches to its page, and may make a core of its
// own.

/// The parts of a party's slot. Those set here take the place of the record's.
class EnumerationCharaPanelAdapterBase : public Component {
    COMPONENT(EnumerationCharaPanelAdapterBase, Component);

public:
    virtual void Destroy() = 0;
    /// The page, once set up.
    virtual Handle<EnumerationPanelBase> GetParent() const = 0;
    virtual void SetMode(EnumerationCharaPanelBase::eMode mode) = 0;

protected:
    /// The record with the parts that are set on the adapter written in.
    EnumerationCharaPanelBase::SharedInstance CollectParts() const;

    Handle<Node> m_DataContent;
    Handle<CharaSlotInfo> m_CharaInfo;
    Handle<Node> m_Blank;
    Handle<Node> m_EmptyObj;
    Handle<Node> m_FriendObj;
    Handle<Node> m_NpcOnlyObj;
    EnumerationCharaPanelBase::SharedInstance m_SerializedConstructInstances;
};

/// An adapter that makes a core of its type.
template <class CoreType>
class EnumerationCharaPanelAdapterBaseExGen : public EnumerationCharaPanelAdapterBase {
public:
    void Destroy() override {
        if (m_Core) {
            m_Core->Destroy();
        }
    }
    void SetMode(EnumerationCharaPanelBase::eMode mode) override {
        if (m_Core) {
            m_Core->SetMode(mode);
        }
    }

protected:
    virtual Ref<CoreType> CreateCore() { return MakeRef<CoreType>(); }

    Ref<CoreType> m_Core;
};

/// One member's slot on a party's page.
class EnumerationCharaPanelAdapter : public EnumerationCharaPanelAdapterBaseExGen<EnumerationCharaPanel> {
    COMPONENT(EnumerationCharaPanelAdapter, EnumerationCharaPanelAdapterBaseExGen<EnumerationCharaPanel>);

public:
    void Apply(const Ref<EquipWeaponPartyMemberController>& member);
    /// -1 before Setup, and without a member.
    int GetSlotIndex() const { return m_Core ? m_Core->GetSlotIndex() : -1; }

protected:
    virtual Ref<EnumerationCharaPanelStandardSharedInstance> CreateArgument();

    Ref<EnumerationCharaPanelStandardSharedInstance> m_SharedInstance;
};

/// A party's slot on a page of the type `ParentType`.
template <class ParentType>
class EnumerationCharaPanelAdapterExGen : public EnumerationCharaPanelAdapter {
public:
    virtual void Setup(const Handle<ParentType>& page) {
        m_Core = CreateCore();
        m_Parent = page;
        m_SharedInstance = CreateArgument();
        m_Core->Setup(m_SharedInstance);
    }
    Handle<EnumerationPanelBase> GetParent() const override { return m_Parent; }

protected:
    Handle<ParentType> m_Parent;
};

/// A party's slot that is given its member at Setup, and shows that one.
class EnumerationCharaPanelAdapterConst : public EnumerationCharaPanelAdapterBaseExGen<EnumerationCharaPanelConst> {
    COMPONENT(EnumerationCharaPanelAdapterConst, EnumerationCharaPanelAdapterBaseExGen<EnumerationCharaPanelConst>);

public:
    void Apply() {
        if (m_Core) {
            m_Core->Apply();
        }
    }
    int GetSlotIndex() const { return m_Core ? m_Core->GetSlotIndex() : -1; }

protected:
    virtual Ref<EnumerationCharaPanelStandardSharedInstance>
    CreateArgument(const Ref<EquipWeaponPartyMemberController>& member);

    Ref<EnumerationCharaPanelStandardSharedInstance> m_SharedInstance;
};

template <class ParentType>
class EnumerationCharaPanelAdapterConstExGen : public EnumerationCharaPanelAdapterConst {
public:
    virtual void Setup(const Handle<ParentType>& page, const Ref<EquipWeaponPartyMemberController>& member) {
        m_Core = CreateCore();
        m_Parent = page;
        m_SharedInstance = CreateArgument(member);
        m_Core->Setup(m_SharedInstance);
    }
    Handle<EnumerationPanelBase> GetParent() const override { return m_Parent; }

protected:
    Handle<ParentType> m_Parent;
};

/// A slot as the cell of a list; it has no object for guests.
class EnumerationCharaPanelScrollItemIconAdapterBase : public ScrollItemIcon {
    COMPONENT(EnumerationCharaPanelScrollItemIconAdapterBase, ScrollItemIcon);

public:
    void Destroy() override;
    virtual void Setup(const Handle<EnumerationPanelScrollItemIconBase>& page);
    virtual void Apply(const Ref<EquipWeaponPartyMemberController>& member);
    virtual void ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>& row);
    void SetMode(EnumerationCharaPanelBase::eMode mode);
    const Handle<EnumerationPanelScrollItemIconBase>& GetParent() const { return m_Parent; }

protected:
    virtual Ref<EnumerationCharaPanelScrollItemIcon> CreateCore() {
        return MakeRef<EnumerationCharaPanelScrollItemIcon>();
    }
    virtual Ref<EnumerationCharaPanelScrollItemIconSharedInstance> CreateArgument();

    Handle<Node> m_DataContent;
    Handle<CharaSlotInfo> m_CharaInfo;
    Handle<Node> m_Blank;
    Handle<Node> m_EmptyObj;
    Handle<Node> m_FriendObj;
    EnumerationCharaPanelBase::SharedInstance m_SerializedConstructInstances;
    Handle<EnumerationPanelScrollItemIconBase> m_Parent;
    Ref<EnumerationCharaPanelScrollItemIcon> m_Core;
    Ref<EnumerationCharaPanelScrollItemIconSharedInstance> m_SharedInstance;
};

class EnumerationCharaPanelScrollItemIconAdapter : public EnumerationCharaPanelScrollItemIconAdapterBase {
    COMPONENT(EnumerationCharaPanelScrollItemIconAdapter, EnumerationCharaPanelScrollItemIconAdapterBase);
};
