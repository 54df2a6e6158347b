/*
 * Shows a long list of stages with a few reused panels. Setup must come first, as it fetches the
 * content node that AddItem hangs panels on. AddItem stores the data and marks the layout dirty;
 * Update then resizes the content, follows a drag or eases towards m_SelectStage, and has
 * UpdateItemPosition lay out the panels around that entry. Taps come back from the panels as
 * indexes and change m_SelectStage or decide the stage.
 */
#include "quest/scene/stage/StageSelectScroll.h"

#include "assets/sound/SoundManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"

FIELDS(StageSelectPanel::StageData, m_StageID, m_Number, m_Title, m_Stamina, m_ClearRank, m_IsClear);
FIELDS(StageSelectPanel, m_NumberObj, m_TitleObj, m_EnemyTypeObj, m_MissionObj, m_StaminaText, m_BattleButton,
       m_ClearMark);
METHODS(StageSelectPanel, OnTapBattleButton);
FIELDS(StageSelectScroll, m_ScrollArea, m_StageSelectPanelTemplate, m_Space, m_ScrollRate);
REQUIRED(StageSelectScroll, m_ScrollArea, m_StageSelectPanelTemplate);

// A panel.

void StageSelectPanel::OnCreate() {
    m_PanelObject = GetNode();
    m_PanelRect = GetNode();
}

void StageSelectPanel::SetStageData(int idx, const StageData& data) {
    m_Idx = idx;
    if (m_NumberObj) {
        // Stage 7 reads "007", and a stamina cost of 5 below reads "x05".
        m_NumberObj->SetText(Format("{0:D3}", data.m_Number));
    }
    if (m_TitleObj) {
        m_TitleObj->SetText(data.m_Title);
    }
    if (m_StaminaText) {
        m_StaminaText->SetText("x" + Format("{0:D2}", data.m_Stamina));
    }
    if (m_MissionObj) {
        // Inactive marks are included because an earlier call may have switched them off, and a
        // reused panel must be able to light them again. Rank 2 lights the first two.
        const std::vector<Handle<Image>> marks = m_MissionObj->GetComponentsInChildren<Image>(Inactive::Include);
        for (int i = 0; i < Count(marks); ++i) {
            marks[i]->GetNode()->SetActive(i < data.m_ClearRank);
        }
    }
    if (m_ClearMark) {
        m_ClearMark->SetActive(data.m_IsClear);
    }
}

void StageSelectPanel::OnTapBattleButton() {
    // The index is that of the entry last given to SetStageData, since panels change entries as
    // the list moves.
    OnClickButton(m_Idx);
}

void StageSelectPanel::OnPointerClick(const PointerEventData& /*event*/) {
    OnClickPanel(m_Idx);
    if (const auto game = GameSystem::Inst()) {
        game->SoundMng()->PlaySE(eSoundSeListDB::SYS_DECISION_1);
    }
}

// The scroll.

void StageSelectScroll::Setup() {
    m_DataList.clear();
    m_InstList.clear();
    m_EmptyInstList.clear();
    m_ViewPort = m_ScrollArea->Viewport();
    m_Content = m_ScrollArea->Content();
}

int StageSelectScroll::AddItem(const StageSelectPanel::StageData& data) {
    m_DataList.push_back(data);
    // The first call makes all the panels at once, whatever the number of entries; later calls
    // find the pool full.
    while (Count(m_InstList) < MAX_SHOW_PANEL) {
        const Handle<StageSelectPanel> panel = Instantiate(m_StageSelectPanelTemplate, m_Content, Keep::Local);
        panel->GetNode()->SetLocalScale(Vector3::One());
        panel->OnClickButton = Bind(this, &StageSelectScroll::OnTapButton);
        panel->OnClickPanel = Bind(this, &StageSelectScroll::OnTapPanel);
        m_InstList.push_back(panel);
        if (m_ItemNum == 0) {
            m_PanelHeight = panel->GetNode()->Size().y;
        }
    }
    m_IsDirty = true;
    return m_ItemNum++;
}

float StageSelectScroll::TargetPosition() const {
    const float scrollable = m_Content->Size().y - m_ViewPort->Size().y;
    // With 8 entries the scrollable height is 10 steps, so entry 4 gives 1 - 4/10 = 0.6, which
    // moves the content by 4 steps. When nothing can scroll the result is 1, which also avoids
    // dividing by zero.
    return scrollable > 0 ? 1 - Step() * static_cast<float>(m_SelectStage) / scrollable : 1;
}

void StageSelectScroll::Update() {
    if (!m_Content || !m_ViewPort) {
        return;
    }
    if (m_IsDirty) {
        m_Content->SetSize(
            {m_Content->Size().x, m_ViewPort->Size().y + Step() * static_cast<float>(Count(m_DataList) + 2)});
        // Jumps straight to the selected entry, after the resize because the target depends on the
        // content's height.
        m_ScrollArea->SetVerticalNormalizedPosition(TargetPosition());
        m_IsDirty = false;
    }
    if (m_Drag) {
        // Adding half a step rounds to the nearest entry: with a step of 100, an offset of 260
        // gives 310 / 100, so entry 3. The inner max keeps the clamp's bounds in order when the
        // list is empty.
        const int nearest = static_cast<int>((m_Content->LocalPosition().y + Step() / 2) / Step());
        m_SelectStage = std::clamp(nearest, 0, std::max(Count(m_DataList) - 1, 0));
    } else {
        // Eased as if at 60 frames a second: two steps a frame at 60, three at 30.
        const float steps = Time::Delta() * 60 + 1;
        for (int done = 0; static_cast<float>(done) < steps; ++done) {
            const float position = m_ScrollArea->VerticalNormalizedPosition();
            // Each pass covers m_ScrollRate of the remaining distance; at 0.1, two passes leave 81
            // percent of it.
            m_ScrollArea->SetVerticalNormalizedPosition(position + (TargetPosition() - position) * m_ScrollRate);
        }
    }
    UpdateItemPosition();
}

void StageSelectScroll::UpdateItemPosition() {
    if (m_DataList.empty()) {
        return;
    }
    // All panels start as free and are dealt out again on each call. At entry 0 only indexes 0 to
    // 2 can exist, so at least two panels stay free and are hidden below.
    m_EmptyInstList = m_InstList;
    const float viewHeight = m_ViewPort->Size().y;
    for (int index = m_SelectStage - 2; index <= m_SelectStage + 2; ++index) {
        if (index < 0) {
            continue;
        }
        if (index >= Count(m_DataList) || m_EmptyInstList.empty()) {
            break;
        }
        const Handle<StageSelectPanel> panel = m_EmptyInstList.front();
        m_EmptyInstList.erase(m_EmptyInstList.begin());
        const Handle<Node> node = panel->GetNode();
        node->SetActive(true);
        panel->SetStageData(index, m_DataList[index]);
        const float x = m_Content->Size().x / 2;
        node->SetLocalPosition({x, -viewHeight / 2 - Step() * static_cast<float>(index), 0});
        const float fromMiddle = node->LocalPosition().y + m_Content->LocalPosition().y + viewHeight / 2;
        // Full size in the middle, shrinking with distance: in a view 800 high, a panel 200 away
        // gets 0.5 + 0.5 * 0.75 = 0.875.
        const float scale = NONSELECT_PANEL_SCALE +
                            (SELECT_PANEL_SCALE - NONSELECT_PANEL_SCALE) * (1 - std::abs(fromMiddle / viewHeight));
        node->SetLocalScale(Vector3::One() * scale);
        // Shifts the panel by half of the width lost to scaling; 400 wide at 0.875 moves 25 to the
        // right.
        node->SetLocalPosition({x + (1 - scale) * node->Size().x / 2, node->LocalPosition().y, 0});
    }
    for (const Handle<StageSelectPanel>& free : m_EmptyInstList) {
        free->GetNode()->SetActive(false);
    }
}

void StageSelectScroll::OnTapButton(int idx) {
    // The button of a panel off the middle only selects it, so deciding takes a second tap.
    if (idx == m_SelectStage) {
        if (HasIndex(m_DataList, idx)) {
            OnDecideStage(m_DataList[idx].m_StageID);
        }
        return;
    }
    m_SelectStage = idx;
}

void StageSelectScroll::OnTapPanel(int idx) {
    m_SelectStage = idx;
}

// The drag moves the scroll area, and while it lasts the entry in the middle follows it.

void StageSelectScroll::OnPotentialDrag(const PointerEventData& event) {
    m_ScrollArea->OnPotentialDrag(event);
}

void StageSelectScroll::OnBeginDrag(const PointerEventData& event) {
    m_ScrollArea->OnBeginDrag(event);
}

void StageSelectScroll::OnDrag(const PointerEventData& event) {
    // Set on movement and not in OnBeginDrag; once OnEndDrag clears it, Update eases to the entry
    // last found nearest.
    m_Drag = true;
    m_ScrollArea->OnDrag(event);
}

void StageSelectScroll::OnEndDrag(const PointerEventData& event) {
    m_Drag = false;
    m_ScrollArea->OnEndDrag(event);
}
