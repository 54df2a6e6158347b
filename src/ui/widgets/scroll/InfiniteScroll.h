#pragma once

// The InfiniteScroll family: InfiniteScrollItem and InfiniteScroll.

#include "platform/core/Property.h"
#include "platform/ui/events/PointerHandlers.h"

class InfiniteScroll;
class PageSignal;
class ScrollRectEx;

/// An entry of an InfiniteScroll.
class InfiniteScrollItemData {
public:
    virtual ~InfiniteScrollItemData() = default;
};

/// A page of an InfiniteScroll, which shows one entry after another.
class InfiniteScrollItem : public Component {
    COMPONENT(InfiniteScrollItem, Component);

public:
    /// Once, after it is created.
    virtual void Setup() {}
    /// Overrides call the base, and draw.
    virtual void Apply(const Ref<InfiniteScrollItemData>& data) { m_Data = data; }
    /// Gives back its pictures.
    virtual void Destroy() {}

    PROPERTY_OF(Handle<InfiniteScroll>, Scroll, m_Scroll);
    /// Its place in the row, and the entry that it shows there (-1 for none).
    PROPERTY_OF(int, PosIdx, m_PosIdx);
    PROPERTY_OF(int, DataIdx, m_DataIdx);
    Handle<Node> RectTransform() const { return GetNode(); }

protected:
    Handle<InfiniteScroll> m_Scroll;
    Ref<InfiniteScrollItemData> m_Data;
    int m_PosIdx = 0;
    int m_DataIdx = -1;
};

/// A row of pages, of which one rests in the middle of the view. Unless it is told otherwise it loops: positions go on
/// in both directions, and each shows the entry at that position modulo their number.
class InfiniteScroll : public Component, public IDragHandler {
    COMPONENT(InfiniteScroll, Component);

public:
    static constexpr int MIN_DISP_ITEM = 3;
    /// The smallest step of an ease, in normalised units a frame.
    static constexpr float MINSPEED = 0.01f;
    /// A drag of fewer seconds can be a flick.
    static constexpr float FLICK_THRESHOLD = 0.4f;

    enum class eScrollDirection { Horizontal, Vertical };

    /// Before any entry is added. The pages appear afterwards, one a frame.
    virtual void Setup();
    void AddItem(const Ref<InfiniteScrollItemData>& data);
    void Remove(const Ref<InfiniteScrollItemData>& data);
    void RemoveAll();
    void ChangeItemData(int idx, const Ref<InfiniteScrollItemData>& data);
    /// Takes every page out of the row, to be placed and drawn afresh.
    void Refresh();
    /// Draws the placed pages again, at once.
    void ForceApply();
    /// Destroys the pages. No new ones come before the next Setup.
    virtual void Destroy();

    /// The selected position, and the entry there.
    int GetNowSelect() const { return m_NowSelect; }
    int GetNowSelectDataIdx() const;
    void SetNowSelect(int idx);
    /// Selects and goes there: with an ease when `move`, else at once.
    void SetSelectIdx(int idx, bool move);

    void SetNotInfiniteFlag(bool flg);
    PROPERTY_OF(bool, EnableReserveFlick, m_EnableReserveFlick);

    float GetNormalizedScrollValue() const;
    void ScrollEase(float goal);
    void StopEase() { m_IsEasing = false; }
    void OnCompleteEase() { StopEase(); }
    bool IsStable() const { return m_ScrollMove == 0 && !m_IsEasing; }
    /// Also drops every other touch in progress.
    virtual void ForceReleaseDrag();

    Event<>& OnChangedCurrent() { return m_OnChangedCurrent; }
    /// In every frame in which the row moves.
    Event<>& OnDragAction() { return m_OnDragAction; }

    void OnScrollValueChanged();
    void OnClickSignalCallBack(int idx);
    void OnClickRightButtonCallBack() { Turn(1); }
    void OnClickLeftButtonCallBack() { Turn(-1); }

    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void Update() override;
    void LateUpdate() override;

    /// Brings the selected page to the middle.
    void AdjustPosition(bool isEased);

    Handle<ScrollRectEx> m_ScrollRect;
    Handle<InfiniteScrollItem> m_ItemTemplate;
    eScrollDirection m_Direction = eScrollDirection::Horizontal;
    /// After a drag it snaps to a page.
    bool m_Adjust = false;
    float m_AdjustSpeed = 10;
    Handle<PageSignal> m_Signal;
    bool m_NotInfinite = false;

    std::vector<Ref<InfiniteScrollItemData>> m_ItemList;
    std::vector<Handle<InfiniteScrollItem>> m_EmptyInstList;
    std::vector<Handle<InfiniteScrollItem>> m_ActiveInstList;
    /// From the start of position 0 to the middle of the view.
    float m_ScrollValue = 0;
    float m_ScrollMax = 0;
    float m_ItemWidth = 0;
    float m_ItemHeight = 0;
    int m_MaxDispItem = 0;
    int m_DispItemNum = 0;
    int m_NowSelect = 0;
    /// Of the present drag; negative towards later pages.
    float m_ScrollMove = 0;
    bool m_IsDonePrepare = false;
    bool m_IsDirty = false;
    bool m_IsEasing = false;
    float m_EaseGoal = 0;
    bool m_IsReserveFlick = false;
    bool m_EnableReserveFlick = true;

private:
    bool IsHorizontal() const { return m_Direction == eScrollDirection::Horizontal; }
    int AxisIndex() const { return IsHorizontal() ? 0 : 1; }
    float PageSize() const { return IsHorizontal() ? m_ItemWidth : m_ItemHeight; }
    float ViewSize() const;
    /// How much longer the content is than the view: one normalised unit.
    float HiddenLength() const;
    /// Normalised: one round of all entries, and the place at which a position is in the middle.
    float LoopLength() const { return PageSize() * Count(m_ItemList) / HiddenLength(); }
    float GoalOf(int position) const;
    int EntryAt(int position) const;
    void ReadScrollValue();
    int PositionInView() const;
    void SetNormalizedScrollValue(float value);

    void CreatePage();
    void FollowDrag();
    void Settle();
    void Turn(int direction);
    void WrapPosition();
    void AdjustHorizontal(bool isEased);
    void UpdateEase();
    void PlacePages();
    void Place(int position);
    void Free(const Handle<InfiniteScrollItem>& page);

    Event<> m_OnChangedCurrent;
    Event<> m_OnDragAction;
};
