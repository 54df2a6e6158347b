#pragma once

#include "ui/widgets/skills/SkillIcon.h"

class TemplateCloner;
class Text;

/// One line about a skill: icon, name, level, description and the uses until its next level.
class SkillInfo : public Component {
    COMPONENT(SkillInfo, Component);

public:
    /// What a passive line, which has no name, is lower by.
    static constexpr float PASSIVE_SKILL_ADJUST_HEIGHT = 32;

    /// Skill -1 shows the empty line. `isAroused` colours the maximum level.
    virtual void Apply(SkillIcon::eSkillDBType dbType, int skillID, eElementType ownerElement, int lv, int maxLv,
                       int64_t remainExp, bool isAroused);
    /// A weapon's passive skill.
    virtual void ApplyPassive(int skillID, eElementType ownerElement, bool isSizeFitting);
    /// Without a message it says that there is no skill.
    virtual void ApplyEmpty(std::string_view message = {});

    void SetLevelText(int lv, int maxLv, bool isAroused, bool isBold);
    /// Marks the level as one that has risen.
    void ChangeLevelColor();
    const Handle<TemplateCloner>& GetCloner() const { return m_SkillIconCloner; }

protected:
    enum class eContent { Active, Passive, Nothing };

    void ShowContent(eContent content);
    void ShowName(bool isShown, std::string_view name);
    Handle<SkillIcon> ShowIcon();
    /// The icon and the description. False when there is no such skill.
    bool ShowPassiveSkill(int skillID, eElementType ownerElement);

    Handle<Text> m_ExpRemainText;
    Handle<Text> m_ExistFreeText;

private:
    void ApplyExistCommon(SkillIcon::eSkillDBType dbType, int skillID, eElementType ownerElement,
                          std::string_view name);

    Handle<Text> m_NameText;
    Handle<TemplateCloner> m_SkillIconCloner;
    Handle<Text> m_DetailText;
    Handle<Text> m_LvText;
    Handle<Text> m_NoExistText;
    /// Shown for any skill, for an active one, for a passive one, and for none.
    Handle<Node> m_ExistCommon;
    Handle<Node> m_Exist;
    Handle<Node> m_ExistFree;
    Handle<Node> m_NoExist;
    Handle<Node> m_SkillNameField;
    Handle<Image> m_IconBG;
    /// The layout from before the first passive line, which an active skill gets back.
    std::optional<Vector2> m_PrevFrameSize;
    std::optional<Vector2> m_PrevPositionIconBG;
    std::optional<Vector2> m_PrevPositionCloner;
};
