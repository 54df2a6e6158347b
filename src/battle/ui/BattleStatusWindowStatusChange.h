#pragma once

#include "weapon/AbilityDefine.h"

class Text;

/// One line of a status list: an icon, a name in brackets and what it does. The ability screens list a character's
/// passive spheres with it.
class BattleStatusWindowStatusChange : public Component {
    COMPONENT(BattleStatusWindowStatusChange, Component);

public:
    /// A passive sphere: its icon, made from `iconTemplate` when there is one, its item's name and its description.
    void ApplyAbilityForStatusUI(const AbilityDefine::AbilityPassiveSet& abilityPassiveSet,
                                 const Handle<Node>& iconTemplate);

private:
    Handle<Node> m_IconParent;
    Handle<Text> m_NameText;
    Handle<Text> m_DescriptText;
    /// Made from a template; it belongs to the line.
    Handle<Node> m_PassiveIcon;
};
