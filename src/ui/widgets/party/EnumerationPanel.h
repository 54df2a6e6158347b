#pragma once

#include "ui/widgets/party/EnumerationPanelCore.h"

// A page gets its core at Setup, and does nothing before that. A screen derives its own page, to make a core of its own.

/// A party as a page of a looping scroll.
class EnumerationPanelBase : public InfiniteScrollItem {
    COMPONENT(EnumerationPanelBase, InfiniteScrollItem);

public:
    void Setup() override;
    void Apply(const Ref<InfiniteScrollItemData>& data) override;
    void Destroy() override;
    void SetEditMode(EnumerationPanelCoreBase::eMode mode);
    int GetPartyIndex() const { return DataIdx(); }

protected:
    virtual Ref<EnumerationPanelCoreBase> CreateCore() { return MakeRef<EnumerationPanelCoreGen>(); }
    void Update() override;

    Ref<EnumerationPanelCoreBase> m_Core;

private:
    Handle<Node> m_CharaPanelTemplate;
    Handle<Node> m_CharaPanelParent;
};

/// A page that stands alone, and shows its slots in a list.
class EnumerationPanelScrollItemIconBase : public Component {
    COMPONENT(EnumerationPanelScrollItemIconBase, Component);

public:
    virtual void Setup();
    virtual void Apply(const Ref<EnumerationPanelData>& data);
    virtual void Destroy();
    void SetEditMode(EnumerationPanelCoreBase::eMode mode);

protected:
    virtual Ref<EnumerationPanelScrollItemIconCoreGen> CreateCore() = 0;
    void Update() override;

    Ref<EnumerationPanelScrollItemIconCoreGen> m_Core;

private:
    Handle<Node> m_CharaPanelTemplate;
    Handle<Node> m_CharaPanelParent;
};
