#pragma once

#include "platform/ui/events/PointerHandlers.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class Scrollbar;
class ScrollRect;

/// An upright grid of any number of entries, shown by only as many cells as cover its view. Changes made by code are
/// laid out once, late in the frame.
class ScrollViewBase : public Component, public IDragHandler {
    COMPONENT(ScrollViewBase, Component);

public:
    static constexpr float VERTICAL_SCROLLBAR_MINHEIGHT = 32;

    /// One cell of the pool, and the place in the grid that it has.
    struct DispItem {
        int m_Idx = 0;
        int m_PositionX = 0;
        int m_PositionY = 0;
        Handle<ScrollItemIcon> m_ItemIconObject;
        bool m_Visible = false;
    };

    /// Once, before any entry is added, and when the view has its height: that fixes the size of the pool.
    virtual void Setup();
    virtual void AddItem(const Ref<ScrollItemData>& item);
    std::vector<Ref<ScrollItemData>>& GetDataList() { return m_ItemDataList; }
    /// For a list of a great many: `count` entries that `entryAt` makes only as a cell comes to show them, in place of
    /// the data list, which it empties. Until RemoveAllData or RemoveAll.
    void SetDataSource(int count, std::function<Ref<ScrollItemData>(int idx)> entryAt);
    /// Of the data list, or of the source.
    int EntryCount() const { return m_EntryAt ? m_SourceCount : Count(m_ItemDataList); }
    /// Drops the entries and goes to the top. The cells stay, for the next filling.
    void RemoveAllData();
    /// Drops the entries and destroys the cells.
    virtual void RemoveAll();
    virtual void Destroy() { RemoveAll(); }

    /// Lays all cells out afresh: for when the entries were reordered or replaced.
    void Refresh();
    /// Redraws the shown cells at once: for when entries changed in place.
    void ForceApply();

    /// In units from the top.
    float GetScrollValue() const;
    void SetScrollValue(float value);
    /// Brings that row to the top, as soon as the list is long enough to scroll.
    void SetScrollValueFromIdx(int idx);
    /// 1 is the top and 0 the bottom.
    virtual void SetScrollNormalizedPosition(float position);

    /// Cells of the pool, in the order of their creation; none past its end.
    Handle<ScrollItemIcon> GetItemInst(int idx) const;
    std::vector<Handle<ScrollItemIcon>> GetItemInstAll() const;

    virtual void RebuildScroll();
    virtual void UpdateItemPosition();
    void CalcViewItemMax();

    virtual void OnClickIconCallBack(const Handle<ScrollItemIcon>& /*icon*/) {}
    virtual void OnHoldIconCallBack(const Handle<ScrollItemIcon>& /*icon*/) {}

    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void LateUpdate() override;

    virtual void InstantiateItem();
    /// A cell of the grid's size, held at its top-left corner: for the pool, and for cells that a subclass places
    /// itself.
    Handle<ScrollItemIcon> InstantiateCell(const Handle<ScrollItemIcon>& cellTemplate);
    virtual void HideItem(DispItem& item);
    virtual void ShowItem(DispItem& item);

    /// Where a cell's top-left corner goes, from that of the content.
    Vector2 GridPosition(int column, int row) const;

    std::vector<Ref<ScrollItemData>> m_ItemDataList;
    /// The pool. Each of its cells is also in exactly one of the next two.
    std::vector<Ref<DispItem>> m_DispItemList;
    /// By row, then by column.
    std::vector<Ref<DispItem>> m_ActiveDispItemList;
    /// Hidden, but for those that a layout has just freed and may take again.
    std::vector<Ref<DispItem>> m_EmptyDispItemList;
    /// Places before the first entry, which a subclass fills itself.
    int m_ViewItemStartIdx = 0;
    bool m_IsDirty = false;
    /// 0 or less while everything fits.
    float m_ScrollMaxVertical = 0;
    Handle<Scrollbar> m_VerticalBar;
    /// The columns, and the rows of cells that are kept.
    int m_DispItemMaxX = 1;
    int m_DispItemMaxY = 0;
    int m_DispItemMax = 0;
    float m_MarginY = 0;
    float m_MarginX = 0;
    float m_SpaceX = 0;
    float m_SpaceY = 0;
    Handle<ScrollItemIcon> m_ItemIconTemplate;
    /// Shown while there are no entries.
    Handle<Node> m_EmptyObj;
    Handle<ScrollRect> m_ScrollRect;
    Handle<Node> m_Content;
    float m_ItemWidth = 0;
    float m_ItemHeight = 0;
    /// The first column and row at the last layout; -1 forces the next.
    int m_CurrentScrollX = -1;
    int m_CurrentScrollY = -1;
    int m_ReserveSetIdx = -1;

private:
    int PlaceCount() const { return EntryCount() + m_ViewItemStartIdx; }
    bool CanScroll() const { return EntryCount() > 0 && m_ScrollMaxVertical > 0; }
    void ForgetSource() { m_EntryAt = {}, m_SourceCount = 0; }
    void RebuildIfDirty();
    void LayOutIfDirty();
    void ForgetLayout() { m_CurrentScrollX = m_CurrentScrollY = -1; }
    bool IsInView(const DispItem& item) const;
    /// Moves the cells that are out of view to the back of the spare ones, still shown, and gives their number.
    int FreeCellsOutOfView();
    void Fill(int column, int row);
    void OnScrollRectValueChanged(Vector2 position);
    void OnVerticalScrollBarValueChanged(float value);

    int m_SourceCount = 0;
    std::function<Ref<ScrollItemData>(int idx)> m_EntryAt;
};
