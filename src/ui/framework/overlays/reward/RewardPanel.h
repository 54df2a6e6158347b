/*
 * Declares a panel that shows one reward at a time: each Apply method replaces the icon, name and
 * count set by the one before, so a panel can be used again for another reward.
 */
#pragma once

class TemplateCloner;
class Text;
class VariableIconWithFrame;

/// One reward: its icon, name and count.
class RewardPanel : public Component {
    COMPONENT(RewardPanel, Component);

public:
    void ApplyItem(int itemID, int num);
    void ApplyGem(int64_t num);
    void ApplyGold(int64_t num);
    void ApplyMRL(int64_t num);
    void ApplyRoomObj(int accesskey, int num);
    void ApplyTownObj(int objID, int num);
    void ApplyChara(int charaID);
    void ApplyWeapon(int weaponID, int num);

private:
    VariableIconWithFrame& Icon();
    /// An empty count shows none.
    void Write(const std::string& name, const std::string& count);

    Handle<TemplateCloner> m_IconCloner;
    Handle<Text> m_NameText;
    Handle<Text> m_NumText;
};
