#pragma once

class CharaIconWithFrame;
class CharaStatus;
class SkillInfo;
class Text;

/// A card as it is when new: its status and its skills.
class CharaDetailDisplay : public Component {
    COMPONENT(CharaDetailDisplay, Component);

public:
    void Apply(int charaID);
    void SetActive(bool flag);

private:
    Handle<CharaIconWithFrame> m_CharaIconWithFrame;
    Handle<Text> m_NameText;
    Handle<Text> m_CostText;
    Handle<CharaStatus> m_StatusDisplay;
    /// The unique skill, then the class skills.
    std::vector<Handle<SkillInfo>> m_SkillInfos;
};
