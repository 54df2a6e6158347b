#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

struct PlayerMasterOrb {
    RECORD(PlayerMasterOrb);
    int64_t managedMasterOrbId = 0;
    int level = 0;
    int64_t exp = 0;
    int masterOrbId = 0;
};

/// An entry of the server's catalogue; the game itself reads its master tables instead.
struct MasterOrb {
    RECORD(MasterOrb);
    int id = 0;
    std::string name;
    int classType = 0;
    int expTableId = 0;
    int levelLimit = 0;
};

struct PlayerAbilityBoard {
    RECORD(PlayerAbilityBoard);
    int64_t managedAbilityBoardId = 0;
    int abilityBoardId = 0;
    int64_t managedCharacterId = 0;
    Array<int> equipItemIds; ///< The sphere in each released slot, -1 for none.
};

} // namespace WWWTypes
