#include "battle/ui/BattleUI.h"

FIELDS(BattleUI);

void BattleUI::DisplayDamage(int, bool, int, bool, bool, const Handle<Node>&, float) {
    Unbuilt("battle interface");
}
