/*
 * Shows a long row of chapters through a small pool of panels that pass from index to index. Setup
 * comes first, then AddItem for each chapter, then SetCurrentIdx. In a frame, Update either reads
 * the current index from the drag or glides towards it, then RecyclePanels takes back the panels
 * outside the window around that index and hands them to the chapters that entered it. A pooled
 * panel is in m_EmptyInstList or m_ActiveInstList, while m_InstList holds both kinds. Positions,
 * panels and clicks all go by the index into m_DataList.
 */
#include "quest/scene/chapter/ChapterSelectScroll.h"

#include "assets/sound/SoundManager.h"
#include "platform/core/Time.h"
#include "platform/ui/controls/ScrollRect.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/scroll/ScrollUtility.h"

FIELDS(ChapterSelectScroll, MAX_SHOW_PANEL, PANEL_MAX_PER_PAGE, m_ScrollRect, m_ChapterPanelTemplate, m_LButton,
       m_RButton, m_ScrollRate);
REQUIRED(ChapterSelectScroll, m_ScrollRect, m_ChapterPanelTemplate, m_LButton, m_RButton);
METHODS(ChapterSelectScroll, OnLeftButtonCallBack, OnRightButtonCallBack);

void ChapterSelectScroll::Setup() {
    m_DataList.clear();
    m_InstList.clear();
    m_EmptyInstList.clear();
    m_ActiveInstList.clear();
    m_ViewPort = m_ScrollRect->Viewport();
    m_Content = m_ScrollRect->Content();
    // Both horizontal anchors are on the left edge, so the x of the size delta is the content's
    // real width, which UpdateContentWidth relies on.
    m_Content->SetAnchors({0, 0}, {0, 1});
    m_Content->SetPivot({0, 1});
    SetCurrentIdx(0, true);
}

void ChapterSelectScroll::AddItem(const Ref<ChapterData>& data) {
    // The pool stops growing at MAX_SHOW_PANEL. Later chapters add only their data and borrow a
    // panel in RecyclePanels.
    if (Count(m_InstList) < MAX_SHOW_PANEL) {
        const Handle<ChapterPanel> panel = Instantiate(m_ChapterPanelTemplate, m_Content);
        panel->Setup();
        // Placed from the top left of the row, by their centres.
        panel->GetNode()->SetAnchors({0, 1}, {0, 1});
        panel->GetNode()->SetPivot({0.5f, 0.5f});
        panel->GetNode()->SetLocalScale(Vector3::One());
        panel->OnClickPanel().Add(Bind(this, &ChapterSelectScroll::OnClickPanel));
        panel->GetNode()->SetActive(false);
        m_InstList.push_back(panel);
        m_EmptyInstList.push_back(panel);
        // Measured once, from the first panel, while the data list is still empty. The gap also
        // stands at both edges of the view: a view of 1000 with three panels of 300 leaves 100 for
        // four gaps, so 25 each.
        if (m_DataList.empty()) {
            m_PanelWidth = panel->GetNode()->Size().x;
            m_Space = (m_ViewPort->Size().x - m_PanelWidth * PANEL_MAX_PER_PAGE) / (PANEL_MAX_PER_PAGE + 1);
        }
    }
    m_DataList.push_back(data);
    m_IsDirty = true;
}

std::vector<int> ChapterSelectScroll::ShowIdxList(int center, int count, int maxShowPanel) {
    std::vector<int> shown;
    for (int i = 0; i < maxShowPanel; ++i) {
        // The window is cut at the ends of the list, not shifted. With seven panels, centre 0
        // gives 0 to 3, and centre 5 of 7 chapters gives 2 to 6.
        const int idx = center + i - maxShowPanel / 2;
        if (idx < 0) {
            continue;
        }
        if (idx >= count) {
            break;
        }
        shown.push_back(idx);
    }
    return shown;
}

Handle<ChapterPanel> ChapterSelectScroll::GetChapterPanel(int idx) const {
    return FindFirst(m_ActiveInstList, [&](const auto& panel) { return panel->Idx() == idx; });
}

bool ChapterSelectScroll::IsLoadingAny() const {
    return std::ranges::any_of(m_DataList, &ChapterData::IsLoading);
}

void ChapterSelectScroll::ForceUpdateSprite() {
    for (const auto& panel : m_ActiveInstList) {
        panel->UpdateSprite();
    }
}

void ChapterSelectScroll::ActiveAdditionalItem(int idx) {
    if (const Handle<ChapterPanel> panel = GetChapterPanel(idx)) {
        panel->AdditionalItem();
    }
}

void ChapterSelectScroll::Destroy() {
    for (const auto& data : m_DataList) {
        data->UnloadSprite();
        // The clear's picture, too, when the screen goes before its swap.
        data->UnloadOverlaySprite();
    }
    m_EmptyInstList.clear();
    m_ActiveInstList.clear();
    // The member is emptied before the loop, so the list holds no panel whose node is being
    // destroyed.
    for (const auto& panel : std::exchange(m_InstList, {})) {
        panel->SetSprite(nullptr);
        panel->GetNode()->Destroy();
    }
}

void ChapterSelectScroll::SetCurrentIdx(int idx, bool immediate) {
    // Without a chapter the first index still stands, at the start of the strip.
    m_CurrentIdx = std::clamp(idx, 0, std::max(Count(m_DataList) - 1, 0));
    // The width has to be current before CenteringPosition divides by the scroll range. When not
    // immediate, only the index changes here and Glide does the moving.
    UpdateContentWidth();
    if (immediate) {
        m_ScrollRect->SetHorizontalNormalizedPosition(CenteringPosition(m_CurrentIdx));
    }
}

void ChapterSelectScroll::UpdateContentWidth() {
    if (!m_Content) {
        return;
    }
    // One slot for each chapter plus a whole view makes the scroll range count times slot, so the
    // last chapter can reach the middle too. With slots of 325, a view of 1000 and four chapters,
    // the width is 2300, the range 1300, and index 3 lies at 975 / 1300 = 0.75.
    const float width = (m_PanelWidth + m_Space) * Count(m_DataList) + m_ViewPort->Size().x;
    m_Content->SetSizeDelta({width, m_Content->SizeDelta().y});
    m_ScrollRect->SetHorizontal(Count(m_DataList) > 1);
}

float ChapterSelectScroll::CenteringPosition(int idx) const {
    const float range = m_Content->Size().x - m_ViewPort->Size().x;
    return range > 0 ? GetIdxPosition(idx) / range : 0;
}

void ChapterSelectScroll::Update() {
    if (m_IsDirty) {
        UpdateContentWidth();
    }
    if (m_Drag) {
        const float slot = m_PanelWidth + m_Space;
        if (slot > 0) {
            // The content's x goes negative as the strip moves on, and the half slot turns the
            // truncation into rounding to the nearest chapter. With slots of 325 and x at -500,
            // (162.5 + 500) / 325 is 2.04, so index 2.
            SetCurrentIdx(TruncToInt((slot * 0.5f - m_Content->AnchoredPosition().x) / slot), false);
        }
    } else {
        Glide();
    }
    RecyclePanels();
    UpdateButtons();
}

void ChapterSelectScroll::Glide() {
    const float target = m_Content->Size().x > m_ViewPort->Size().x ? CenteringPosition(m_CurrentIdx) : 0;
    // Steps are counted for 60 a second, so a slower frame takes more of them.
    const float steps = Time::Delta() * 60 + 1;
    // At least one step is taken, even with a delta of 0. A frame of 0.025 s gives 2.5, so three
    // steps run, and at a rate of 0.1 they leave 0.729 of the way.
    int done = 0;
    do {
        const float position = m_ScrollRect->HorizontalNormalizedPosition();
        m_ScrollRect->SetHorizontalNormalizedPosition(position + (target - position) * m_ScrollRate);
        ++done;
    } while (steps > static_cast<float>(done));
}

void ChapterSelectScroll::UpdateButtons() {
    const bool hasLeft = m_CurrentIdx >= 1;
    const bool hasRight = m_CurrentIdx < Count(m_DataList) - 1;
    if (m_LButton->GetNode()->IsActiveSelf() != hasLeft) {
        m_LButton->GetNode()->SetActive(hasLeft);
    }
    if (m_RButton->GetNode()->IsActiveSelf() != hasRight) {
        m_RButton->GetNode()->SetActive(hasRight);
    }
}

void ChapterSelectScroll::RecyclePanels() {
    if (m_DataList.empty()) {
        return;
    }
    const std::vector<int> shown = GetShowIdxList(m_CurrentIdx);
    // Panels are taken back before any are given out, so that the loop below can reuse them in the
    // same frame.
    std::erase_if(m_ActiveInstList, [&](const Handle<ChapterPanel>& panel) {
        if (Contains(shown, panel->Idx())) {
            return false;
        }
        panel->GetNode()->SetActive(false);
        panel->UnloadSprite();
        m_EmptyInstList.push_back(panel);
        return true;
    });
    bool isAdded = false;
    for (const int idx : shown) {
        if (GetChapterPanel(idx)) {
            continue;
        }
        if (m_EmptyInstList.empty()) {
            break;
        }
        const Handle<ChapterPanel> panel = m_EmptyInstList.front();
        m_EmptyInstList.erase(m_EmptyInstList.begin());
        panel->GetNode()->SetActive(true);
        panel->SetData(idx, m_DataList[idx]);
        m_ActiveInstList.push_back(panel);
        isAdded = true;
    }
    // A panel's place depends only on its index, so nothing has to move unless a panel was newly
    // given out.
    if (!isAdded) {
        return;
    }
    std::ranges::stable_sort(m_ActiveInstList, {}, &ChapterPanel::Idx);
    for (const auto& panel : m_ActiveInstList) {
        // Index 0 sits half a view in, which is the middle of the view when the strip is at its
        // start. The y is negative because the anchor is at the top.
        panel->GetNode()->SetAnchoredPosition(
            {m_ViewPort->Size().x * 0.5f + (m_PanelWidth + m_Space) * panel->Idx(), -m_Content->Size().y * 0.5f});
    }
}

void ChapterSelectScroll::OnClickPanel(int idx) {
    SoundManager& sound = *GameSystem::Inst()->SoundMng();
    if (idx != m_CurrentIdx) {
        sound.PlaySE(eSoundSeListDB::SYS_DECISION_1);
        SetCurrentIdx(idx, false);
        return;
    }
    const ChapterData& data = *m_DataList.at(idx);
    if (data.m_IsComingSoon) {
        sound.PlaySE(eSoundSeListDB::SYS_NG);
        return;
    }
    sound.PlaySE(eSoundSeListDB::SYS_DECISION_2);
    m_OnClickChapterButton(data.m_ChapterID);
}

void ChapterSelectScroll::OnDrag(const PointerEventData& event) {
    // While this is set, Update leaves the strip to the pointer and only follows its index. Once
    // OnEndDrag clears it, Glide centres the chapter that was nearest.
    m_Drag = true;
    ScrollUtility::CancelPressesIfDragged(*GetNode(), event);
}

void ChapterSelectScroll::OnEndDrag(const PointerEventData&) {
    m_Drag = false;
    ScrollUtility::FinishPresses(*GetNode());
}
