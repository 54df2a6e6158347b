#pragma once

class ItemIcon;
class Text;

/// The cost on the start button: stamina or a key item, in red while the player has too little. A stamina cost follows
/// the player's stamina as it recovers.
class QuestStartButtonPanel : public Component {
    COMPONENT(QuestStartButtonPanel, Component);

public:
    /// "x12", or "<color=red>x12</color>" when `current` is below `use`.
    static std::string CostText(int use, int64_t current);

    void Apply(int questID);
    /// Half the stamina, rounded up, while the quest's reduction is on.
    void UpdateUseStamina();
    void UpdateCostText();
    int Use() const { return m_Use; }

protected:
    void Update() override;

private:
    Handle<Node> m_CostStaminaObj;
    Handle<Text> m_CostValue;
    Handle<Node> m_CostItemObj;
    Handle<ItemIcon> m_ItemIcon;
    int m_QuestID = -1;
    int m_Use = 0;
    int64_t m_Current = 0;
    /// -1 for a stamina cost.
    int m_UseItemID = -1;
};
