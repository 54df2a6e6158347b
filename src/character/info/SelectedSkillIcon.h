#pragma once

#include "ui/widgets/skills/SkillIcon.h"

class ColorGroup;
class CustomButton;
class Image;
class TemplateCloner;
class Text;

/// A skill icon that can be chosen in a row of them.
class SelectedSkillIcon : public Component {
    COMPONENT(SelectedSkillIcon, Component);

public:
    enum class eSkillType {
        None,
        Unique,
        Class,
        Active,
        Passive,
        PassiveLock,
        Master,
        MasterLock,
        MasterOrbBuff,
        AbilitySphere,
        AbilitySphereEquip
    };
    /// The value is the index of a class or master skill, else 0.
    using SkillPair = std::pair<eSkillType, int>;

    const SkillPair& GetSkillPair() const { return m_SkillType; }
    void SetSkillPair(SkillPair pair) { m_SkillType = pair; }
    void SetIndex(int index) { m_Index = index; }
    void SetCallback(Callback<int> callback) { m_OnClickButtonCallback = std::move(callback); }

    void Apply(SkillIcon::eSkillDBType skillDBType, int skillID, eElementType ownerElement, int level, bool isCurrent);
    void ApplyPassive(int skillID, eElementType ownerElement, bool isCurrent);
    void ApplyPassiveLock(int skillID, eElementType ownerElement, bool isCurrent);
    void ApplyAbilitySphere();
    void ApplyOrbBuff();
    void ApplyMasterSkill(int skillID);
    void ApplyMasterSkillLock();
    void ApplyEmpty();
    void SetCurrent(bool isCurrent);
    void UpdateEnable();
    void OnClickButton();
    void Destroy() { m_Filter = nullptr; }

private:
    /// Sets the parts that every variant sets: cloner group, level group, cursor, background and lock icon.
    void ShowParts(bool cloner, bool level, bool cursor, bool background, bool lock);
    Handle<SkillIcon> Icon();

    Handle<Node> m_ClonerGroup;
    Handle<TemplateCloner> m_Cloner;
    Handle<Node> m_LevelGroup;
    Handle<Text> m_LevelText;
    Handle<Node> m_CursorGroup;
    Handle<Image> m_Filter;
    Handle<Image> m_BG;
    Handle<Image> m_LockIcon;
    Handle<CustomButton> m_Button;
    Handle<ColorGroup> m_ColorGroup;
    SkillPair m_SkillType{eSkillType::None, 0};
    int m_Index = 0;
    Callback<int> m_OnClickButtonCallback;
};
