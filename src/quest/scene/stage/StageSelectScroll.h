#pragma once

// The StageSelectScroll family: StageSelectScroll and StageSelectPanel.

#include "platform/ui/events/PointerHandlers.h"

class CustomButton;
class ScrollRect;
class Text;

/// One stage of a StageSelectScroll: its number, title, stamina cost and clear marks, and a battle button.
class StageSelectPanel : public Component, public IPointerClickHandler {
    COMPONENT(StageSelectPanel, Component);

public:
    struct StageData {
        RECORD(StageData);
        /// Handed on when the stage is decided.
        int m_StageID = 0;
        /// Shown with three digits.
        int m_Number = 0;
        std::string m_Title;
        int m_Stamina = 0;
        /// How many clear marks are lit.
        int m_ClearRank = 0;
        bool m_IsClear = false;
    };

    void SetStageData(int idx, const StageData& data);
    void OnTapBattleButton();
    void OnPointerClick(const PointerEventData& event) override;

    const Handle<Node>& PanelObject() const { return m_PanelObject; }
    const Handle<Node>& PanelRect() const { return m_PanelRect; }
    int Idx() const { return m_Idx; }

    /// The battle button was tapped; gives the entry's index.
    Callback<int> OnClickButton;
    /// The panel was tapped; gives the entry's index.
    Callback<int> OnClickPanel;

private:
    void OnCreate() override;

    Handle<Text> m_NumberObj;
    Handle<Text> m_TitleObj;
    Handle<Node> m_EnemyTypeObj;
    Handle<Node> m_MissionObj;
    Handle<Text> m_StaminaText;
    Handle<CustomButton> m_BattleButton;
    Handle<Node> m_ClearMark;
    int m_Idx = 0;
    Handle<Node> m_PanelObject;
    Handle<Node> m_PanelRect;
};

/// A vertical list of stages that snaps to the one in the middle: the others shrink and slide aside the farther they
/// are. A tap centres a panel, and the battle button of the centred one decides it. It makes five panels at most and
/// reuses them. Its viewport and content hang from their top left corners, from which it counts its positions.
class StageSelectScroll : public Component, public IDragHandler {
    COMPONENT(StageSelectScroll, Component);

public:
    static constexpr float SELECT_PANEL_SCALE = 1.0f;
    static constexpr float NONSELECT_PANEL_SCALE = 0.5f;
    static constexpr int MAX_SHOW_PANEL = 5;

    void Setup();
    /// The entry's index.
    int AddItem(const StageSelectPanel::StageData& data);
    void UpdateItemPosition();
    void OnTapButton(int idx);
    void OnTapPanel(int idx);

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    int SelectStage() const { return m_SelectStage; }
    const std::vector<Handle<StageSelectPanel>>& Panels() const { return m_InstList; }

    /// The centred entry was decided; gives its stage id.
    Callback<int> OnDecideStage;

private:
    void Update() override;
    /// The distance between two panels.
    float Step() const { return m_PanelHeight + m_Space; }
    /// The scroll's position at which the entry stands in the middle, 1 at the top.
    float TargetPosition() const;

    Handle<ScrollRect> m_ScrollArea;
    Handle<StageSelectPanel> m_StageSelectPanelTemplate;
    float m_Space = 0;
    int m_ItemNum = 0;
    std::vector<StageSelectPanel::StageData> m_DataList;
    std::vector<Handle<StageSelectPanel>> m_InstList;
    std::vector<Handle<StageSelectPanel>> m_EmptyInstList;
    bool m_IsDirty = false;
    int m_SelectStage = 0;
    float m_PanelHeight = 0;
    bool m_Drag = false;
    float m_ScrollRate = 0.1f;
    Handle<Node> m_ViewPort;
    Handle<Node> m_Content;
};
