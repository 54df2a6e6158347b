#pragma once

class CustomButton;
class ElementIconList;
class ItemDropExtDisplay;
class MasterOrbPanel;
class PartyEditMainGroup;
class QuestStartButtonPanel;
class ToggleSwitch;

/// The controls under the battle party pages, which change with the screen's mode: reset, detail, recommended party
/// and master orb while editing; a decide button and the enemies' elements before a quest; the event bonus, the
/// story skip and the start button on the last confirmation.
class PartyEditControlPanel : public Component {
    COMPONENT(PartyEditControlPanel, Component);

public:
    enum class eMode { Edit, Quest, Confirm };

    void Setup(eMode mode, const Handle<PartyEditMainGroup>& mainGroup);
    void ApplyEventBonus();
    void OnChangePage();
    void OnADVSkipToggleCallBack();
    void UpdateUseStamina();
    int64_t GetCurrentMasterOrbManagedId() const;
    /// Shows the page's orb again.
    void UpdateMasterOrb();
    const Handle<CustomButton>& DecideButton() const { return m_DecideButton; }
    const Handle<ToggleSwitch>& ADVSkipToggle() const { return m_ADVSkipToggle; }
    const Handle<QuestStartButtonPanel>& StartButtonPanel() const { return m_StartButtonPanel; }
    const Handle<MasterOrbPanel>& OrbPanel() const { return m_OrbPanel; }

private:
    void SetupConfirm();
    /// A story of the selected quest that the player has seen.
    static bool HasSeenStoryOfSelectedQuest();

    Handle<Node> m_EventBonusObj;
    Handle<Node> m_ElementObj;
    Handle<Node> m_EnemyTypeObj;
    Handle<Node> m_MasterOrbPanelObj;
    Handle<Node> m_ResetObj;
    Handle<Node> m_DetailObj;
    Handle<Node> m_RecommendObj;
    Handle<Node> m_ToggleObj;
    Handle<Node> m_DecideButtonObj;
    Handle<Node> m_StartButtonObj;
    Handle<ItemDropExtDisplay> m_DropDisp;
    Handle<ElementIconList> m_EnemyTypeElementList;
    Handle<MasterOrbPanel> m_OrbPanel;
    Handle<CustomButton> m_ResetButton;
    Handle<ToggleSwitch> m_ADVSkipToggle;
    Handle<CustomButton> m_DecideButton;
    Handle<QuestStartButtonPanel> m_StartButtonPanel;
    Handle<PartyEditMainGroup> m_MainGroup;
};
