#pragma once

class SkillIcon;
class Text;

/// A skill's name, description and level, as plain texts.
class SkillDetail : public Component {
    COMPONENT(SkillDetail, Component);

public:
    /// The first four of the skill tables, in their order.
    enum class eSkillCategory { PL, EN, MST, WPN };

    void Apply(eSkillCategory category, int skillID, int lv);

private:
    Handle<SkillIcon> m_SkillIcon;
    Handle<Text> m_SkillName;
    Handle<Text> m_SkillDetail;
    Handle<Text> m_SkillLevel;
};
