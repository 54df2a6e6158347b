#pragma once

#include "platform/scene/Component.h"

/// An entry of an InfiniteScroll.
class InfiniteScrollItemData {
public:
    virtual ~InfiniteScrollItemData() = default;
};

/// A page of an InfiniteScroll, which shows one entry after another.
class InfiniteScrollItem : public Component {
    COMPONENT(InfiniteScrollItem, Component);

public:
    virtual void Setup() {}
    virtual void Apply(const Ref<InfiniteScrollItemData>& data) { m_Data = data; }
    virtual void Destroy() {}

protected:
    Ref<InfiniteScrollItemData> m_Data;
};

/// A row of pages, shown one at a time.
class InfiniteScroll : public Component {
    COMPONENT(InfiniteScroll, Component);

public:
    void Setup();
    void AddItem(const Ref<InfiniteScrollItemData>& data);
    /// Draws the shown pages again.
    void ForceApply();
    void Destroy();

private:
    Handle<InfiniteScrollItem> m_ItemTemplate;
    /// After a drag it snaps to a page.
    bool m_Adjust = false;
};
