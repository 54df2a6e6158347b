#pragma once

#include "platform/ui/events/PointerHandlers.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class ScrollRect;

/// One row of entries that scrolls sideways, with cells only for those in view. A short row is centred.
class HorizontalScrollView : public Component, public IDragHandler {
    COMPONENT(HorizontalScrollView, Component);

public:
    /// A second call starts afresh.
    void Setup();
    /// Destroys the cells.
    void Destroy();
    void AddItem(const Ref<ScrollItemData>& data);
    const std::vector<Ref<ScrollItemData>>& GetDataList() const { return m_DataList; }
    void RemoveAll();
    /// Redraws the shown cells.
    void ForceApply();

    /// 0 is the left end and 1 the right.
    float GetNormalizedPosition();
    void SetNormalizedPosition(float normalizedPosition);

    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void Update() override;

    void UpdateContentRect();
    void UpdateItemWidth();
    void UpdateItemPosition();
    Handle<ScrollItemIcon> GetorCreateInactiveInstance();

    Handle<ScrollRect> m_ScrollRect;
    Handle<ScrollItemIcon> m_ItemTemplate;

    std::vector<Ref<ScrollItemData>> m_DataList;
    std::vector<Handle<ScrollItemIcon>> m_InstList;
    std::vector<Handle<ScrollItemIcon>> m_InactiveInstList;
    std::vector<Handle<ScrollItemIcon>> m_ActiveInstList;
    bool m_IsDirty = false;
    /// Negative until a cell has been measured.
    float m_ItemWidth = -1;
    Handle<Node> m_ViewPort;
    Handle<Node> m_Content;
};
