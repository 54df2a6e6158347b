#include "battle/ui/BattleUI.h"

FIELDS(BattleUI);

void BattleUI::DisplayDamage(int, bool, int, bool, bool, const Handle<Node>&, float) {
    Unbuilt("battle interface");
}

void BattleUI::ChangeCharacterStatusElement(BattleDefine::ePartyType, BattleDefine::eJoinMember, eElementType,
                                            eElementType) {
    Unbuilt("battle interface");
}
