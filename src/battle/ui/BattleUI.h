#pragma once

#include "battle/BattleEnums.h"
#include "character/CharacterEnums.h"

/// The battle's interface, as far as the battlers reach it; the interface itself fills these in.
class BattleUI : public Component {
    COMPONENT(BattleUI, Component);

public:
    /// A damage (negative) or recovery number over a battler. hitKind: -1 resisted, 0 neutral, 1 on a weakness.
    virtual void DisplayDamage(int value, bool isCritical, int hitKind, bool isUnhappy, bool isPoison,
                               const Handle<Node>& targetTransform, float offsetYfromTargetTransform);
    /// The status panel of the battler at that position plays its change of element.
    virtual void ChangeCharacterStatusElement(BattleDefine::ePartyType partyType, BattleDefine::eJoinMember join,
                                              eElementType before, eElementType after);
};
