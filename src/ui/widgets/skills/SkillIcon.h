#pragma once

#include "character/CharacterEnums.h"

class ColorGroup;
class Image;
class Sprite;
struct SkillListDB_Param;

/// The kind of a skill. An attack takes the colour of its element.
class SkillIcon : public Component {
    COMPONENT(SkillIcon, Component);

public:
    enum class eSkillDBType { Player, Enemy, Master, Weapon, Card };

    /// An empty row when the table has none.
    static const SkillListDB_Param& GetSkillParam(eSkillDBType dbType, int skillID);
    /// Never empty: None stands for a skill without an element.
    static std::vector<eElementType> GetSkillElement(int skillID, eSkillDBType dbType, eElementType ownerElement);

    void Apply(eSkillDBType dbType, int skillID, eElementType ownerElement);
    void ApplyPassive(int /*skillID*/, eElementType /*ownerElement*/) { Show(m_PassiveSprite, Color::White()); }
    void ApplyOrbBuff() { Show(m_OrbBuffSprite, Color::White()); }
    void ApplyAbilitySphere() { Show(m_AbilitySprite, Color::White()); }

    /// Whether Apply tints a skill without an element black.
    bool DefaultBlack() const { return m_DefaultBlack; }
    void SetDefaultBlack(bool black) { m_DefaultBlack = black; }

private:
    Ref<Sprite> SpriteOf(const SkillListDB_Param& skill) const;
    void Show(const Ref<Sprite>& sprite, const Color& tint);

    Handle<Image> m_SkillIcon;
    Ref<Sprite> m_UniqueSprite, m_AtkSprite, m_MgcSprite, m_RecoverSprite, m_BuffSprite, m_DebuffSprite;
    Ref<Sprite> m_PassiveSprite, m_OrbBuffSprite, m_AbilitySprite;
    Ref<Sprite> m_CharacterAttackSprite, m_CharacterRecoverSprite, m_CharacterBuffSprite;
    Handle<ColorGroup> m_ColorGroup;
    bool m_DefaultBlack = false;
};
