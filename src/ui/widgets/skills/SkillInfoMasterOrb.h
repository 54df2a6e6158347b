#pragma once

#include "character/CharacterEnums.h"

class ColorGroup;
class SkillIcon;
class TemplateCloner;
class Text;

/// One line about a master orb: a skill, a skill that is still locked, or its bonus.
class SkillInfoMasterOrb : public Component {
    COMPONENT(SkillInfoMasterOrb, Component);

public:
    void Apply(int skillID);
    void ApplyLocked(int unlockLv);
    void ApplyBuff(eTitleType titleType);

private:
    void ShowLock(bool isLocked);
    Handle<SkillIcon> Unlock();

    Handle<Text> m_SkillNameText;
    Handle<TemplateCloner> m_SkillIconCloner;
    Handle<ColorGroup> m_IconColorGroup;
    Handle<Node> m_IsLockedObj;
    Handle<Text> m_LockedText;
    Handle<Text> m_DetailText;
};
