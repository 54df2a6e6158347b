#pragma once

// The BattleStatusWindowStatusChange family: BattleStatusWindowStatusChange, BattleHelpIconDescript and
// BattleHelpIconDescriptTitle.

#include "battle/passive/BattlePassiveSkill.h"
#include "data/master/StateIconTypes.h"
#include "weapon/AbilityDefine.h"

class Image;
class PassiveIconOwner;
class Sprite;
class StateIcon;
class StateIconOwner;
class Text;

/// One line of a status list: an icon, a name in brackets and what it does. The battle's status window lists a
/// battler's states and passive skills with it; the ability screens list a character's passive spheres.
class BattleStatusWindowStatusChange : public Component {
    COMPONENT(BattleStatusWindowStatusChange, Component);

public:
    /// A state in force, with an icon from the pool.
    void Apply(eStateIconType stateIconType, const Handle<StateIconOwner>& stateIconOwner);
    /// A passive skill of a weapon or an ability sphere; without a source the texts are empty.
    void ApplyPassive(const std::optional<BattlePassiveSkill::Source>& source,
                      const Handle<PassiveIconOwner>& passiveIconOwner);
    /// A passive sphere: its icon, made from `iconTemplate` when there is one, its item's name and its description.
    void ApplyAbilityForStatusUI(const AbilityDefine::AbilityPassiveSet& abilityPassiveSet,
                                 const Handle<Node>& iconTemplate);
    /// Gives the icons back to their pools.
    void Clear();

private:
    void HidePassiveIcon();

    Handle<Node> m_IconParent;
    Handle<Text> m_NameText;
    Handle<Text> m_DescriptText;
    Handle<StateIcon> m_StateIcon;
    /// From a pool, or made from a template: then it belongs to the line.
    Handle<Node> m_PassiveIcon;
    Handle<StateIconOwner> m_StateIconOwner;
    Handle<PassiveIconOwner> m_PassiveIconOwner;
};

/// A line of the battle menu's help page: a state's icon, name and meaning. Its icon stays with it.
class BattleHelpIconDescript : public Component {
    COMPONENT(BattleHelpIconDescript, Component);

public:
    void Setup(const Handle<StateIconOwner>& owner);
    void Apply(eStateIconType type);

private:
    Handle<Node> m_IconLocator;
    Handle<Text> m_NameText;
    Handle<Text> m_DescriptText;
    Handle<StateIconOwner> m_Owner;
    Handle<StateIcon> m_StateIcon;
};

/// The header of a category of the help page.
class BattleHelpIconDescriptTitle : public Component {
    COMPONENT(BattleHelpIconDescriptTitle, Component);

public:
    void Apply(eStateIconCategory category);

private:
    Handle<Image> m_Image;
    Ref<Sprite> m_SpriteAbnormal;
    Ref<Sprite> m_SpriteBuffDebuff;
    Ref<Sprite> m_SpriteOther;
};
