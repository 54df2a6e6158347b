#pragma once

#include "platform/ui/events/PointerHandlers.h"
#include "quest/scene/chapter/ChapterPanel.h"

class CustomButton;
class ScrollRect;

/// The chapters of a story part side by side, three to the view, the current one in the middle. Seven panels are
/// kept and given to the seven chapters around the current one; the strip glides to centre the current chapter.
class ChapterSelectScroll : public Component, public IDragHandler {
    COMPONENT(ChapterSelectScroll, Component);

public:
    using ChapterData = ChapterPanel::ChapterData;

    void Setup();
    void AddItem(const Ref<ChapterData>& data);
    /// Clamped to the list.
    void SetCurrentIdx(int idx, bool immediate);
    void SetSelectChapterIdx(int idx) { SetCurrentIdx(idx, true); }
    int CurrentIdx() const { return m_CurrentIdx; }
    float GetIdxPosition(int idx) const { return (m_PanelWidth + m_Space) * idx; }
    std::vector<int> GetShowIdxList(int center) const { return ShowIdxList(center, Count(m_DataList), MAX_SHOW_PANEL); }
    /// The indices around `center` that have panels, of `count` chapters.
    static std::vector<int> ShowIdxList(int center, int count, int maxShowPanel);
    std::vector<int> GetShowIdxList() const { return GetShowIdxList(m_CurrentIdx); }
    Handle<ChapterPanel> GetChapterPanel(int idx) const;
    int GetExistChapterPanelNum() const { return Count(m_InstList); }
    bool IsLoadingAny() const;
    void ForceUpdateSprite();
    void ActiveAdditionalItem(int idx);
    void Destroy();
    const std::vector<Ref<ChapterData>>& DataList() const { return m_DataList; }

    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnLeftButtonCallBack() { SetCurrentIdx(m_CurrentIdx - 1, false); }
    void OnRightButtonCallBack() { SetCurrentIdx(m_CurrentIdx + 1, false); }
    /// With the chosen chapter's id.
    Event<int>& OnClickChapterButton() { return m_OnClickChapterButton; }

private:
    void Update() override;
    void UpdateContentWidth();
    float CenteringPosition(int idx) const;
    void Glide();
    void UpdateButtons();
    void RecyclePanels();
    void OnClickPanel(int idx);

    int MAX_SHOW_PANEL = 7;
    int PANEL_MAX_PER_PAGE = 3;
    Handle<ScrollRect> m_ScrollRect;
    Handle<ChapterPanel> m_ChapterPanelTemplate;
    Handle<CustomButton> m_LButton;
    Handle<CustomButton> m_RButton;
    float m_Space = 0;
    std::vector<Ref<ChapterData>> m_DataList;
    std::vector<Handle<ChapterPanel>> m_InstList;
    std::vector<Handle<ChapterPanel>> m_EmptyInstList;
    std::vector<Handle<ChapterPanel>> m_ActiveInstList;
    bool m_IsDirty = false;
    float m_PanelWidth = 0;
    bool m_Drag = false;
    /// The share of the way left that one glide step covers.
    float m_ScrollRate = 0.1f;
    int m_CurrentIdx = 0;
    Event<int> m_OnClickChapterButton;
    Handle<Node> m_ViewPort;
    Handle<Node> m_Content;
};
