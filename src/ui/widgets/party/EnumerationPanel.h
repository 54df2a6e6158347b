#pragma once

// The EnumerationPanel family: EnumerationPanelBase and EnumerationPanelScrollItemIconBase.

#include "ui/widgets/party/EnumerationPanelCore.h"

// A page gets its core at Setup, and does nothing before that. A screen derives its own page from one of the ExGen
// templates, naming its slot, data, core and record, and makes its core in CreateCore.

/// A record for a page's core: the layout's parts, which take the place of the record's own, and the page.
template <class Record, class Page>
Ref<Record> MakeEnumerationPanelArgument(Page* page, Record& serialized, const Handle<Node>& charaPanelTemplate,
                                         const Handle<Node>& charaPanelParent) {
    if (charaPanelTemplate) {
        serialized.m_CharaPanelTemplate = charaPanelTemplate;
    }
    if (charaPanelParent) {
        serialized.m_CharaPanelParent = charaPanelParent;
    }
    const auto argument = MakeRef<Record>();
    argument->parent = Handle<Page>(page);
    argument->Clone(serialized);
    return argument;
}

/// What both kinds of page do with their core, on top of `PageBase`, which holds the parts that a layout sets.
template <class PageBase, class ThisType, class CoreType, class SetupArgumentType>
class EnumerationPanelHost : public PageBase {
public:
    void SetEditMode(EnumerationPanelCoreBase::eMode mode) {
        if (m_Core) {
            m_Core->SetEditMode(mode);
        }
    }
    const Ref<CoreType>& GetCore() const { return m_Core; }

protected:
    virtual Ref<CoreType> CreateCore() = 0;
    /// A record with the layout's parts, for the core.
    virtual Ref<SetupArgumentType> CreateArgument() {
        return MakeEnumerationPanelArgument(static_cast<ThisType*>(this), m_SerializedConstructInstances,
                                            this->m_CharaPanelTemplate, this->m_CharaPanelParent);
    }
    void SetupCore() {
        m_Core = CreateCore();
        m_SharedInstance = CreateArgument();
        m_Core->Setup(m_SharedInstance);
    }
    void ApplyCore(const Ref<EnumerationPanelData>& data) {
        if (m_Core) {
            m_Core->Apply(data);
        }
    }
    void DestroyCore() {
        if (m_Core) {
            m_Core->Destroy();
        }
    }
    void Update() override {
        if (m_Core) {
            m_Core->Update();
        }
    }

    /// A screen's own parts, which a screen's page lists among its fields.
    SetupArgumentType m_SerializedConstructInstances;
    Ref<CoreType> m_Core;
    Ref<SetupArgumentType> m_SharedInstance;
};

/// A party as a page of a looping scroll. It holds the parts that a layout sets.
class EnumerationPanelBase : public InfiniteScrollItem {
    COMPONENT(EnumerationPanelBase, InfiniteScrollItem);

public:
    int GetPartyIndex() const { return DataIdx(); }

protected:
    Handle<Node> m_CharaPanelTemplate;
    /// The page itself, when it is not set.
    Handle<Node> m_CharaPanelParent;
};

template <class ThisType, class CharaPanelType, class BasedDataType, class CoreType, class SetupArgumentType>
class EnumerationPanelBaseExGen
    : public EnumerationPanelHost<EnumerationPanelBase, ThisType, CoreType, SetupArgumentType> {
public:
    void Setup() override {
        InfiniteScrollItem::Setup();
        this->SetupCore();
    }
    void Apply(const Ref<InfiniteScrollItemData>& data) override {
        InfiniteScrollItem::Apply(data);
        this->ApplyCore(data.template As<EnumerationPanelData>());
    }
    void Destroy() override {
        this->DestroyCore();
        InfiniteScrollItem::Destroy();
    }
};

/// A page that stands alone and shows its slots in a list. It holds the parts that a layout sets.
class EnumerationPanelScrollItemIconBase : public Component {
    COMPONENT(EnumerationPanelScrollItemIconBase, Component);

protected:
    Handle<Node> m_CharaPanelTemplate;
    Handle<Node> m_CharaPanelParent;
};

template <class ThisType, class CharaPanelType, class BasedDataType, class CoreType, class SetupArgumentType>
class EnumerationPanelScrollItemIconBaseExGen
    : public EnumerationPanelHost<EnumerationPanelScrollItemIconBase, ThisType, CoreType, SetupArgumentType> {
public:
    static constexpr int INSTANTIATE_PER_FRAME = 6;

    virtual void Setup() { this->SetupCore(); }
    virtual void Destroy() { this->DestroyCore(); }
    virtual void Apply(const Ref<EnumerationPanelData>& data) { this->ApplyCore(data); }
};

template <class ThisType, class CharaPanelType, class BasedDataType, class CoreType, class SetupArgumentType>
class EnumerationPanelScrollItemIconGen
    : public EnumerationPanelScrollItemIconBaseExGen<ThisType, CharaPanelType, BasedDataType, CoreType,
                                                     SetupArgumentType> {};

/// The record of a party's page, to which a screen's own record adds its parts.
template <class ThisType, class ParentType, class CharaPanelType>
struct EnumerationPanelCoreGenBaseSharedInstanceEx
    : EnumerationPanelCoreBase::SharedInstanceBaseExGen<ThisType, ParentType, CharaPanelType> {};
/// The record of a page that shows its slots in a list.
template <class ThisType, class ParentType, class CharaPanelType>
struct EnumerationPanelScrollItemIconCoreGenSharedInstanceEx
    : EnumerationPanelCoreBase::SharedInstanceBaseExGen<ThisType, ParentType, CharaPanelType> {};
